#pragma once

// The main program's start-up sequence: the start file the launcher left (checked, and deleted whatever the check
// said), the administrator record (written on a fresh installation, required from then on), the login, and the
// built-in contents of every empty dictionary folder. It runs whole inside the main window's start timer; what it
// shows goes through StartupSequenceWindows, so it also runs without any window.

#include "core/ProgramState.h"
#include "dictionaries/DictionaryTable.h"

#include <QString>

#include <functional>

struct DefaultDictionaryFill;

class StartupSequenceWindows
{
public:
    virtual ~StartupSequenceWindows() = default;

    // The program was not started by the launcher: the warning, after which the program ends.
    virtual void ShowWrongStart() = 0;
    // There are users but no administrator record: the warning, after which the program ends.
    virtual void ShowInterference() = 0;
    // The login dialog: true with the user who logged in, false when the login was cancelled.
    virtual bool Login(LoggedInUser &user) = 0;
    // The notice of a cancelled login, after which the program ends.
    virtual void ShowLoginCancelled() = 0;
    // A user is logged in and CurrentUser and IsAdministrator say who: the menus offer what that user may open.
    virtual void ShowLoggedInUser() = 0;
    // Runs create, which writes the dictionaries, while the progress window is shown.
    virtual void ShowCreatingDictionaries(const std::function<void()> &create) = 0;
};

struct StartupSequenceSettings
{
    // The password of the administrator record a fresh installation gets.
    QString adminPassword;
    // Writes the built-in contents of dictionary into its empty folder; when empty, the dictionary's writers of
    // DefaultDictionaryFills.
    std::function<void(Dictionary dictionary, const QString &folder)> fillDictionary;

    // The administrator password this installation is configured with.
    static StartupSequenceSettings Configured();
};

enum class StartupOutcome
{
    WrongStart,     // no valid start file; the warning was shown
    Interference,   // users without an administrator record; the warning was shown
    LoginCancelled, // the notice was shown
    LoggedIn,       // a user is logged in and every dictionary folder holds entries (or its writers failed)
};

class StartupSequence
{
public:
    StartupSequence(StartupSequenceWindows &windows, StartupSequenceSettings settings);

    // Every outcome but LoggedIn ends the program: the caller closes the main window.
    StartupOutcome Run();

private:
    bool AcceptStartFile();
    bool EnsureAdministrator();
    bool LogIn();
    // Fills every empty dictionary folder, in the fill order, under the progress window; no window when none is
    // empty.
    void FillEmptyDictionaries();
    void Fill(const DefaultDictionaryFill &fill);

    StartupSequenceWindows &windows_;
    StartupSequenceSettings settings_;
};
