/*
 * Tests the shell's start-up sequence in two ways. One drives the real main window, with
 * ModalDriver answering each modal dialog in the order it was registered. The other runs
 * StartupSequence alone: FakeStartupWindows records what would be shown, and a fillDictionary hook
 * notes which folders would be written. The GUI tests prepare start files, user files and
 * dictionary folders on disk before RunSequence shows the main window, then check what is left on
 * disk and in the globals CurrentUser and IsAdministrator. Looping tests reuse one fixture, so
 * they rebuild their start state on every pass and reset form before the next.
 */
#include "shell/StartupSequence.h"

#include "shell/TarvolimiaMainCode.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaProgressCode.h"
#include "core/ui/TarvolimiaWarningCode.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/DictionaryEntries.h"
#include "platform/ui/ColorNumbers.h"
#include "shell/TarvolimiaLoginCode.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{

// Compared exactly with the dialog's MessageText, so any change to the program's wording must be
// copied here.
const QString kWrongStart = QStringLiteral("Niewłaściwe uruchomienie programu. Program powinien być uruchamiany "
                                           "poprzez inicjalizator. Działanie programu zostaje wstrzymane.");
const QString kInterference = QStringLiteral("Nastąpiła ingerencja w strukturę danych. Należy program odinstalować, a "
                                             "następnie ponownie zainstalować. Działanie programu zostaje wstrzymane.");
const QString kLoginCancelled = QStringLiteral("Zrezygnowano z logowania. Praca programu zostaje wstrzymana.");

// The order matters: the first-start test expects the sequence to fill the folders in exactly this
// order.
const Dictionary kFilled[] = {
    Dictionary::Competences,    Dictionary::Roles,    Dictionary::Education, Dictionary::Tools,
    Dictionary::WorkConditions, Dictionary::Learning, Dictionary::Years,     Dictionary::Specialisations,
    Dictionary::Certificates,   Dictionary::Events,   Dictionary::Kpis,      Dictionary::Tasks};

int FileCount(Dictionary dictionary)
{
    // Only files are counted; a folder that does not exist gives an empty list and so a count of
    // 0.
    return static_cast<int>(QDir(DictionaryFolder(dictionary)).entryList(QDir::Files).size());
}

// The warning or information dialog with text, shown over the dimmed main window and closed by "Zamknij".
template <class Form> void ExpectNotice(ModalDriver &driver, const QString &text, QWidget **opener)
{
    // opener is passed by address because the handler is registered before RunSequence creates the
    // window; the dimming check reads the pointer as it is when the dialog actually appears.
    driver.Expect<Form>([text, opener](Form &notice) {
        EXPECT_EQ(notice.MessageText, text);
        if (*opener) {
            EXPECT_EQ(WindowAlpha(*opener), 128);
        }
        // Decided at compile time, since Form is either the warning or the message form, and each
        // names its close label differently.
        const bool warning = std::is_same_v<Form, TTarvolimiaWarningForm>;
        ClickChild(notice, warning ? QStringLiteral("TarvolimiaWarningCloseLabel")
                                   : QStringLiteral("TarvolimiaMessageCloseLabel"));
    });
}

void Login(ModalDriver &driver, const QString &identifier, const QString &password)
{
    driver.Expect<TTarvolimiaLoginForm>([identifier, password](TTarvolimiaLoginForm &form) {
        // An ASSERT inside the lambda only returns from the lambda, so a login form whose timer is
        // still running after 2 s leaves the fields empty and the test fails.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.TarvolimiaLoginStartTimer->isActive(); }, 2000));
        form.TarvolimiaLoginEdit1->setText(identifier);
        form.TarvolimiaLoginEdit2->setText(password);
        ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
    });
}

class StartupSequenceTest : public ::testing::Test
{
protected:
    // Shows the main window and runs its start-up sequence to the end.
    void RunSequence(ModalDriver &driver)
    {
        // Each run builds a new window on the test's folders; opener lets the notices check that
        // this window is dimmed to alpha 128 while they show.
        form = std::make_unique<TTarvolimiaMainForm>(TestFolders());
        form->show();
        opener = form.get();
        // First waits for the main window's start timer to stop, then gives the driver up to 60000
        // ms to report done; afterwards the window must be back at full alpha 255.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->TarvolimiaMainStartTimer->isActive(); }, 2000));
        ASSERT_TRUE(driver.WaitDone(60000));
        EXPECT_EQ(WindowAlpha(form.get()), 255);
    }

