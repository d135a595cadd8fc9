/*
 * Drives the users administration window and the dialogs it opens (user edit, rights,
 * administrator password, question, message, error) and the login dialog, each answered by steps
 * armed on a ModalDriver while ExecModal blocks on the window under test. The fixture gives every
 * test a fresh data tree holding one administrator account and a CurrentUser that matches it, with
 * IsAdministrator set. RunSetup opens the users window, waits for its start timer and hands the
 * window and the driver to the test, which arms answers before each click that opens a dialog.
 * Test users are written straight to disk with WriteUserFile, then read back with Read, IdOf and
 * AdministratorPassword, or checked through LogIn.
 */
#include "shell/TarvolimiaSetupCode.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/UserRights.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/StringGrid.h"
#include "shell/TarvolimiaAdminCode.h"
#include "shell/TarvolimiaLoginCode.h"
#include "shell/TarvolimiaSetupEditCode.h"
#include "shell/TarvolimiaSetupRightCode.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The exact message the edit dialog gives for an identifier already in use.
const QString kTaken = QStringLiteral("Użytkownik o podanym identyfikatorze już istnieje.");
// The exact message given when a required field is empty when saving.
const QString kMissing =
    QStringLiteral("Aby zapisać dane użytkownika musi ona posiadać imię, nazwisko, identyfikator oraz hasło. "
                   "Wypełnij podane parametry i ponownie wybierz przycisk \"Zapisz\".");

void WaitFor(QTimer *startTimer)
{
    // A fatal gtest failure inside a void helper ends only the helper; the calling step carries
    // on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !startTimer->isActive(); }, 3000)) << "start timer never ran";
}

// Opens the users window; act runs on it once it has read the users, and the window is closed afterwards. The
// windows it opens are answered by steps armed on the same driver, which knows the users window is still open.
void RunSetup(const std::function<void(TTarvolimiaSetupForm &, ModalDriver &)> &act)
{
    ModalDriver driver;
    // Runs once the users window is shown, while ExecModal below blocks; act arms its own answers
    // before each click that opens a dialog.
    driver.Expect<TTarvolimiaSetupForm>([&](TTarvolimiaSetupForm &form) {
        WaitFor(form.TarvolimiaSetupStartTimer);
        act(form, driver);
        // act may already have closed the window; otherwise the close label ends the modal loop.
        if (form.isVisible())
            ClickChild(form, QStringLiteral("TarvolimiaSetupCloseLabel"));
    });
    TTarvolimiaSetupForm form;
    // Closing with the close label is expected to give result 0.
    EXPECT_EQ(ExecModal(nullptr, form), 0);
    EXPECT_TRUE(driver.Done());
}

// Clicks name on window; the modal window of Form that the click opens is answered by act.
template <class Form>
void ClickAndAnswer(ModalDriver &driver, QWidget &window, const QString &name, const std::function<void(Form &)> &act)
{
    // Stays false when the click does not open a window of Form, and the check below then names
    // the clicked control.
    bool answered = false;
    driver.Expect<Form>([&](Form &form) {
        answered = true;
        act(form);
    });
    ClickChild(window, name);
    EXPECT_TRUE(answered) << name.toStdString();
}

// Clicks name on window and expects the message dialog to say text.
void ClickExpectingMessage(ModalDriver &driver, QWidget &window, const QString &name, const QString &text)
{
    ClickAndAnswer<TTarvolimiaMessageForm>(driver, window, name, [&](TTarvolimiaMessageForm &message) {
        // Compared exactly, punctuation included.
        EXPECT_EQ(message.MessageText, text);
        ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
    });
}

// Only that the error dialog appears matters; its text is not checked.
void ClickExpectingError(ModalDriver &driver, QWidget &window, const QString &name)
{
    ClickAndAnswer<TTarvolimiaErrorForm>(driver, window, name, [](TTarvolimiaErrorForm &error) {
        ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel"));
    });
}

// The enabled buttons by initials, Utwórz Popraw Prawa Usuń Hasło Zamknij reading "ACRUHZ"; "-" for a disabled one.
QString Buttons(TTarvolimiaSetupForm &form)
{
    // Listed in the order of the letters in the result string.
    const std::pair<ImageButton *, char> buttons[] = {
        {form.TarvolimiaSetupAdd, 'A'},    {form.TarvolimiaSetupCorect, 'C'}, {form.TarvolimiaSetupRight, 'R'},
        {form.TarvolimiaSetupDelete, 'U'}, {form.TarvolimiaSetupAdmin, 'H'},  {form.TarvolimiaSetupClose, 'Z'}};
    QString states;
    for (const auto &[button, letter] : buttons)
        states += button->IsEnabled() ? QLatin1Char(letter) : QLatin1Char('-');
    return states;
}

// Texts of one column, top row first.
QStringList Column(TTarvolimiaSetupForm &form, int column)
{
    QStringList texts;
    for (int row = 0; row < form.TarvolimiaSetupList->rowCount(); ++row)
        texts << form.TarvolimiaSetupList->Cell(row, column);
    return texts;
}

QString CurrentIdentifier(TTarvolimiaSetupForm &form)
{
    // Column 3 holds the identifier (header "Identyfikator").
    return form.TarvolimiaSetupList->Cell(form.TarvolimiaSetupList->currentRow(), 3);
}

