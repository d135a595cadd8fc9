/*
 * Drives the modal login dialog end to end. Each test writes user record files into the data
 * folder tree, opens the dialog with ExecModal and, through ModalDriver handlers registered
 * beforehand, waits for the start timer to finish reading users, types into the two edits and
 * clicks or presses keys. It then checks the dialog result (1 when a user got in, 0 on cancel or
 * refusal), the identity and rights left in form fields and globals, and the record files on disk.
 * The cases cover identifier case and spacing, hashed and plain stored passwords and their
 * rewriting, refusals, duplicate entries, cancelling, masking and unreadable user files.
 */
#include "shell/TarvolimiaLoginCode.h"

#include "core/PasswordHash.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Compared whole against the message window's text, so any change to the dialog's wording fails
// every refusal case here.
const QString kNotFound = QStringLiteral("Nieznaleziono użytkownika lub hasło jest niepoprawne.");

// Waits until the dialog has read the user files, as a person would before typing.
void WaitForUsers(TTarvolimiaLoginForm &form)
{
    // Polls for up to 2000 ms until the start timer stops. Being an ASSERT in a void helper, a
    // time-out only returns from this helper: the caller's handler still goes on, with the test
    // already marked failed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.TarvolimiaLoginStartTimer->isActive(); }, 2000));
}

// setText fills both edits at once, which is enough to enable the confirm button when both hold
// text. No keystrokes reach the dialog.
void Type(TTarvolimiaLoginForm &form, const QString &identifier, const QString &password)
{
    form.TarvolimiaLoginEdit1->setText(identifier);
    form.TarvolimiaLoginEdit2->setText(password);
}

// Opens the login dialog; login acts on it once the users are read.
int RunLogin(ModalDriver &driver, const std::function<void(TTarvolimiaLoginForm &)> &login)
{
    // Registered before the dialog exists; the driver calls the handler once the dialog runs
    // modally. login is captured by value so the handler owns its own copy.
    driver.Expect<TTarvolimiaLoginForm>([login](TTarvolimiaLoginForm &form) {
        WaitForUsers(form);
        login(form);
    });
    TTarvolimiaLoginForm form;
    // Blocks until the dialog closes; the handler's clicks are what end it.
    const int result = ExecModal(nullptr, form);
    // Done confirms that every expected window was met. An expected window that never opened fails
    // here.
    EXPECT_TRUE(driver.Done());
    return result;
}

class LoginTest : public ::testing::Test
{
protected:
    // Each test gets the data folder tree before writing its user files, since the dialog reads
    // users from there.
    void SetUp() override { CreateDataFolderTree(); }
};

TEST_F(LoginTest, AdministratorLogsInWithIdentifierInAnyCase)
{
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    WriteUserFile(OrdinaryUser(QStringLiteral("anowak"), QStringLiteral("x")));
    // Upper case, mixed case and surrounding spaces or a tab must all reach the same administrator
    // account.
    for (const char *identifier : {"fuxel", "FUXEL", "FuXeL", "  fuxel \t"}) {
        ModalDriver driver;
        QString result;
        const int dialogResult = RunLogin(driver, [&](TTarvolimiaLoginForm &form) {
            Type(form, QString::fromLatin1(identifier), QStringLiteral("fuxel"));
            // Only the first 30 characters are compared, so the rest of the help text may change
            // freely.
            EXPECT_EQ(form.TarvolimiaLoginHelpText->toPlainText().left(30),
                      QStringLiteral("Okienko pojawia się przy uruch"));
            ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
            result = form.Identifier;
        });
        EXPECT_EQ(dialogResult, 1) << identifier;
        // The form reports the identifier in one stored spelling, not as it was typed.
        EXPECT_EQ(result, QStringLiteral("Fuxel"));
        // An administrator gets no rights string at all.
        EXPECT_TRUE(CurrentUserRights.isEmpty());
    }
}

TEST_F(LoginTest, OrdinaryUserGetsTheirRightsWithHashedOrLegacyPasswords)
{
    // WriteUserFile returns the new record's id, which must come back as form.UserId.
    const QString hashed =
        WriteUserFile(OrdinaryUser(QStringLiteral("Anowak"), HashPassword(QStringLiteral("Tajne1")), {1300, 1301}));
    WriteUserFile(OrdinaryUser(QStringLiteral("stary"), QStringLiteral("Haslo9")));

    ModalDriver driver;
    QString userId;
    EXPECT_EQ(RunLogin(driver,
                       [&](TTarvolimiaLoginForm &form) {
                           Type(form, QStringLiteral("anowak"), QStringLiteral("Tajne1"));
                           // Return in the password edit logs in just as a click on the confirm
                           // label does.
                           QTest::keyClick(form.TarvolimiaLoginEdit2, Qt::Key_Return);
                           userId = form.UserId;
                       }),
              1);
    EXPECT_EQ(userId, hashed);
    // Rights are kept tab-delimited with a tab at each end: {1300, 1301} becomes "\t1300\t1301\t".
    EXPECT_EQ(CurrentUserRights, QStringLiteral("\t1300\t1301\t"));

    ModalDriver legacy;
    EXPECT_EQ(RunLogin(legacy,
                       [&](TTarvolimiaLoginForm &form) {
                           Type(form, QStringLiteral("stary"), QStringLiteral("Haslo9"));
                           ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
                       }),
              1);
    // The second user has no rights listed, so the rights string left by the first login must not
    // carry over.
    EXPECT_TRUE(CurrentUserRights.isEmpty());
}