    // Every dictionary folder holds one entry, so nothing is written at start.
    static void FillAllDictionaries()
    {
        // The folder tree must exist before WriteNewEntry can place the single entry each
        // dictionary receives.
        CreateDataFolderTree();
        for (Dictionary dictionary : kFilled) {
            QString id;
            ASSERT_TRUE(WriteNewEntry(dictionary, id, QStringLiteral("x"), QString(), QString()));
        }
    }

    std::unique_ptr<TTarvolimiaMainForm> form;
    QWidget *opener = nullptr;
};

TEST_F(StartupSequenceTest, BadStartFilesStopTheProgramAndAreDeleted)
{
    // Four bad starts: no start file, a handshake missing its last character, a handshake with one
    // character changed, and a folder standing where the file should be.
    const std::function<void()> starts[] = {
        [] {},
        [] { WriteStartFileWith(EncodeText(StartFileHandshake().chopped(1))); },
        [] {
            QString tampered = EncodeText(StartFileHandshake());
            // Toggling between 'Q' and '7' guarantees the character differs from the original,
            // whatever it was.
            tampered[9] = tampered[9] == QLatin1Char('Q') ? QLatin1Char('7') : QLatin1Char('Q');
            WriteStartFileWith(tampered);
        },
        [] { QDir().mkpath(StartFilePath()); },
    };
    for (const auto &start : starts) {
        start();
        ModalDriver driver;
        ExpectNotice<TTarvolimiaWarningForm>(driver, kWrongStart, &opener);
        RunSequence(driver);
        EXPECT_FALSE(form->isVisible());
        // The start file is removed even when it is a folder.
        EXPECT_FALSE(QFileInfo::exists(StartFilePath()));
        EXPECT_TRUE(NoUserFiles()) << "nothing is written before the start file is accepted";
        // A new window on each pass, so one pass's state cannot leak into the next.
        form.reset();
    }
}

TEST_F(StartupSequenceTest, WithoutAConfigurationFolderTheWarningHasTheDefaultColours)
{
    // With the configuration folder gone, the warning falls back to fixed colours; the expected
    // values are given as numbers through Platform::ColorFromNumber.
    ASSERT_TRUE(QDir(ConfigDir).removeRecursively());
    ModalDriver driver;
    driver.Expect<TTarvolimiaWarningForm>([](TTarvolimiaWarningForm &notice) {
        EXPECT_EQ(notice.MessageText, kWrongStart);
        const auto *text = notice.findChild<QWidget *>(QStringLiteral("TarvolimiaWarningInfoText"));
        const auto *label = notice.findChild<QLabel *>(QStringLiteral("TarvolimiaWarningCloseLabel"));
        ASSERT_TRUE(text && label);
        EXPECT_EQ(notice.palette().color(QPalette::Window), Platform::ColorFromNumber(15780518));
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), Platform::ColorFromNumber(16711680));
        EXPECT_EQ(text->palette().color(QPalette::Base), Platform::ColorFromNumber(14155775));
        EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Text), Platform::ColorFromNumber(16711680));
        ClickChild(notice, QStringLiteral("TarvolimiaWarningCloseLabel"));
    });
    RunSequence(driver);
    EXPECT_FALSE(form->isVisible());
    // Showing the warning must not recreate the folder that was removed.
    EXPECT_FALSE(QFileInfo::exists(ConfigDir)) << "the main program makes no configuration folder of its own";
}

TEST_F(StartupSequenceTest, UsersWithoutAnAdministratorMeanInterference)
{
    // Users exist but none is an administrator, and the start file is valid, so the sequence
    // reports interference rather than asking for a login.
    WriteUserFile(OrdinaryUser(QStringLiteral("anowak"), HashPassword(QStringLiteral("x"))));
    WriteValidStartFile();
    ModalDriver driver;
    ExpectNotice<TTarvolimiaWarningForm>(driver, kInterference, &opener);
    RunSequence(driver);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFileInfo::exists(StartFilePath()));
    EXPECT_FALSE(AdminAccountExists());
}

TEST_F(StartupSequenceTest, CancelledLoginStopsTheProgram)
{
    // "escape" and "closebox" are tags of this test; any other entry is the object name of the
    // child that is clicked.
    const char *cancels[] = {"TarvolimiaLoginCloseLabel", "escape", "closebox"};
    for (const char *cancel : cancels) {
        WriteValidStartFile();
        ModalDriver driver;
        driver.Expect<TTarvolimiaLoginForm>([cancel](TTarvolimiaLoginForm &login) {
            const QString how = QString::fromLatin1(cancel);
            if (how == QLatin1String("escape"))
                QTest::keyClick(login.TarvolimiaLoginEdit1, Qt::Key_Escape);
            else if (how == QLatin1String("closebox"))
                ClickCloseBox(login);
            else
                ClickChild(login, how);
        });
        // A cancelled login ends with an information message, not a warning.
        ExpectNotice<TTarvolimiaMessageForm>(driver, kLoginCancelled, &opener);
        RunSequence(driver);
        EXPECT_FALSE(form->isVisible()) << cancel;
        form.reset();
    }
}

