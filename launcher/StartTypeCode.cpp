#include "launcher/StartTypeCode.h"

#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>

void SetUpLauncherFolders()
{
    ProgramDir = QCoreApplication::applicationDirPath();
    if (!ProgramDir.endsWith(QLatin1Char('/')))
        ProgramDir += QLatin1Char('/');
    DataDir = ProgramDir;
    ConfigDir = Platform::UserAppDataFolder() + QStringLiteral("zumt/") + QStringLiteral("zavo") + QLatin1Char('/');
    QDir().mkpath(ConfigDir + QStringLiteral("temp"));
}