// A user file whose data leaf holds decoded as it stands, so a test controls every character; returns its path.
QString WriteUserData(const QString &decoded)
{
    // The path is built from a fresh record id, so each call makes a new file beside the others.
    QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), NewRecordId());
    EXPECT_TRUE(WriteNewRecord(path, QStringLiteral("user"), {RecordLeaf::Encoded(QStringLiteral("data"), decoded)}));
    return path;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // If the file cannot be opened, placeholder bytes are returned so a comparison still shows a
    // readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Logs in through the dialog, which lets the user in or refuses as expected; true when it let the user in.
bool LogsIn(const QString &identifier, const QString &password, bool expectedIn = true)
{
    ModalDriver driver;
    driver.Expect<TTarvolimiaLoginForm>([&](TTarvolimiaLoginForm &form) {
        WaitForUsers(form);
        Type(form, identifier, password);
        ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
        // Still visible means the dialog refused; closing it lets ExecModal return with 0.
        if (form.isVisible())
            ClickChild(form, QStringLiteral("TarvolimiaLoginCloseLabel"));
    });
    // A refusal also opens the message window, which has to be expected and closed as well.
    if (!expectedIn) {
        driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
            EXPECT_EQ(message.MessageText, kNotFound);
            ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
        });
    }
    TTarvolimiaLoginForm form;
    const bool in = ExecModal(nullptr, form) == 1;
    EXPECT_TRUE(driver.Done());
    return in;
}