// FillAllDictionaries runs first so that no progress window appears between the login and the end
// of the run.
TEST_F(StartupSequenceTest, AdministratorInAnyCaseAndAUserCalledFuxelAreAdministrators)
{
    FillAllDictionaries();
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    // An ordinary user file whose identifier is "fuxel" in capitals; the second login expects it
    // to be treated as an administrator anyway.
    WriteUserFile(OrdinaryUser(QStringLiteral("FUXEL"), QStringLiteral("inne")));
    WriteUserFile(OrdinaryUser(QStringLiteral("anowak"), QStringLiteral("pw"), {1300}));
    const struct
    {
        const char *identifier;
        const char *password;
        bool administrator;
    } logins[] = {{"FuXeL", "fuxel", true}, {"fuxel", "inne", true}, {"anowak", "pw", false}};
    for (const auto &login : logins) {
        WriteValidStartFile();
        ModalDriver driver;
        Login(driver, QString::fromLatin1(login.identifier), QString::fromLatin1(login.password));
        RunSequence(driver);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(IsAdministrator, login.administrator) << login.identifier;
        // The setup menu is hidden exactly when the user is not an administrator.
        EXPECT_EQ(form->TarvolimiaMainMoreMenuSetup->Label()->isHidden(), !login.administrator);
        // Both sides are lower-cased, so the test does not fix the case in which CurrentUser
        // stores the identifier.
        EXPECT_EQ(LowerAscii(CurrentUser.Identifier), QString::fromLatin1(login.identifier).toLower());
        form.reset();
    }
}

TEST_F(StartupSequenceTest, OnlyEmptyDictionariesAreFilled)
{
    FillAllDictionaries();
    // Removing the folder entirely, rather than emptying it, checks that a missing folder is
    // created and then filled.
    QDir(DictionaryFolder(Dictionary::Tasks)).removeRecursively();
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    WriteValidStartFile();

    ProgressWatch progress;
    // While the dictionaries are written, the progress window blocks the main window: a main window closed
    // meanwhile would leave the program running with nothing on screen.
    bool mainWindowBlocked = false;
    // Runs from the event loop just after the first progress window is shown, so it sees which
    // modal widget is active while the dictionaries are being written.
    progress.whileShown = [&] {
        mainWindowBlocked = dynamic_cast<TTarvolimiaProgressForm *>(QApplication::activeModalWidget()) != nullptr;
    };
    ModalDriver driver;
    Login(driver, QStringLiteral("fuxel"), QStringLiteral("fuxel"));
    RunSequence(driver);
    EXPECT_EQ(progress.shown, 1);
    EXPECT_TRUE(mainWindowBlocked);
    // The expected total is taken from the program's defaults for this dictionary; every other
    // folder must keep its single entry.
    EXPECT_EQ(FileCount(Dictionary::Tasks), 301 + 1241) << "the folder is created at start, then filled";
    for (Dictionary dictionary : kFilled) {
        if (dictionary != Dictionary::Tasks) {
            EXPECT_EQ(FileCount(dictionary), 1);
        }
    }
    // The override cursor set during filling must be restored once the run ends.
    EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the hourglass is gone";
}

TEST_F(StartupSequenceTest, NoEmptyDictionaryNoProgressWindow)
{
    FillAllDictionaries();
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    WriteValidStartFile();
    ProgressWatch progress;
    ModalDriver driver;
    Login(driver, QStringLiteral("fuxel"), QStringLiteral("fuxel"));
    RunSequence(driver);
    EXPECT_EQ(progress.shown, 0);
}

