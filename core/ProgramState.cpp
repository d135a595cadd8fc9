/*
 * Defines the program-wide values declared in the header and resets them all at once, AppSettings
 * included.
 */
#include "core/ProgramState.h"

#include "core/Config.h"

QString ProgramDir;
QString DataDir;
QString ConfigDir;
LoggedInUser CurrentUser;
bool IsAdministrator = false;
QString CurrentUserRights;
int DialogResult = 0;

void ResetProgramState()
{
    ProgramDir.clear();
    DataDir.clear();
    ConfigDir.clear();
    CurrentUser = LoggedInUser();
    IsAdministrator = false;
    CurrentUserRights.clear();
    DialogResult = 0;
    AppSettings = AppSettingsData();
}

QString ConfigDirIn(const QString &appDataDir)
{
    // appDataDir must already end with "/", since none is inserted.
    return appDataDir + QStringLiteral("zumt/zavo/");
}