TEST_F(LoginTest, ALegacyPasswordIsStoredHashedByItsFirstLogin)
{
    // passwordField is the password's index among the tab-split fields. In the ordinary record it
    // is field 4, after the flag, first name, surname and identifier. In the administrator record
    // "1\tHaslo9\t" it is field 1.
    const struct
    {
        const char *name;
        const char *identifier;
        const char *decoded;
        int passwordField;
    } cases[] = {
        {"ordinary user", "stary", "0\tJan\tStary\tstary\tHaslo9\tKsięgowy\tKadry\tKraków\tbez uwag\t\t1300\t1301\t",
         4},
        {"administrator", "fuxel", "1\tHaslo9\t", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = QString::fromUtf8(c.decoded).split(QLatin1Char('\t'));
        const QString path = WriteUserData(QString::fromUtf8(c.decoded));
        const QString identifier = QString::fromUtf8(c.identifier);

        EXPECT_TRUE(LogsIn(identifier, QStringLiteral("Haslo9")));
        QStringList after = ReadUserData(path).split(QLatin1Char('\t'));
        // The rewrite must keep the field count, including the trailing empty fields.
        ASSERT_EQ(after.size(), before.size());
        const QString stored = after[c.passwordField];
        EXPECT_FALSE(IsLegacyPassword(stored)) << stored.toStdString();
        EXPECT_TRUE(VerifyPassword(QStringLiteral("Haslo9"), stored));
        // Putting the old password back and comparing the whole list proves that every other
        // field, in order, is unchanged.
        after[c.passwordField] = before[c.passwordField];
        EXPECT_EQ(after, before) << "only the password changes";

        // The hash logs in as the plain password did, and is not written again.
        const QByteArray hashed = FileBytes(path);
        // A second login with the same password now checks it against the stored hash.
        EXPECT_TRUE(LogsIn(identifier, QStringLiteral("Haslo9")));
        // The wrong-case password must be refused, which shows the hash is checked exactly.
        EXPECT_FALSE(LogsIn(identifier, QStringLiteral("haslo9"), false));
        // Identical bytes show that a login checked against a hash writes nothing back.
        EXPECT_EQ(FileBytes(path), hashed);
        // Removing the file leaves the next case alone in the user folder.
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(LoginTest, ALegacyPasswordWhoseHashCannotBeStoredStillLogsIn)
{
    const QString path = WriteUserData(QStringLiteral("0\tJan\tStary\tstary\tHaslo9\t\t\t\t\t"));
    const QByteArray plain = FileBytes(path);
    {
        // The folder is read-only only while shut is in scope, so the hash cannot be stored. It
        // becomes writable again when the block ends.
        ReadOnlyFolder shut(UserFolder());
        if (!shut.Usable())
            GTEST_SKIP() << "the user folder cannot be made read-only here";
        // No message either: the login itself went well.
        EXPECT_TRUE(LogsIn(QStringLiteral("stary"), QStringLiteral("Haslo9")));
        // With the folder read-only, the file keeps its plain password byte for byte.
        EXPECT_EQ(FileBytes(path), plain);
    }
    // The next login tries again.
    EXPECT_TRUE(LogsIn(QStringLiteral("stary"), QStringLiteral("Haslo9")));
    // With the folder writable again, the second login finally stores the hash.
    EXPECT_FALSE(IsLegacyPassword(UserRecord::Parse(ReadUserData(path)).password));
}

TEST_F(LoginTest, WrongEntryShowsTheMessageAndClearsBothEdits)
{
    // "Ł" is a non-ASCII letter, and one stored password has surrounding spaces; the cases below
    // rest on both.
    WriteUserFile(OrdinaryUser(QStringLiteral("Łukasz"), QStringLiteral("pw")));
    WriteUserFile(OrdinaryUser(QStringLiteral("spacje"), QStringLiteral(" pw ")));
    const struct
    {
        const char *identifier;
        const char *password;
    } wrong[] = {
        {"łukasz", "pw"}, // only ASCII letters compare without case
        {"Łukasz", "PW"},
        {"spacje", "pw"}, // the typed password is trimmed, the stored one is not
        {"nobody", "pw"},
    };
    // Every entry must be refused. Because the message window opens inside the confirm click, the
    // checks after the click see the dialog as it is once the message has closed.
    for (const auto &w : wrong) {
        ModalDriver driver;
        QWidget *login = nullptr;
        driver.Expect<TTarvolimiaLoginForm>([&](TTarvolimiaLoginForm &form) {
            WaitForUsers(form);
            login = &form;
            Type(form, QString::fromUtf8(w.identifier), QString::fromUtf8(w.password));
            ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
            EXPECT_TRUE(form.TarvolimiaLoginEdit1->text().isEmpty());
            EXPECT_TRUE(form.TarvolimiaLoginEdit2->text().isEmpty());
            EXPECT_FALSE(form.TarvolimiaLoginSet->IsEnabled());
            EXPECT_EQ(form.focusWidget(), form.TarvolimiaLoginEdit1);
            // Fully opaque again after the message, whereas the message handler below sees it at
            // 0.
            EXPECT_EQ(WindowAlpha(&form), 255);
            ClickChild(form, QStringLiteral("TarvolimiaLoginCloseLabel"));
        });
        driver.Expect<TTarvolimiaMessageForm>([&](TTarvolimiaMessageForm &message) {
            EXPECT_EQ(message.MessageText, kNotFound);
            EXPECT_EQ(WindowAlpha(login), 0) << "the login dialog steps back while the message is shown";
            ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
        });
        TTarvolimiaLoginForm form;
        // Every refused entry ends with the dialog cancelled, so the result is 0.
        EXPECT_EQ(ExecModal(nullptr, form), 0) << w.identifier;
    }
}

TEST_F(LoginTest, TwoUsersWithTheSameEntryTheFirstInTheFolderWins)
{
    WriteUserFile(OrdinaryUser(QStringLiteral("jan"), QStringLiteral("pw"), {1}));
    WriteUserFile(OrdinaryUser(QStringLiteral("JAN"), QStringLiteral("pw"), {2}));
    // Files are listed in the folder's own unsorted order. The third dot-separated part of a file
    // name is the record id: "zavo.user.a.xml" gives "a".
    const QStringList names = QDir(UserFolder()).entryList(QDir::Files, QDir::Unsorted);
    const QString first = names.first().section(QLatin1Char('.'), 2, 2);

    ModalDriver driver;
    QString userId;
    EXPECT_EQ(RunLogin(driver,
                       [&](TTarvolimiaLoginForm &form) {
                           Type(form, QStringLiteral("jan"), QStringLiteral("pw"));
                           ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
                           userId = form.UserId;
                       }),
              1);
    // The first file in that order wins, whichever of the two users was written first.
    EXPECT_EQ(userId, first);
}

TEST_F(LoginTest, EnterDoesNothingWhileZatwierdzIsDisabled)
{
    // A user file whose data does not decode reads as a user with an empty identifier and password.
    UserRecord blank;
    // The blank record is written first so that it has a valid file and id. Its data value is then
    // replaced with one that does not decode.
    const QString id = WriteUserFile(blank);
    XmlLines lines;
    const QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), id);
    ASSERT_TRUE(LoadXmlLines(path, lines));
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/user/data"), QStringLiteral("@Q7M2XK")));
    ASSERT_TRUE(SaveXmlLines(path, lines));

    ModalDriver driver;
    EXPECT_EQ(RunLogin(driver,
                       [&](TTarvolimiaLoginForm &form) {
                           // The undecodable file still gives one row, as a user with an empty
                           // identifier and password.
                           ASSERT_EQ(form.UserRows.size(), 1);
                           EXPECT_FALSE(form.TarvolimiaLoginSet->IsEnabled());
                           // With the confirm button disabled, Return must not log in even the
                           // empty user. Escape then cancels, giving 0.
                           QTest::keyClick(form.TarvolimiaLoginEdit1, Qt::Key_Return);
                           EXPECT_TRUE(form.isVisible()) << "no one may log in with empty fields";
                           QTest::keyClick(form.TarvolimiaLoginEdit1, Qt::Key_Escape);
                       }),
              0);
}

TEST_F(LoginTest, CancelByButtonEscOrCloseBoxGivesZero)
{
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    // The second way types valid administrator credentials first, to show that Escape cancels even
    // when the login would succeed.
    const std::function<void(TTarvolimiaLoginForm &)> cancels[] = {
        [](TTarvolimiaLoginForm &form) { ClickChild(form, QStringLiteral("TarvolimiaLoginCloseLabel")); },
        [](TTarvolimiaLoginForm &form) {
            Type(form, QStringLiteral("fuxel"), QStringLiteral("fuxel"));
            QTest::keyClick(form.TarvolimiaLoginEdit2, Qt::Key_Escape);
        },
        [](TTarvolimiaLoginForm &form) { ClickCloseBox(form); },
    };
    for (const auto &cancel : cancels) {
        ModalDriver driver;
        EXPECT_EQ(RunLogin(driver, cancel), 0);
    }
}

TEST_F(LoginTest, ThePasswordIsMaskedWithStarsAndShowingItKeepsTheText)
{
    ModalDriver driver;
    RunLogin(driver, [](TTarvolimiaLoginForm &form) {
        Type(form, QStringLiteral("x"), QStringLiteral("sekret"));
        EXPECT_EQ(form.TarvolimiaLoginEdit2->echoMode(), QLineEdit::Password);
        // One star per character of the six-letter password.
        EXPECT_EQ(form.TarvolimiaLoginEdit2->displayText(), QStringLiteral("******"));
        ClickChild(form, QStringLiteral("TarvolimiaLoginViewLabel"));
        EXPECT_EQ(form.TarvolimiaLoginEdit2->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(form.TarvolimiaLoginEdit2->displayText(), QStringLiteral("sekret"));
        EXPECT_EQ(form.TarvolimiaLoginView->Label()->text(), QStringLiteral("Ukryj hasło"));
        ClickChild(form, QStringLiteral("TarvolimiaLoginViewLabel"));
        EXPECT_EQ(form.TarvolimiaLoginEdit2->echoMode(), QLineEdit::Password);
        EXPECT_EQ(form.TarvolimiaLoginEdit2->displayText(), QStringLiteral("******"));
        EXPECT_EQ(form.TarvolimiaLoginView->Label()->text(), QStringLiteral("Pokaż hasło"));
        // Toggling the view changes only the echo mode and the label, never the text itself.
        EXPECT_EQ(form.TarvolimiaLoginEdit2->text(), QStringLiteral("sekret"));
        ClickChild(form, QStringLiteral("TarvolimiaLoginCloseLabel"));
    });
}

TEST_F(LoginTest, UserFilesThatCannotBeReadGiveTheCriticalErrorOnce)
{
    // Directories named like user files cannot be read as records, so both fail to load.
    QDir().mkpath(UserFolder() + QStringLiteral("zavo.user.a.xml"));
    QDir().mkpath(UserFolder() + QStringLiteral("zavo.user.b.xml"));
    ModalDriver driver;
    driver.Expect<TTarvolimiaLoginForm>([&](TTarvolimiaLoginForm &form) {
        WaitForUsers(form);
        EXPECT_TRUE(form.UserRows.isEmpty());
        ClickChild(form, QStringLiteral("TarvolimiaLoginCloseLabel"));
    });
    // Only one error window is expected for the two unreadable files.
    driver.Expect<TTarvolimiaErrorForm>(
        [](TTarvolimiaErrorForm &error) { ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel")); });
    // The error is answered while the start timer still runs, before the login step goes on.
    TTarvolimiaLoginForm form;
    EXPECT_EQ(ExecModal(nullptr, form), 0);
}

} // namespace