// No users and no entries yet: the first login as fuxel/fuxel must create the administrator and
// fill every dictionary.
TEST_F(StartupSequenceTest, FirstStartWritesTheAdministratorAndEveryDefaultOnce)
{
    WriteValidStartFile();
    {
        ModalDriver driver;
        Login(driver, QStringLiteral("fuxel"), QStringLiteral("fuxel"));
        RunSequence(driver);
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(AdminAccountExists());
    const std::map<Dictionary, int> expected{
        {Dictionary::Competences, 44},    {Dictionary::Roles, 3},
        {Dictionary::Education, 6},       {Dictionary::Tools, 16},
        {Dictionary::WorkConditions, 20}, {Dictionary::Learning, 16},
        {Dictionary::Years, 8},           {Dictionary::Specialisations, 162},
        {Dictionary::Certificates, 48},   {Dictionary::Events, 21},
        {Dictionary::Kpis, 234},          {Dictionary::Tasks, 301 + 1241},
    };
    for (const auto &[dictionary, count] : expected)
        EXPECT_EQ(FileCount(dictionary), count);

    // The user file holds no password as typed.
    for (const QString &name : QDir(UserFolder()).entryList(QDir::Files)) {
        QFile file(UserFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(ReadUserData(UserFolder() + name).contains(QStringLiteral("\tfuxel\t")));
    }

    // Second start on the same data: no progress window, no extra files and no second
    // administrator file.
    form.reset();
    const int users = static_cast<int>(QDir(UserFolder()).entryList(QDir::Files).size());
    WriteValidStartFile();
    ProgressWatch progress;
    ModalDriver again;
    Login(again, QStringLiteral("fuxel"), QStringLiteral("fuxel"));
    RunSequence(again);
    EXPECT_EQ(progress.shown, 0);
    EXPECT_EQ(FileCount(Dictionary::Tasks), 301 + 1241);
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files).size(), users) << "no second administrator";
}

// Records what the sequence shows, in order; the login answers with loginAs, or is cancelled without one.
class FakeStartupWindows : public StartupSequenceWindows
{
public:
    // Each override only appends a label, so a test can compare the whole order of steps.
    void ShowWrongStart() override { shown << QStringLiteral("wrong start"); }
    void ShowInterference() override { shown << QStringLiteral("interference"); }
    bool Login(LoggedInUser &user) override
    {
        shown << QStringLiteral("login");
        // Without loginAs, the login counts as cancelled.
        if (!loginAs)
            return false;
        user = *loginAs;
        return true;
    }
    void ShowLoginCancelled() override { shown << QStringLiteral("login cancelled"); }
    void ShowLoggedInUser() override
    {
        shown << QStringLiteral("logged in");
        // Captured when the logged-in user is shown, which proves the globals are set before the
        // menus are laid out.
        administratorWhenShown = IsAdministrator;
        identifierWhenShown = CurrentUser.Identifier;
    }
    void ShowCreatingDictionaries(const std::function<void()> &create) override
    {
        shown << QStringLiteral("creating");
        // creating is true only while create() runs; the fillDictionary hook fails any write made
        // outside it.
        creating = true;
        create();
        creating = false;
        shown << QStringLiteral("created");
    }

    QStringList shown;
    std::optional<LoggedInUser> loginAs;
    bool creating = false;
    bool administratorWhenShown = false;
    QString identifierWhenShown;
};

// The sequence alone, with the dictionary writers replaced by a note of which folder would be filled.
class StartupSequenceWithoutWindowsTest : public ::testing::Test
{
protected:
    // The first-start test reads adminPassword back from the administrator it creates;
    // fillDictionary only records pairs, so no real entries are written.
    void SetUp() override
    {
        CreateDataFolderTree();
        settings.adminPassword = QStringLiteral("tajne");
        settings.fillDictionary = [this](Dictionary dictionary, const QString &folder) {
            EXPECT_TRUE(windows.creating) << "dictionaries are written under the progress window";
            filled.emplace_back(dictionary, folder);
        };
    }

    StartupOutcome Run()
    {
        // A fresh sequence on every call, sharing the same fake windows and settings.
        StartupSequence sequence(windows, settings);
        return sequence.Run();
    }

    // Every dictionary folder holds one entry but those of empty.
    static void LeaveEmpty(const std::vector<Dictionary> &empty)
    {
        for (Dictionary dictionary : kFilled) {
            // Removing and recreating each folder leaves the chosen ones present but empty, and
            // the rest with exactly one entry.
            ASSERT_TRUE(QDir(DictionaryFolder(dictionary)).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(DictionaryFolder(dictionary)));
            QString id;
            if (std::find(empty.begin(), empty.end(), dictionary) == empty.end()) {
                ASSERT_TRUE(WriteNewEntry(dictionary, id, QStringLiteral("x"), QString(), QString()));
            }
        }
    }

    // Builds the expected (dictionary, folder) pairs in the given order, for direct comparison
    // with filled.
    static std::vector<std::pair<Dictionary, QString>> Folders(const std::vector<Dictionary> &dictionaries)
    {
        std::vector<std::pair<Dictionary, QString>> folders;
        folders.reserve(dictionaries.size());
        for (Dictionary dictionary : dictionaries)
            folders.emplace_back(dictionary, DictionaryFolder(dictionary));
        return folders;
    }