void ClickRow(TTarvolimiaSetupForm &form, int row)
{
    Platform::StringGrid *grid = form.TarvolimiaSetupList;
    // Clicks the middle of the surname cell through the viewport, as a mouse would, rather than
    // setting the row in code.
    const QRect cell = grid->visualRect(grid->model()->index(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A click that did not move the current row stops the test here.
    ASSERT_EQ(grid->currentRow(), row);
}

void SetNames(TTarvolimiaSetupEditForm &edit, const QString &firstName, const QString &surname)
{
    edit.TarvolimiaSetupEditEdit1->setText(firstName);
    edit.TarvolimiaSetupEditEdit2->setText(surname);
}

// By default each user gets the hash of "Tajne1" and no rights.
UserRecord Named(const QString &firstName, const QString &surname, const QString &identifier,
                 const QString &password = HashPassword(QStringLiteral("Tajne1")), const QList<int> &rights = {})
{
    UserRecord user = OrdinaryUser(identifier, password, rights);
    user.firstName = firstName;
    user.surname = surname;
    return user;
}

UserRecord Read(const QString &id)
{
    UserRecord record;
    // On failure a default record is returned, so the test goes on and its later checks fail with
    // their own messages.
    EXPECT_TRUE(ReadUserRecord(id, record)) << id.toStdString();
    return record;
}

// The id of the one user whose record holds identifier.
QString IdOf(const QString &identifier)
{
    // Empty when no record matches; if several do, the one scanned last wins.
    QString found;
    ScanUsers([&](const ScannedUser &user) {
        if (user.record.identifier == identifier)
            found = user.id;
    });
    return found;
}

QString AdministratorPassword()
{
    // Collects the stored password of each administrator record; exactly one is expected, and
    // value(0) gives an empty string when there is none.
    QStringList stored;
    ScanUsers([&](const ScannedUser &user) {
        if (user.record.IsAdministrator())
            stored << user.record.password;
    });
    EXPECT_EQ(stored.size(), 1);
    return stored.value(0);
}

// Logs in through the login dialog, which lets the user in or refuses as expected; true when it let the user in.
bool LogIn(const QString &identifier, const QString &password, bool expectedIn = true)
{
    ModalDriver driver;
    // With expectedIn the set label alone closes the dialog; otherwise the refusal message is
    // answered and the dialog left through its close label.
    driver.Expect<TTarvolimiaLoginForm>([&](TTarvolimiaLoginForm &form) {
        WaitFor(form.TarvolimiaLoginStartTimer);
        form.TarvolimiaLoginEdit1->setText(identifier);
        form.TarvolimiaLoginEdit2->setText(password);
        if (expectedIn) {
            ClickChild(form, QStringLiteral("TarvolimiaLoginSetLabel"));
            return;
        }
        ClickAndAnswer<TTarvolimiaMessageForm>(driver, form, QStringLiteral("TarvolimiaLoginSetLabel"),
                                               [](TTarvolimiaMessageForm &message) {
                                                   ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
                                               });
        ClickChild(form, QStringLiteral("TarvolimiaLoginCloseLabel"));
    });
    TTarvolimiaLoginForm login;
    // Result 1 means the dialog let the user in.
    const bool in = ExecModal(nullptr, login) == 1;
    if (in)
        CurrentUser = LoggedInUser{login.FirstName, login.Surname, login.Identifier, login.Password, login.UserId};
    return in;
}

class UsersAdministrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from a fresh data tree holding only the administrator account created
        // with the password "fuxel".
        CreateDataFolderTree();
        ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
        // The identifier is written in mixed case, and the stored password comes from disk, so
        // CurrentUser matches the account as stored.
        CurrentUser.Identifier = QStringLiteral("Fuxel");
        CurrentUser.Password = AdministratorPassword();
        IsAdministrator = true;
    }
};

