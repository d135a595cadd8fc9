#include "platform/System.h"

#include <QDir>
#include <QUuid>

#include <chrono>

namespace Platform
{

QString UserAppDataFolder()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString NewGuidHex()
{
    return QUuid::createUuid().toString(QUuid::Id128).toLower();
}

quint32 TickCount()
{
    // The monotonic clock's milliseconds, truncated: callers rely on the 32-bit wrap, not on the epoch.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

} // namespace Platform
