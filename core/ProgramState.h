#pragma once

// Program-wide state shared by every window of a run: folders, the logged-in user and the last dialog's result.

#include <QString>

// Folders, each ending with "/". DataDir equals ProgramDir; ConfigDir is the per-user folder.
extern QString ProgramDir;
extern QString DataDir;
extern QString ConfigDir;

// The per-user folder inside the user's application-data folder: appDataDir + "zumt/zavo/". The launcher writes
// the start file there and the main program looks for it there.
QString ConfigDirIn(const QString &appDataDir);

// The logged-in user, set by a successful login; Password holds the stored value: a hash, or a legacy password whose
// hash could not be stored yet.
struct LoggedInUser
{
    QString FirstName;
    QString Surname;
    QString Identifier;
    QString Password;
    QString UserId;
};
extern LoggedInUser CurrentUser;

// True when the logged-in identifier, ASCII lower-cased, is the administrator's "fuxel".
extern bool IsAdministrator;

// The logged-in user's rights: each code in decimal between TABs ("\t1300\t1301\t"); empty before login.
extern QString CurrentUserRights;

// Set by every dialog: 0 when shown or cancelled, 1 when confirmed, 2 to 4 for the list-choice actions.
extern int DialogResult;

// Puts every program-wide value back to its state before start-up; tests call it between cases.
void ResetProgramState();