TEST_F(UsersAdministrationTest, WindowsStandWhereTheyAreLaidOut)
{
    // Each expected control name is prefixed by the last argument, for example "Image1" with
    // "TarvolimiaSetup" gives "TarvolimiaSetupImage1".
    TTarvolimiaSetupForm setup;
    EXPECT_EQ(setup.size(), QSize(594, 324));
    ExpectLayout(setup,
                 {{"Image1", QRect(8, 8, 48, 48)},
                  {"HelpText", QRect(70, 8, 516, 50)},
                  {"List", QRect(8, 72, 578, 177)},
                  {"AddImage", QRect(8, 255, 24, 24)},
                  {"AddLabel", QRect(38, 263, 0, 0), "Utwórz"},
                  {"CorectImage", QRect(90, 255, 24, 24)},
                  {"CorectLabel", QRect(120, 263, 0, 0), "Popraw"},
                  {"RightImage", QRect(175, 255, 24, 24)},
                  {"RightLabel", QRect(205, 263, 0, 0), "Prawa"},
                  {"DeleteImage", QRect(506, 255, 24, 24)},
                  {"DeleteLabel", QRect(536, 263, 0, 0), "Usuń"},
                  {"AdminImage", QRect(8, 292, 24, 24)},
                  {"AdminLabel", QRect(38, 300, 0, 0), "Hasło administratora"},
                  {"CloseImage", QRect(506, 293, 24, 24)},
                  {"CloseLabel", QRect(536, 301, 0, 0), "Zamknij"}},
                 QStringLiteral("TarvolimiaSetup"));

    TTarvolimiaSetupEditForm edit;
    EXPECT_EQ(edit.size(), QSize(394, 382));
    ExpectLayout(edit,
                 {{"HelpText", QRect(70, 8, 316, 50)},
                  {"Label1", QRect(8, 75, 0, 0), "Imię"},
                  {"Edit1", QRect(77, 72, 309, 21)},
                  {"Label2", QRect(8, 102, 0, 0), "Nazwisko"},
                  {"Edit2", QRect(77, 99, 309, 21)},
                  {"Label3", QRect(8, 129, 0, 0), "Identyfikator"},
                  {"Edit3", QRect(77, 126, 309, 21)},
                  {"Label4", QRect(8, 156, 0, 0), "Hasło"},
                  {"Edit4", QRect(77, 153, 282, 21)},
                  {"PasswordImage", QRect(365, 153, 21, 21)},
                  {"Label5", QRect(8, 183, 0, 0), "Stanowisko"},
                  {"Edit5", QRect(77, 180, 309, 21)},
                  {"Label6", QRect(8, 210, 0, 0), "Dział"},
                  {"Edit6", QRect(77, 207, 309, 21)},
                  {"Label7", QRect(8, 237, 0, 0), "Lokalizacja"},
                  {"Edit7", QRect(77, 234, 309, 21)},
                  {"Label8", QRect(8, 264, 0, 0), "Uwagi"},
                  {"Edit8", QRect(77, 261, 309, 76)},
                  {"SaveImage", QRect(218, 351, 24, 24)},
                  {"SaveLabel", QRect(248, 359, 0, 0), "Zapisz"},
                  {"CloseImage", QRect(294, 351, 24, 24)},
                  {"CloseLabel", QRect(324, 359, 0, 0), "Rezygnuj"}},
                 QStringLiteral("TarvolimiaSetupEdit"));

    TTarvolimiaSetupRightForm rights;
    EXPECT_EQ(rights.size(), QSize(394, 670));
    ExpectLayout(rights,
                 {{"HelpText", QRect(70, 8, 316, 50)},
                  {"Label1", QRect(8, 75, 0, 0), "Użytkownik"},
                  {"Edit1", QRect(70, 72, 316, 21)},
                  {"Edit2", QRect(8, 99, 378, 526)},
                  {"SaveImage", QRect(218, 639, 24, 24)},
                  {"SaveLabel", QRect(248, 647, 0, 0), "Zapisz"},
                  {"CloseImage", QRect(294, 639, 24, 24)},
                  {"CloseLabel", QRect(324, 647, 0, 0), "Rezygnuj"}},
                 QStringLiteral("TarvolimiaSetupRight"));

    TTarvolimiaAdminForm admin;
    EXPECT_EQ(admin.size(), QSize(394, 192));
    ExpectLayout(admin,
                 {{"HelpText", QRect(70, 8, 316, 50)},
                  {"Label1", QRect(8, 75, 0, 0), "Obecne hasło"},
                  {"Edit1", QRect(82, 72, 304, 21)},
                  {"Label2", QRect(8, 102, 0, 0), "Nowe hasło"},
                  {"Edit2", QRect(82, 99, 304, 21)},
                  {"Label3", QRect(8, 129, 0, 0), "Powtórz hasło"},
                  {"Edit3", QRect(82, 126, 304, 21)},
                  {"ViewImage", QRect(8, 161, 24, 24)},
                  {"ViewLabel", QRect(38, 169, 0, 0), "Pokaż hasła"},
                  {"OkImage", QRect(194, 161, 24, 24)},
                  {"OkLabel", QRect(224, 169, 0, 0), "Zatwierdź"},
                  {"CloseImage", QRect(294, 161, 24, 24)},
                  {"CloseLabel", QRect(324, 169, 0, 0), "Rezygnuj"}},
                 QStringLiteral("TarvolimiaAdmin"));
}

TEST_F(UsersAdministrationTest, NoUsersGiveTheHeaderAndOneEmptyRow)
{
    // Neither the administrator, nor a record that does not decode, nor a file of another name is listed.
    const QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), NewRecordId());
    // A user file whose data does not decode into a record.
    ASSERT_TRUE(SaveXmlLines(path, {QString::fromUtf16(kXmlDeclaration), QStringLiteral("<body><user><data>@Q7"
                                                                                        "</data></user></body>")}));
    // The same content under a file name that does not follow the record naming, so the scan
    // passes it over.
    ASSERT_TRUE(QFile::copy(path, UserFolder() + QStringLiteral("kopia.user.x.xml")));
    RunSetup([](TTarvolimiaSetupForm &form, ModalDriver &) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Administracja programem"));
        Platform::StringGrid *grid = form.TarvolimiaSetupList;
        ASSERT_EQ(grid->columnCount(), 6);
        QStringList headers;
        QList<int> widths;
        for (int column = 0; column < 6; ++column) {
            headers << grid->horizontalHeaderItem(column)->text();
            widths << grid->columnWidth(column);
        }
        EXPECT_EQ(headers, (QStringList{QStringLiteral("Lp."), QStringLiteral("Imię"), QStringLiteral("Nazwisko"),
                                        QStringLiteral("Identyfikator"), QStringLiteral("Stanowisko"),
                                        QStringLiteral("Dział")}));
        EXPECT_EQ(widths, (QList<int>{35, 102, 102, 104, 104, 104}));
        // An empty list still shows one row, with empty cells.
        EXPECT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(Column(form, 0), QStringList{QString()});
        EXPECT_EQ(Column(form, 1), QStringList{QString()});
        // With no user chosen only Add, Admin and Close are enabled; the clicks below check that
        // Correct and Delete stay inert.
        EXPECT_EQ(Buttons(form), QStringLiteral("A---HZ"));
        // Clicks on the empty row open nothing.
        ClickChild(form, QStringLiteral("TarvolimiaSetupCorectLabel"));
        ClickChild(form, QStringLiteral("TarvolimiaSetupDeleteLabel"));
        EXPECT_EQ(Buttons(form), QStringLiteral("A---HZ"));
    });
}

