#include "core/ProgramState.h"

#include "core/Config.h"

QString ProgramDir;
QString DataDir;
QString ConfigDir;
QString CurrentUserRights;
int DialogResult = 0;

void ResetProgramState()
{
    ProgramDir.clear();
    DataDir.clear();
    ConfigDir.clear();
    CurrentUserRights.clear();
    DialogResult = 0;
    AppSettings = AppSettingsData();
}