    FakeStartupWindows windows;
    StartupSequenceSettings settings;
    std::vector<std::pair<Dictionary, QString>> filled;
};

TEST_F(StartupSequenceWithoutWindowsTest, EachStopShowsItsMessageLastAndLeavesNoOneLoggedIn)
{
    const struct
    {
        const char *name;
        bool validStartFile;
        bool ordinaryUserOnly;
        StartupOutcome outcome;
        QStringList shown;
    } stops[] = {
        {"no start file", false, false, StartupOutcome::WrongStart, {"wrong start"}},
        {"no administrator", true, true, StartupOutcome::Interference, {"interference"}},
        {"login cancelled", true, false, StartupOutcome::LoginCancelled, {"login", "login cancelled"}},
    };
    for (const auto &stop : stops) {
        SCOPED_TRACE(stop.name);
        // Clearing the user folder keeps users written on earlier passes out of later ones.
        ASSERT_TRUE(QDir(UserFolder()).removeRecursively());
        CreateDataFolderTree();
        // Only the interference case gets an ordinary user; the login-cancelled case has no users
        // at all, and loginAs is left unset so Login returns false.
        if (stop.ordinaryUserOnly)
            WriteUserFile(OrdinaryUser(QStringLiteral("anowak"), HashPassword(QStringLiteral("x"))));
        if (stop.validStartFile)
            WriteValidStartFile();
        windows.shown.clear();

        EXPECT_EQ(Run(), stop.outcome);
        EXPECT_EQ(windows.shown, stop.shown);
        // Every stop must remove the start file, log no one in and fill nothing.
        EXPECT_FALSE(QFileInfo::exists(StartFilePath()));
        EXPECT_TRUE(CurrentUser.Identifier.isEmpty());
        EXPECT_FALSE(IsAdministrator);
        EXPECT_TRUE(filled.empty());
    }
}

TEST_F(StartupSequenceWithoutWindowsTest, FirstStartLogsInTheConfiguredAdministratorBeforeTheMenusAndFillsEverything)
{
    WriteValidStartFile();
    // The identifier differs from "fuxel" only in case, and the test expects this login to be an
    // administrator.
    windows.loginAs =
        LoggedInUser{QString(), QString(), QStringLiteral("FuXeL"), QStringLiteral("h"), QStringLiteral("id1")};

    EXPECT_EQ(Run(), StartupOutcome::LoggedIn);
    EXPECT_EQ(windows.shown, QStringList({"login", "logged in", "creating", "created"}));
    EXPECT_TRUE(windows.administratorWhenShown) << "the menus are laid out for the user already logged in";
    EXPECT_EQ(windows.identifierWhenShown, QStringLiteral("FuXeL"));
    EXPECT_EQ(CurrentUser.UserId, QStringLiteral("id1"));

    // Exactly one administrator record must exist, and its password must verify against the
    // configured "tajne".
    int administrators = 0;
    ScanUsers([&](const ScannedUser &user) {
        if (user.record.IsAdministrator()) {
            ++administrators;
            EXPECT_TRUE(VerifyPassword(QStringLiteral("tajne"), user.record.password));
        }
    });
    EXPECT_EQ(administrators, 1);
    // All twelve dictionaries are expected, in kFilled order.
    EXPECT_EQ(filled, Folders(std::vector<Dictionary>(std::begin(kFilled), std::end(kFilled))));
}

TEST_F(StartupSequenceWithoutWindowsTest, OnlyEmptyFoldersAreFilledInOrderAndNoneEmptyShowsNoProgress)
{
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    // With nothing empty, "creating" must never appear; otherwise only the listed folders are
    // filled, in kFilled order.
    const std::vector<Dictionary> cases[] = {
        {},
        {Dictionary::Education, Dictionary::Tasks},
        {Dictionary::Competences, Dictionary::Kpis},
    };
    for (const std::vector<Dictionary> &empty : cases) {
        SCOPED_TRACE(empty.size());
        LeaveEmpty(empty);
        WriteValidStartFile();
        windows.shown.clear();
        // An ordinary identifier, so IsAdministrator must stay false even though an administrator
        // account exists.
        windows.loginAs = LoggedInUser{QStringLiteral("Anna"), QStringLiteral("Nowak"), QStringLiteral("anowak"),
                                       QStringLiteral("h"), QStringLiteral("id2")};
        filled.clear();

        EXPECT_EQ(Run(), StartupOutcome::LoggedIn);
        EXPECT_FALSE(IsAdministrator);
        EXPECT_EQ(filled, Folders(empty));
        EXPECT_EQ(windows.shown.contains(QStringLiteral("creating")), !empty.empty());
    }
}

} // namespace