TEST_F(UsersAdministrationTest, UsersOrderedBySurnameThenFirstNameInPolish)
{
    // Ordered by surname without regard to case, then by first name: C comes before Ć and Z before
    // Ż, and "nowak" and "Nowak" tie, so Anna comes before Zofia.
    for (const auto &[first, surname] : {std::pair{"Zofia", "Nowak"},
                                         {"Anna", "nowak"},
                                         {"Jan", "Ćwik"},
                                         {"Ola", "Cyran"},
                                         {"Ewa", "Żak"},
                                         {"Piotr", "Zając"}}) {
        // Each user's identifier is the first name.
        WriteUserFile(Named(QString::fromUtf8(first), QString::fromUtf8(surname), QString::fromUtf8(first)));
    }
    RunSetup([](TTarvolimiaSetupForm &form, ModalDriver &) {
        EXPECT_EQ(Column(form, 2),
                  (QStringList{QStringLiteral("Cyran"), QStringLiteral("Ćwik"), QStringLiteral("nowak"),
                               QStringLiteral("Nowak"), QStringLiteral("Zając"), QStringLiteral("Żak")}));
        EXPECT_EQ(Column(form, 1).at(2), QStringLiteral("Anna"));
        EXPECT_EQ(Column(form, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
        // After loading, the first row is current and all six buttons are enabled.
        EXPECT_EQ(form.TarvolimiaSetupList->currentRow(), 0);
        EXPECT_EQ(Buttons(form), QStringLiteral("ACRUHZ"));
    });
}

TEST_F(UsersAdministrationTest, ANewUserGetsTheDerivedIdentifierAndBecomesCurrent)
{
    WriteUserFile(Named(QStringLiteral("Adam"), QStringLiteral("Abacki"), QStringLiteral("aabacki")));
    QString password;
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupAddLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edycja danych użytkownika"));
                // The identifiers of all other users, each enclosed by tabs, against which the
                // dialog checks a new identifier.
                EXPECT_EQ(edit.OtherNameKeys, QStringLiteral("\taabacki\t"));
                SetNames(edit, QStringLiteral("Łucja"), QStringLiteral("Żółć"));
                // A hand-typed identifier is replaced when the surname changes: the first letter
                // of the first name plus the surname, lower-cased, with Polish letters folded and
                // the hyphen dropped, so Łucja Żółć-Nowak gives "lzolcnowak".
                edit.TarvolimiaSetupEditEdit3->setText(QStringLiteral("recznie"));
                edit.TarvolimiaSetupEditEdit2->setText(QStringLiteral("Żółć-Nowak"));
                EXPECT_EQ(edit.TarvolimiaSetupEditEdit3->text(), QStringLiteral("lzolcnowak"));

                // The key gives 8, 12, 16 and again 8 characters.
                const QRegularExpression level0(QStringLiteral("^[0-9a-z]{8}$"));
                QList<int> lengths;
                for (int click = 0; click < 4; ++click) {
                    // Each click on the key image puts a new password in the field, its length
                    // cycling through 8, 12, 16 and again 8; the first one is checked to be
                    // lower-case letters and digits only.
                    ClickChild(edit, QStringLiteral("TarvolimiaSetupEditPasswordImage"));
                    lengths << static_cast<int>(edit.TarvolimiaSetupEditEdit4->text().size());
                    if (click == 0) {
                        EXPECT_TRUE(level0.match(edit.TarvolimiaSetupEditEdit4->text()).hasMatch());
                    }
                }
                EXPECT_EQ(lengths, (QList<int>{8, 12, 16, 8}));
                // The last password made, of 8 characters, is kept for the login at the end.
                password = edit.TarvolimiaSetupEditEdit4->text();
                // The leading and trailing spaces are dropped when saving, as the check of
                // user.position below expects.
                edit.TarvolimiaSetupEditEdit5->setText(QStringLiteral("  Księgowa "));
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditSaveLabel"));
                EXPECT_FALSE(edit.isVisible());
            });
        // The new user is listed in surname order and becomes the current row.
        EXPECT_EQ(Column(form, 3), (QStringList{QStringLiteral("aabacki"), QStringLiteral("lzolcnowak")}));
        EXPECT_EQ(CurrentIdentifier(form), QStringLiteral("lzolcnowak"));
        EXPECT_EQ(Buttons(form), QStringLiteral("ACRUHZ"));
    });
    const UserRecord user = Read(IdOf(QStringLiteral("lzolcnowak")));
    EXPECT_EQ(user.firstName, QStringLiteral("Łucja"));
    EXPECT_EQ(user.position, QStringLiteral("Księgowa"));
    EXPECT_TRUE(user.Format().endsWith(QStringLiteral("Księgowa\t\t\t\t"))) << "no rights";
    // Stored as a hash, which VerifyPassword accepts for the generated password.
    EXPECT_FALSE(IsLegacyPassword(user.password));
    EXPECT_TRUE(VerifyPassword(password, user.password));
    // The upper-case identifier still logs in, so identifiers are compared without regard to case.
    EXPECT_TRUE(LogIn(QStringLiteral("LZOLCNOWAK"), password));
}

TEST_F(UsersAdministrationTest, ALongDerivedIdentifierIsKeptWhole)
{
    const QString surname = QString(32, QLatin1Char('b')); // a full surname gives 33 characters
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupAddLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                SetNames(edit, QStringLiteral("Jan"), surname);
                EXPECT_EQ(edit.TarvolimiaSetupEditEdit3->text(), QStringLiteral("j") + surname);
                edit.TarvolimiaSetupEditEdit4->setText(QStringLiteral("haslo123"));
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditSaveLabel"));
            });
    });
    // Found by the full 33-character identifier, so it was not cut short.
    EXPECT_FALSE(IdOf(QStringLiteral("j") + surname).isEmpty());
}

