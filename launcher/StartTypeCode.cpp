/*
 * Sets the launcher's folders from the executable's folder and the user's application data folder.
 */
#include "launcher/StartTypeCode.h"

#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>

void SetUpLauncherFolders()
{
    ProgramDir = QCoreApplication::applicationDirPath();
    // File names are appended to it directly, so the trailing slash is required.
    if (!ProgramDir.endsWith(QLatin1Char('/')))
        ProgramDir += QLatin1Char('/');
    DataDir = ProgramDir;
    ConfigDir = ConfigDirIn(Platform::UserAppDataFolder());
    QDir().mkpath(ConfigDir + QStringLiteral("temp"));
}