TEST_F(UsersAdministrationTest, CorrectingAUserKeepsRightsAndPassword)
{
    const QString hash = HashPassword(QStringLiteral("Tajne1"));
    // Rights include 4242, a value the rights test shows is not in the rights list; saving the
    // user edit keeps it all the same.
    const QString hashed = WriteUserFile(
        Named(QStringLiteral("Anna"), QStringLiteral("Adamska"), QStringLiteral("aadamska"), hash, {1300, 1301, 4242}));
    // A plain, unhashed password as in a record of the older kind.
    UserRecord legacyUser = Named(QStringLiteral("Bartosz"), QStringLiteral("Bielski"), QStringLiteral("bbielski"),
                                  QStringLiteral("Stare3"), {2000});
    // A CRLF note: the memo shows it with a single newline and the save writes CRLF back.
    legacyUser.notes = QStringLiteral("pierwsza\r\ndruga");
    const QString legacy = WriteUserFile(legacyUser);

    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupCorectLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                // Row 0 is Adamska, the first surname, so Correct opens her record.
                EXPECT_EQ(edit.EntryId, hashed);
                EXPECT_EQ(edit.OtherNameKeys, QStringLiteral("\tbbielski\t")) << "the user may keep the identifier";
                EXPECT_EQ(edit.TarvolimiaSetupEditEdit3->text(), QStringLiteral("aadamska"));
                EXPECT_TRUE(edit.TarvolimiaSetupEditEdit4->text().isEmpty()) << "a stored password is never shown";
                edit.TarvolimiaSetupEditEdit6->setText(QStringLiteral("Kadry"));
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditSaveLabel"));
            });
        // After the save the corrected user stays current.
        EXPECT_EQ(CurrentIdentifier(form), QStringLiteral("aadamska"));

        // Row 1 is Bielski.
        ClickRow(form, 1);
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupCorectLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                EXPECT_EQ(edit.TarvolimiaSetupEditEdit8->toPlainText(), QStringLiteral("pierwsza\ndruga"));
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditSaveLabel"));
            });
        EXPECT_EQ(CurrentIdentifier(form), QStringLiteral("bbielski"));
    });
    const UserRecord corrected = Read(hashed);
    // The hash is written back untouched, even though the password field was left empty.
    EXPECT_EQ(corrected.password, hash);
    EXPECT_EQ(corrected.rights, (QList<int>{1300, 1301, 4242}));
    EXPECT_EQ(corrected.department, QStringLiteral("Kadry"));

    const UserRecord rehashed = Read(legacy);
    EXPECT_FALSE(IsLegacyPassword(rehashed.password)) << "a plain password is hashed at the next save";
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Stare3"), rehashed.password));
    EXPECT_EQ(rehashed.rights, QList<int>{2000});
    EXPECT_EQ(rehashed.notes, QStringLiteral("pierwsza\r\ndruga"));
}

TEST_F(UsersAdministrationTest, TakenIdentifiersAndMissingFieldsAreRefused)
{
    // The dotted, mixed-case identifier is what the variants below are compared against.
    WriteUserFile(Named(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("Jan.Kowalski")));
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupAddLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                const QString save = QStringLiteral("TarvolimiaSetupEditSaveLabel");
                SetNames(edit, QStringLiteral("Jan"), QStringLiteral("Nowy"));
                // All fields but the password are filled: the derived identifier comes from the
                // names.
                ClickExpectingMessage(driver, edit, save, kMissing); // a new user needs a password
                edit.TarvolimiaSetupEditEdit4->setText(QStringLiteral("haslo123"));
                // Case, Polish letters, punctuation and the administrator's identifier in any form.
                for (const char *taken : {"jankowalski", "JANKOWALSKI", "jań-kowalski", "fuxel", "FuXeL", "fu.xel"}) {
                    edit.TarvolimiaSetupEditEdit3->setText(QString::fromUtf8(taken));
                    ClickExpectingMessage(driver, edit, save, kTaken);
                    EXPECT_TRUE(edit.isVisible()) << taken;
                    EXPECT_EQ(edit.TarvolimiaSetupEditEdit3->text(), QString::fromUtf8(taken));
                }
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditCloseLabel"));
            });
        // Rezygnuj leaves DialogResult at 0 and no user is added, so the list keeps its single
        // empty row.
        EXPECT_EQ(DialogResult, 0);
        EXPECT_EQ(form.TarvolimiaSetupList->rowCount(), 1);
    });
}

TEST_F(UsersAdministrationTest, RightsRoundTripInListOrder)
{
    const QString hash = HashPassword(QStringLiteral("Tajne1"));
    // Stored out of list order, with 4242, which the list does not have.
    UserRecord user =
        Named(QStringLiteral("Anna"), QStringLiteral("Nowak"), QStringLiteral("anowak"), hash, {1300, 4242, 1301});
    user.notes = QStringLiteral("uwagi");
    const QString id = WriteUserFile(user);

    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        ClickAndAnswer<TTarvolimiaSetupRightForm>(
            driver, form, QStringLiteral("TarvolimiaSetupRightLabel"), [&](TTarvolimiaSetupRightForm &rights) {
                WaitFor(rights.TarvolimiaSetupRightStartTimer);
                EXPECT_EQ(rights.windowTitle(), QStringLiteral("Edycja praw dostępu użytkownika"));
                EXPECT_EQ(rights.TarvolimiaSetupRightEdit1->text(), QStringLiteral("Anna Nowak"));
                Platform::CheckList *list = rights.TarvolimiaSetupRightEdit2;
                // One row per entry of RightsTable, in the table's order, and every row can be
                // changed.
                ASSERT_EQ(list->count(), kRightCount);
                QList<int> checked;
                for (int i = 0; i < list->count(); ++i) {
                    EXPECT_EQ(list->item(i)->text(), QString::fromUtf16(RightsTable()[i].caption));
                    EXPECT_TRUE(list->IsItemEnabled(i));
                    if (list->IsChecked(i))
                        checked << list->ItemValue(i).toInt();
                }
                // The stored rights that the list has come out in list order; 4242 has no row and
                // is left out.
                EXPECT_EQ(checked, (QList<int>{1300, 1301}));

                // Clicked as a person would, last row first; rows are independent of each other.
                const auto clickBox = [list](int row) {
                    list->scrollToItem(list->item(row));
                    const QRect rect = list->visualItemRect(list->item(row));
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(rect.left() + 8, rect.center().y()));
                };
                for (int row : {kRightCount - 1, 0, 3, 4}) // 9200, 1000, 1300, 1301
                    clickBox(row);
                EXPECT_TRUE(list->IsChecked(kRightCount - 1));
                EXPECT_TRUE(list->IsChecked(0));
                EXPECT_FALSE(list->IsChecked(3));
                // Row 5 was not clicked and stays unchecked.
                EXPECT_FALSE(list->IsChecked(5));
                ClickChild(rights, QStringLiteral("TarvolimiaSetupRightSaveLabel"));
                EXPECT_EQ(DialogResult, 1);
            });
    });
    const UserRecord saved = Read(id);
    // Only the rights checked in the list are saved, in list order, each followed by a tab; 4242
    // is gone, and the notes remain before them.
    EXPECT_TRUE(saved.Format().endsWith(QStringLiteral("uwagi\t\t1000\t9200\t")));
    EXPECT_EQ(saved.password, hash);
    EXPECT_EQ(saved.identifier, QStringLiteral("anowak"));

    ASSERT_TRUE(LogIn(QStringLiteral("anowak"), QStringLiteral("Tajne1")));
    // The login loads the rights in the same tab-enclosed form.
    EXPECT_EQ(CurrentUserRights, QStringLiteral("\t1000\t9200\t"));
    EXPECT_FALSE(HasRight(1300));
}

TEST_F(UsersAdministrationTest, ARecordThatCannotBeReadIsNeverSavedOver)
{
    const QString id = NewRecordId();
    const QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), id);
    // The user record file whose data cannot be read.
    const XmlLines damaged{
        QString::fromUtf16(kXmlDeclaration),      QStringLiteral("<body>"),  QStringLiteral("<user>"),
        QStringLiteral("<data>@Q7M2XKZZ</data>"), QStringLiteral("</user>"), QStringLiteral("</body>")};
    ASSERT_TRUE(SaveXmlLines(path, damaged));
    // The dialog reports the unreadable record with an error dialog while opening; after that Save
    // must be disabled and a click on its label must do nothing, and the close box ends the dialog
    // with result 0.
    const auto expectRefused = [&](ConventionDialog &dialog, ImageButton *save) {
        ModalDriver driver;
        bool reported = false;
        driver.Expect<ConventionDialog>([&](ConventionDialog &shown) {
            driver.Expect<TTarvolimiaErrorForm>([&](TTarvolimiaErrorForm &form) {
                reported = true;
                ClickChild(form, QStringLiteral("TarvolimiaErrorCloseLabel"));
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return reported; }, 3000));
            EXPECT_FALSE(save->IsEnabled());
            // The clickable label of an image button is named after the button with "Label"
            // appended.
            ClickChild(shown, save->objectName() + QStringLiteral("Label"));
            ClickCloseBox(shown);
        });
        EXPECT_EQ(ExecModal(nullptr, dialog), 0);
        EXPECT_TRUE(driver.Done());
    };
    TTarvolimiaSetupEditForm edit;
    edit.EntryId = id;
    expectRefused(edit, edit.TarvolimiaSetupEditSave);
    TTarvolimiaSetupRightForm rights;
    rights.EntryId = id;
    expectRefused(rights, rights.TarvolimiaSetupRightSave);
    XmlLines after;
    ASSERT_TRUE(LoadXmlLines(path, after));
    // The file is compared line by line with what was written.
    EXPECT_EQ(after, damaged);
}

TEST_F(UsersAdministrationTest, AFailedSaveKeepsTheEditDialogOpen)
{
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        // A file where the user folder should be: no user file can be written.
        ASSERT_TRUE(QDir(UserFolder()).removeRecursively());
        QFile blocker(UserFolder().chopped(1));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupAddLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                SetNames(edit, QStringLiteral("Jan"), QStringLiteral("Nowy"));
                edit.TarvolimiaSetupEditEdit4->setText(QStringLiteral("haslo123"));
                ClickExpectingError(driver, edit, QStringLiteral("TarvolimiaSetupEditSaveLabel"));
                EXPECT_TRUE(edit.isVisible());
                EXPECT_EQ(DialogResult, 0);
                // The new user got no EntryId, and the identifier derived from the names is still
                // shown, ready for a second try.
                EXPECT_TRUE(edit.EntryId.isEmpty());
                EXPECT_EQ(edit.TarvolimiaSetupEditEdit3->text(), QStringLiteral("jnowy"));
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditCloseLabel"));
            });
    });
}

TEST_F(UsersAdministrationTest, DeletingRemovesTheFileAsFound)
{
    const QString keep = WriteUserFile(Named(QStringLiteral("Adam"), QStringLiteral("Abacki"), QStringLiteral("aa")));
    const QString gone = WriteUserFile(Named(QStringLiteral("Beata"), QStringLiteral("Bach"), QStringLiteral("bb")));
    const QString stuck = WriteUserFile(Named(QStringLiteral("Cezary"), QStringLiteral("Cis"), QStringLiteral("cc")));
    // The record of the second user is renamed to an upper-case file name, so deleting has to find
    // the file as it lies on disk.
    const QString upper = UserFolder() + QStringLiteral("ZAVO.User.") + gone.toUpper() + QStringLiteral(".xml");
    ASSERT_TRUE(QFile::rename(RecordFilePath(UserFolder(), QStringLiteral("user"), gone), upper));

    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        const QString del = QStringLiteral("TarvolimiaSetupDeleteLabel");
        // Row 1 is Bach: Abacki, Bach, Cis in surname order.
        ClickRow(form, 1);
        ClickAndAnswer<TTarvolimiaQuestionForm>(driver, form, del, [](TTarvolimiaQuestionForm &question) {
            EXPECT_EQ(question.QuestionText,
                      QStringLiteral("Czy jesteś pewien że chcesz usunąć wybranego użytkownika ?"));
            // Cancel leaves the file in place.
            ClickChild(question, QStringLiteral("TarvolimiaQuestionCancelLabel"));
        });
        EXPECT_TRUE(QFile::exists(upper));
        ClickAndAnswer<TTarvolimiaQuestionForm>(driver, form, del, [](TTarvolimiaQuestionForm &question) {
            ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
        });
        EXPECT_FALSE(QFile::exists(upper));
        EXPECT_EQ(Column(form, 3), (QStringList{QStringLiteral("aa"), QStringLiteral("cc")}));
        // After deleting, the first row becomes current.
        EXPECT_EQ(form.TarvolimiaSetupList->currentRow(), 0);

        // A folder in place of the file: the removal fails and says so.
        const QString stuckPath = RecordFilePath(UserFolder(), QStringLiteral("user"), stuck);
        ASSERT_TRUE(QFile::remove(stuckPath));
        ASSERT_TRUE(QDir().mkpath(stuckPath + QStringLiteral("/inside")));
        ClickRow(form, 1);
        bool reported = false;
        // Both answers are armed before the click: first the question is confirmed, then the error
        // dialog that follows is closed.
        driver.Expect<TTarvolimiaQuestionForm>([](TTarvolimiaQuestionForm &question) {
            ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
        });
        driver.Expect<TTarvolimiaErrorForm>([&](TTarvolimiaErrorForm &error) {
            reported = true;
            ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel"));
        });
        ClickChild(form, del);
        EXPECT_TRUE(reported);
    });
    EXPECT_FALSE(IdOf(QStringLiteral("aa")).isEmpty());
    // The first user's record keeps its id through both deletions.
    EXPECT_EQ(IdOf(QStringLiteral("aa")), keep);
}

// Changes the administrator password in the users window; true when "Zatwierdź" could be clicked.
bool ChangeAdministratorPassword(ModalDriver &driver, TTarvolimiaSetupForm &form, const QString &current,
                                 const QString &next)
{
    bool confirmed = false;
    ClickAndAnswer<TTarvolimiaAdminForm>(driver, form, QStringLiteral("TarvolimiaSetupAdminLabel"),
                                         [&](TTarvolimiaAdminForm &admin) {
                                             admin.TarvolimiaAdminEdit1->setText(current);
                                             admin.TarvolimiaAdminEdit2->setText(next);
                                             admin.TarvolimiaAdminEdit3->setText(next);
                                             // Read before the click; when OK is disabled the
                                             // dialog is left with Rezygnuj instead.
                                             confirmed = admin.TarvolimiaAdminOk->IsEnabled();
                                             ClickChild(admin, confirmed ? QStringLiteral("TarvolimiaAdminOkLabel")
                                                                         : QStringLiteral("TarvolimiaAdminCloseLabel"));
                                         });
    return confirmed;
}

TEST_F(UsersAdministrationTest, TheAdministratorPasswordChangesTwiceInOneRun)
{
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("kopia"))); // a second administrator file, copied by hand
    const QString ordinary =
        WriteUserFile(Named(QStringLiteral("Anna"), QStringLiteral("Nowak"), QStringLiteral("an")));
    // Logging in as the administrator fills CurrentUser, whose password the checks after the run
    // compare with the one on disk.
    ASSERT_TRUE(LogIn(QStringLiteral("fuxel"), QStringLiteral("fuxel")));
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        EXPECT_TRUE(ChangeAdministratorPassword(driver, form, QStringLiteral("fuxel"), QStringLiteral("Nowe#Haslo1")));
        // Refused, because the first change has already replaced "fuxel".
        EXPECT_FALSE(
            ChangeAdministratorPassword(driver, form, QStringLiteral("fuxel"), QStringLiteral("Trzecie!Haslo")));
        EXPECT_TRUE(
            ChangeAdministratorPassword(driver, form, QStringLiteral("Nowe#Haslo1"), QStringLiteral("Trzecie!Haslo")));
    });
    const QString stored = AdministratorPassword();
    // CurrentUser follows the second change to the stored value.
    EXPECT_EQ(CurrentUser.Password, stored);
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Trzecie!Haslo"), stored));
    // The ordinary user is still of kind "0" after both changes.
    EXPECT_TRUE(Read(ordinary).kind == QStringLiteral("0"));
    // Neither the first password nor the second account's password logs in any more.
    EXPECT_FALSE(LogIn(QStringLiteral("fuxel"), QStringLiteral("fuxel"), false));
    EXPECT_FALSE(LogIn(QStringLiteral("fuxel"), QStringLiteral("kopia"), false));
    EXPECT_TRUE(LogIn(QStringLiteral("fuxel"), QStringLiteral("Trzecie!Haslo")));
}

TEST_F(UsersAdministrationTest, AFailedAdministratorWriteLeavesTheOldOneWorking)
{
    const QString before = CurrentUser.Password;
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        // While full is in scope the administrator write is expected to fail and to bring up the
        // error dialog armed below.
        FileSizeLimit full(64);
        bool reported = false;
        driver.Expect<TTarvolimiaAdminForm>([](TTarvolimiaAdminForm &admin) {
            admin.TarvolimiaAdminEdit1->setText(QStringLiteral("fuxel"));
            admin.TarvolimiaAdminEdit2->setText(QStringLiteral("Nowe#Haslo1"));
            admin.TarvolimiaAdminEdit3->setText(QStringLiteral("Nowe#Haslo1"));
            ClickChild(admin, QStringLiteral("TarvolimiaAdminOkLabel"));
        });
        driver.Expect<TTarvolimiaErrorForm>([&](TTarvolimiaErrorForm &error) {
            reported = true;
            ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel"));
        });
        ClickChild(form, QStringLiteral("TarvolimiaSetupAdminLabel"));
        EXPECT_TRUE(reported);
    });
    // The failed write changes neither CurrentUser nor the stored password, and the old password
    // still logs in.
    EXPECT_EQ(CurrentUser.Password, before);
    EXPECT_EQ(AdministratorPassword(), before);
    EXPECT_TRUE(AdminAccountExists());
    EXPECT_TRUE(LogIn(QStringLiteral("fuxel"), QStringLiteral("fuxel")));
}

TEST_F(UsersAdministrationTest, AdministratorPasswordChecks)
{
    const struct
    {
        const char *current;
        const char *next;
        const char *repeated;
        bool enabled;
    } cases[] = {
        {"Obecne#1", "abcdefgh", "abcdefgh", true},
        {"  Obecne#1 ", "abcdefgh", "abcdefgh", true}, // the present password is trimmed
        {"Obecne#1", "Obecne#1", "Obecne#1", true},    // reusing it is allowed
        {"Obecne#1", "ABCDEFGH", "ABCDEFGH", true},
        {"obecne#1", "abcdefgh", "abcdefgh", false}, // letter case counts
        {"", "abcdefgh", "abcdefgh", false},
        {"Obecne#1", "abcdefg", "abcdefg", false}, // 7 characters
        {"Obecne#1", "abcd_efgh", "abcd_efgh", false},
        {"Obecne#1", "abcd\"efgh", "abcd\"efgh", false},
        {"Obecne#1", "abcd'efgh", "abcd'efgh", false},
        {"Obecne#1", "abcd`efgh", "abcd`efgh", false},
        {"Obecne#1", "abcd efgh", "abcd efgh", false},
        {"Obecne#1", " abcdefgh", " abcdefgh", false},
        {"Obecne#1", "abcdęfgh", "abcdęfgh", false},
        {"Obecne#1", "abcdefgh", "abcdefgi", false},
        {"Obecne#1", "abcdefgh", "ABCDEFGH", false},
    };
    // The same checks run once with a hashed stored password and once with a plain one, which must
    // be accepted alike.
    for (const QString &stored : {HashPassword(QStringLiteral("Obecne#1")), QStringLiteral("Obecne#1")}) {
        ModalDriver driver;
        driver.Expect<TTarvolimiaAdminForm>([&](TTarvolimiaAdminForm &admin) {
            EXPECT_EQ(admin.windowTitle(), QStringLiteral("Hasło administratora"));
            // With all fields empty OK starts disabled.
            EXPECT_FALSE(admin.TarvolimiaAdminOk->IsEnabled());
            for (const auto &c : cases) {
                admin.TarvolimiaAdminEdit1->setText(QString::fromUtf8(c.current));
                admin.TarvolimiaAdminEdit2->setText(QString::fromUtf8(c.next));
                admin.TarvolimiaAdminEdit3->setText(QString::fromUtf8(c.repeated));
                // Each case sets all three fields before reading the state of OK; the message
                // names the failing case.
                EXPECT_EQ(admin.TarvolimiaAdminOk->IsEnabled(), c.enabled) << c.current << " " << c.next;
            }
            // At most 32 characters, shown or hidden all three together.
            admin.TarvolimiaAdminEdit2->setText(QString(40, QLatin1Char('x')));
            // The field takes at most 32 characters, so 40 x are cut to 32.
            EXPECT_EQ(admin.TarvolimiaAdminEdit2->text().size(), 32);
            ClickChild(admin, QStringLiteral("TarvolimiaAdminViewLabel"));
            for (QLineEdit *edit : {admin.TarvolimiaAdminEdit1, admin.TarvolimiaAdminEdit2, admin.TarvolimiaAdminEdit3})
                EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
            EXPECT_EQ(admin.TarvolimiaAdminView->Label()->text(), QStringLiteral("Ukryj hasła"));
            ClickChild(admin, QStringLiteral("TarvolimiaAdminViewLabel"));
            for (QLineEdit *edit : {admin.TarvolimiaAdminEdit1, admin.TarvolimiaAdminEdit2, admin.TarvolimiaAdminEdit3})
                EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            // The repeated field still holds the last case's text after both toggles.
            EXPECT_EQ(admin.TarvolimiaAdminEdit3->text(), QStringLiteral("ABCDEFGH"));
            ClickChild(admin, QStringLiteral("TarvolimiaAdminCloseLabel"));
        });
        TTarvolimiaAdminForm admin;
        admin.CurrentPassword = stored;
        // Leaving through Rezygnuj gives result 0.
        EXPECT_EQ(ExecModal(nullptr, admin), 0);
        EXPECT_TRUE(driver.Done());
    }
}

TEST_F(UsersAdministrationTest, ATabInANoteGrantsNoRightAtTheNextLogin)
{
    RunSetup([&](TTarvolimiaSetupForm &form, ModalDriver &driver) {
        ClickAndAnswer<TTarvolimiaSetupEditForm>(
            driver, form, QStringLiteral("TarvolimiaSetupAddLabel"), [&](TTarvolimiaSetupEditForm &edit) {
                WaitFor(edit.TarvolimiaSetupEditStartTimer);
                SetNames(edit, QStringLiteral("Ewa"), QStringLiteral("Tab"));
                edit.TarvolimiaSetupEditEdit4->setText(QStringLiteral("haslo123"));
                // Tabs in the location and the notes are stored as spaces, so the numbers after
                // them never show up as rights at the next login.
                edit.TarvolimiaSetupEditEdit7->setText(QStringLiteral("Kraków\t1300"));
                edit.TarvolimiaSetupEditEdit8->setPlainText(QStringLiteral("x\t9200"));
                ClickChild(edit, QStringLiteral("TarvolimiaSetupEditSaveLabel"));
            });
    });
    const UserRecord saved = Read(IdOf(QStringLiteral("etab")));
    EXPECT_EQ(saved.location, QStringLiteral("Kraków 1300"));
    EXPECT_EQ(saved.notes, QStringLiteral("x 9200"));
    ASSERT_TRUE(LogIn(QStringLiteral("etab"), QStringLiteral("haslo123")));
    EXPECT_TRUE(CurrentUserRights.isEmpty());
    EXPECT_FALSE(HasRight(9200));
    EXPECT_FALSE(HasRight(1300));
}

} // namespace
