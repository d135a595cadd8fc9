/*
 * Tests the main window's two menu panels, the rights each entry needs, and the help entries.
 * RecordingMainForm overrides every entry's opener to record a name, so a click shows which window
 * it would have reached; ShowMainWindow sets the administrator flag and rights after construction,
 * stops the start timer and lays out the menus. Refusals and dialogs are answered by ModalDriver
 * handlers registered before the click, which also check that the main window is dimmed to alpha
 * 128 while they show and back at 255 after. The HelpPages fixture records page openings instead
 * of opening them, installs the local pages and points ZAVO_HELP_SERVER at a local test server or
 * a closed port; its TearDown restores the opener and the variable.
 */
#include "shell/TarvolimiaMainCode.h"

#include "core/Config.h"
#include "core/ProgramVersion.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaProgressCode.h"
#include "core/ui/TarvolimiaWarningCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ColorNumbers.h"
#include "platform/ui/PageOpening.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "shell/TarvolimiaAboutCode.h"
#include "shell/TarvolimiaStartCode.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TestHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Compared whole with the message text, so the refusal wording may not drift.
const QString kRefusal = QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa proszę "
                                        "się skontaktować z administratorem programu.");

// Builds the rights string the way the program keeps it: {1300} gives "\t1300\t", and an empty
// list gives "\t", not an empty string.
QString RightsOf(const QList<int> &rights)
{
    QString text = QStringLiteral("\t");
    for (int right : rights)
        text += QString::number(right) + QLatin1Char('\t');
    return text;
}

// The main window with every entry's window replaced by a note of which one the entry reached.
class RecordingMainForm : public TTarvolimiaMainForm
{
public:
    RecordingMainForm() : TTarvolimiaMainForm(TestFolders()) {}

    // Names in click order; the help entries record their page name instead.
    QStringList opened;

    // What the appearance dialog leaves in the settings.
    static constexpr qint32 kNewBackColor = 255;      // red
    static constexpr qint32 kNewTextColor = 16711680; // blue

private:
    void OpenHelpPage(const QString &page) override { opened << page; }
    void OpenQuickStart() override { opened << QStringLiteral("QuickStart"); }
    void OpenCardList() override { opened << QStringLiteral("CardList"); }
    void OpenCompanyList() override { opened << QStringLiteral("CompanyList"); }
    void OpenTemplateList() override { opened << QStringLiteral("TemplateList"); }
    void OpenProfileList() override { opened << QStringLiteral("ProfileList"); }
    void OpenDictionaryMenu() override { opened << QStringLiteral("DictionaryMenu"); }
    // Besides recording the entry, it writes the two colours into AppSettings so a test can check
    // that the main window applies them once the entry returns.
    void OpenAppearanceDialog() override
    {
        opened << QStringLiteral("Appearance");
        AppSettings.BackColor = kNewBackColor;
        AppSettings.TextColor = kNewTextColor;
    }
    void OpenConfigDialog() override { opened << QStringLiteral("Config"); }
    void OpenUsersAdministration() override { opened << QStringLiteral("UsersAdministration"); }
    void OpenAboutDialog() override { opened << QStringLiteral("About"); }
};

// The main window as the program makes it, in the test's folders.
class ProgramMainForm : public TTarvolimiaMainForm
{
public:
    ProgramMainForm() : TTarvolimiaMainForm(TestFolders()) {}
};

// The main window shown to a logged-in user, without its start-up sequence.
template <class Form> std::unique_ptr<Form> ShowMainWindow(bool administrator, const QList<int> &rights)
{
    // Built first, because construction logs everyone out and would wipe rights set earlier.
    auto form = std::make_unique<Form>();
    // After the window's creation, which logs everyone out.
    IsAdministrator = administrator;
    CurrentUserRights = RightsOf(rights);
    form->show();
    // Stopping the start timer right after show keeps the start-up sequence from running during
    // the test.
    form->TarvolimiaMainStartTimer->stop();
    form->LayoutMenus();
    return form;
}

void ClickEntry(QWidget &form, const char *entry)
{
    // Builds the label's object name from the entry: "MainMenuCard" gives
    // "TarvolimiaMainMainMenuCardLabel".
    ClickChild(form, QStringLiteral("TarvolimiaMain") + QString::fromLatin1(entry) + QStringLiteral("Label"));
}

// The refusal, shown over the main window dimmed to 128.
void ExpectRefusal(ModalDriver &driver, QWidget *form)
{
    // The handler captures the main window so that it can check the dimming while the refusal is
    // shown.
    driver.Expect<TTarvolimiaMessageForm>([form](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(message.MessageText, kRefusal);
        EXPECT_EQ(WindowAlpha(form), 128);
        ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
    });
}

TEST(MainMenuTest, CardListWithoutMoreOptionsLeavesEveryMoreOptionOutOfReach)
{
    auto form = ShowMainWindow<RecordingMainForm>(false, {1300});
    ClickEntry(*form, "MainMenuCard");
    // Right 1300 alone reaches the card list and nothing else.
    EXPECT_EQ(form->opened, QStringList{QStringLiteral("CardList")});

    {
        ModalDriver driver;
        ExpectRefusal(driver, form.get());
        ClickEntry(*form, "MainMenuMore");
    }
    // Closing the refusal restores full opacity.
    EXPECT_EQ(WindowAlpha(form.get()), 255);
    // The refused More entry leaves panel 0 active. The main panel still fills the window and the
    // More panel stays collapsed to zero width.
    EXPECT_EQ(form->ActiveMenuPanel, 0);
    EXPECT_EQ(form->TarvolimiaMainPanelMainMenu->geometry(), form->rect());
    EXPECT_EQ(form->TarvolimiaMainPanelMoreMenu->width(), 0);
    EXPECT_EQ(form->opened, QStringList{QStringLiteral("CardList")});
}

TEST(MainMenuTest, QuickStartOpensTheWizardOverTheDimmedMainWindow)
{
    // ProgramMainForm keeps the real openers, so the real wizard runs modally and is closed from
    // its first step.
    auto form = ShowMainWindow<ProgramMainForm>(false, {1200});
    {
        ModalDriver driver;
        driver.Expect<TTarvolimiaStartForm>([&form](TTarvolimiaStartForm &wizard) {
            EXPECT_EQ(WindowAlpha(form.get()), 128);
            EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Wersja dla niecierpliwych - krok 1 z 4"));
            ClickChild(wizard, QStringLiteral("TarvolimiaStartClose1Label"));
        });
        ClickEntry(*form, "MainMenuStart");
        EXPECT_TRUE(driver.Done());
    }
    EXPECT_EQ(WindowAlpha(form.get()), 255);
}

TEST(MainMenuTest, AdministratorPassesEveryEntryWithoutRightsOfHisOwn)
{
    auto form = ShowMainWindow<RecordingMainForm>(true, {});
    // No refusal may appear: an unanswered window fails the test.
    for (const char *entry : {"MainMenuHelp", "MainMenuGuide", "MainMenuStart", "MainMenuCard"})
        ClickEntry(*form, entry);

    ClickEntry(*form, "MainMenuMore");
    EXPECT_EQ(form->ActiveMenuPanel, 1);
    EXPECT_EQ(form->TarvolimiaMainPanelMoreMenu->geometry(), form->rect());
    EXPECT_EQ(form->TarvolimiaMainPanelMainMenu->width(), 0);
    // The administration entry is visible to an administrator.
    EXPECT_TRUE(form->TarvolimiaMainMoreMenuSetup->Label()->isVisible());

    for (const char *entry : {"MoreMenuFirm", "MoreMenuForm", "MoreMenuProfil", "MoreMenuLibrary", "MoreMenuColor",
                              "MoreMenuConfig", "MoreMenuSetup", "MoreMenuAbout"})
        ClickEntry(*form, entry);
    // Twelve names in click order; the two help entries record their page names.
    EXPECT_EQ(form->opened,
              QStringList({"help.html", "guide.html", "QuickStart", "CardList", "CompanyList", "TemplateList",
                           "ProfileList", "DictionaryMenu", "Appearance", "Config", "UsersAdministration", "About"}));
    EXPECT_EQ(WindowAlpha(form.get()), 255);

    ClickEntry(*form, "MoreMenuExit");
    // MoreMenuExit switches back to panel 0 and collapses the More panel.
    EXPECT_EQ(form->ActiveMenuPanel, 0);
    EXPECT_EQ(form->TarvolimiaMainPanelMainMenu->geometry(), form->rect());
    EXPECT_EQ(form->TarvolimiaMainPanelMoreMenu->width(), 0);
    EXPECT_TRUE(form->isVisible()) << "going back only switches the panel";

    ClickEntry(*form, "MainMenuExit");
    EXPECT_FALSE(form->isVisible());
    // Still twelve names after the main exit, so ending the program opened nothing more.
    EXPECT_EQ(form->opened.size(), 12) << "nothing is asked before the program ends";
}

TEST(MainMenuTest, EachEntryIsRefusedWithoutItsRightAndOpensWithIt)
{
    const struct
    {
        const char *entry;
        int right;
        const char *opens;
    } entries[] = {
        {"MainMenuHelp", 1100, "help.html"},     {"MainMenuGuide", 1000, "guide.html"},
        {"MainMenuStart", 1200, "QuickStart"},   {"MainMenuCard", 1300, "CardList"},
        {"MoreMenuFirm", 1600, "CompanyList"},   {"MoreMenuForm", 1700, "TemplateList"},
        {"MoreMenuProfil", 1800, "ProfileList"}, {"MoreMenuLibrary", 1900, "DictionaryMenu"},
        {"MoreMenuColor", 9100, "Appearance"},   {"MoreMenuConfig", 9200, "Config"},
        {"MoreMenuAbout", 1500, "About"},
    };
    // Every right but the entry's own, so a test of the wrong code shows.
    QList<int> all{1400};
    // The list gets every entry's right, so each refused window below holds all rights but one.
    for (const auto &e : entries)
        all << e.right;

    for (const auto &e : entries) {
        SCOPED_TRACE(e.entry);
        // Entries whose names start with "More" sit on the More panel, which has to be opened
        // first.
        const bool more = QByteArray(e.entry).startsWith("More");
        QList<int> without = all;
        // removeAll drops only the entry's own right from the full list.
        without.removeAll(e.right);

        auto refused = ShowMainWindow<RecordingMainForm>(false, without);
        if (more)
            ClickEntry(*refused, "MainMenuMore");
        refused->TarvolimiaMainMoreMenuFirm->Label()->setFont(QFont()); // shows whether fonts were reset
        {
            ModalDriver driver;
            ExpectRefusal(driver, refused.get());
            ClickEntry(*refused, e.entry);
        }
        EXPECT_TRUE(refused->opened.isEmpty());
        EXPECT_EQ(WindowAlpha(refused.get()), 255);
        // The label was set to a plain font before the click; bold again after the refusal shows
        // that the fonts were re-applied.
        EXPECT_TRUE(refused->TarvolimiaMainMoreMenuFirm->Label()->font().bold());
        // The refused window is destroyed before the allowed one is built.
        refused.reset();

        // The allowed window holds only 1400 and the entry's right, with 1400 present in every
        // set, so a missing right alone decides.
        auto allowed = ShowMainWindow<RecordingMainForm>(false, {1400, e.right});
        if (more)
            ClickEntry(*allowed, "MainMenuMore");
        ClickEntry(*allowed, e.entry);
        EXPECT_EQ(allowed->opened, QStringList{QString::fromLatin1(e.opens)});
        // The appearance entry changes AppSettings; resetting them keeps its colours out of later
        // iterations.
        AppSettings = AppSettingsData();
    }
}

TEST(MainMenuTest, UsersAdministrationIsTheAdministratorsAlone)
{
    // Every More right, but not an administrator: the administration entry opens nothing and its
    // label stays hidden.
    auto form = ShowMainWindow<RecordingMainForm>(false, {1400, 1500, 1600, 1700, 1800, 1900, 9100, 9200});
    ClickEntry(*form, "MainMenuMore");
    ClickEntry(*form, "MoreMenuSetup");
    EXPECT_TRUE(form->opened.isEmpty());
    EXPECT_FALSE(form->TarvolimiaMainMoreMenuSetup->Label()->isVisible());
}

TEST(MainMenuTest, MainWindowTakesTheColoursTheAppearanceDialogLeft)
{
    auto form = ShowMainWindow<RecordingMainForm>(true, {});
    ClickEntry(*form, "MainMenuMore");
    ClickEntry(*form, "MoreMenuColor");
    // ColorFromNumber turns the stored numbers into the colours expected on the window, its panel
    // and every menu label.
    const QColor back = Platform::ColorFromNumber(RecordingMainForm::kNewBackColor);
    const QColor text = Platform::ColorFromNumber(RecordingMainForm::kNewTextColor);
    EXPECT_EQ(form->palette().color(QPalette::Window), back);
    EXPECT_EQ(form->TarvolimiaMainPanelMainMenu->palette().color(QPalette::Window), back);
    for (ImageButton *entry : form->findChildren<ImageButton *>()) {
        EXPECT_EQ(entry->Label()->palette().color(QPalette::WindowText), text) << entry->objectName().toStdString();
        EXPECT_EQ(entry->Label()->palette().color(QPalette::Window), back) << entry->objectName().toStdString();
    }
}

TEST(MainMenuTest, AboutDialogShowsTheVersionOfThisRelease)
{
    auto form = ShowMainWindow<TTarvolimiaMainForm>(false, {1400, 1500});
    ClickEntry(*form, "MainMenuMore");
    // The dialog is closed once by its close label and once by the window's close box.
    const auto close = {"TarvolimiaAboutCloseLabel", "closebox"};
    for (const char *how : close) {
        // Set to 7 before each opening; the handler then sees 0, which shows the dialog resets the
        // result when it opens.
        DialogResult = 7;
        ModalDriver driver;
        driver.Expect<TTarvolimiaAboutForm>([&form, how](TTarvolimiaAboutForm &about) {
            EXPECT_EQ(WindowAlpha(form.get()), 128);
            EXPECT_EQ(DialogResult, 0);
            EXPECT_EQ(about.windowTitle(), QStringLiteral("Informacje o programie"));
            EXPECT_EQ(about.width(), 394);
            EXPECT_EQ(about.TarvolimiaAboutHelpText->toPlainText(),
                      QStringLiteral("Okienko zawiera podstawowe informacje dotyczące programu."));
            EXPECT_EQ(about.TarvolimiaAboutNameEdit->toPlainText(), QStringLiteral("Brevalon"));
            EXPECT_EQ(about.TarvolimiaAboutVersionEdit->toPlainText(), QStringLiteral("1.00 (034) z dnia 23-02-2016"));
            EXPECT_EQ(about.TarvolimiaAboutVersionEdit->toPlainText(),
                      VersionCaption(BuiltInVersion, BuiltInBuildDate));
            const QStringList authors = about.TarvolimiaAboutAuthorEdit->toPlainText().split(QLatin1Char('\n'));
            ASSERT_EQ(authors.size(), 2);
            EXPECT_TRUE(authors[0].startsWith(QStringLiteral("Koncepcja merytoryczna: ")));
            EXPECT_TRUE(authors[1].startsWith(QStringLiteral("Oprogramowanie: ")));
            EXPECT_TRUE(about.TarvolimiaAboutClose->IsEnabled());
            if (QByteArray(how) == "closebox")
                ClickCloseBox(about);
            else
                ClickChild(about, QString::fromLatin1(how));
        });
        ClickEntry(*form, "MoreMenuAbout");
        EXPECT_EQ(DialogResult, 0) << how;
        EXPECT_EQ(WindowAlpha(form.get()), 255);
    }
}

// How the help server answers the probe, and whether the page then opens from it or from the program's folder.
struct HelpCase
{
    const char *name;
    const char *entry;
    // Answers gives 200 with a body and EmptyBody the default response without one. NotFound gives
    // 404 with a body, and Silent never answers. With None, the address points at a closed port
    // instead of the server.
    enum Server
    {
        Answers,
        EmptyBody,
        NotFound,
        Silent,
        None,
    } server;
    // True when the page must open from the server's address; false means the local copy.
    bool online;
};

// The help entries with the page opener replaced by a note of what would open, and the local pages installed.
class HelpPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Records each URL and the milliseconds since the click. It returns openerWorks, which a
        // test sets to false to make the opening fail.
        Platform::SetPageOpener([this](const QUrl &page) {
            opened << page;
            openedAfterMs = clicked.elapsed();
            return openerWorks;
        });
        // Saved so that TearDown can restore it; a null value means the variable was unset and is
        // removed again.
        savedServer = qgetenv("ZAVO_HELP_SERVER");
        for (const QString &page : {kHelpPage, kGuidePage})
            ASSERT_TRUE(WriteLocalPage(page));
    }
    void TearDown() override
    {
        // An empty opener gives the page opening back to the desktop's own opener.
        Platform::SetPageOpener({});
        if (savedServer.isNull())
            qunsetenv("ZAVO_HELP_SERVER");
        else
            qputenv("ZAVO_HELP_SERVER", savedServer);
    }

    // The data folder is the program's folder, where the pages are installed.
    static QString LocalPage(const QString &page) { return ProgramDir + QStringLiteral("help/") + page; }
    static bool WriteLocalPage(const QString &page)
    {
        QFile file(LocalPage(page));
        // True only when the folder exists and some bytes were written.
        return QDir().mkpath(ProgramDir + QStringLiteral("help")) && file.open(QIODevice::WriteOnly) &&
               file.write("<html><body>Pomoc</body></html>") > 0;
    }

    // Clicks the entry and notes the time from the click on.
    void Click(QWidget &form, const char *entry)
    {
        // Started just before the click, so openedAfterMs measures from click to opening.
        clicked.start();
        ClickEntry(form, entry);
    }

    static inline const QString kHelpPage = QStringLiteral("help.html");
    static inline const QString kGuidePage = QStringLiteral("guide.html");

    QList<QUrl> opened;
    bool openerWorks = true;
    QElapsedTimer clicked;
    qint64 openedAfterMs = -1;
    QByteArray savedServer;
};

class HelpEntryTest : public HelpPages, public ::testing::WithParamInterface<HelpCase>
{
};

TEST_P(HelpEntryTest, OpensTheServersPageOnlyWhenItAnswersWithABody)
{
    const HelpCase &c = GetParam();
    const QByteArray probePath = "/programy/RV3381/help.html";
    TestHttpServer server;
    ASSERT_TRUE(server.IsListening());
    TestHttpServer::Response response;
    switch (c.server) {
    case HelpCase::Answers:
        response.body = "<html><body>Pomoc</body></html>";
        break;
    case HelpCase::EmptyBody:
        break;
    case HelpCase::NotFound:
        response.status = 404;
        response.body = "<html><body>Nie ma</body></html>";
        break;
    case HelpCase::Silent:
        response.kind = TestHttpServer::Response::NeverAnswer;
        break;
    case HelpCase::None:
        break;
    }
    server.SetResponse(probePath, response);
    // None uses a port with nothing listening, so the probe is refused at once.
    const QString address = c.server == HelpCase::None
                                ? QStringLiteral("127.0.0.1:%1").arg(TestHttpServer::ClosedPort())
                                : server.Address();
    qputenv("ZAVO_HELP_SERVER", address.toUtf8());

    auto form = ShowMainWindow<ProgramMainForm>(false, {1000, 1100});
    // A silent server is given up after the client's time-out, however long the server keeps quiet.
    form->TarvolimiaMainIdHTTP.SetTimeout(300);
    const bool guide = QByteArray(c.entry) == "MainMenuGuide";
    const QString page = guide ? QStringLiteral("guide.html") : QStringLiteral("help.html");

    ModalDriver driver;
    // The progress window must show after the page has opened, with the main window dimmed and no
    // way to close it.
    driver.Expect<TTarvolimiaProgressForm>([&](TTarvolimiaProgressForm &progress) {
        EXPECT_EQ(progress.MessageText, guide ? QStringLiteral("Trwa uruchamianie przewodnika. Proszę czekać ...")
                                              : QStringLiteral("Trwa uruchamianie systemu pomocy. Proszę czekać ..."));
        EXPECT_FALSE(progress.AllowClose);
        EXPECT_EQ(WindowAlpha(form.get()), 128);
        EXPECT_EQ(opened.size(), 1) << "the page opens before the wait";
    });
    ClickEntry(*form, c.entry);
    EXPECT_TRUE(driver.Done());

    // Online, the server's address gets the shared path and the entry's own page: the guide case
    // gives ".../programy/RV3381/guide.html" although the probe asked for help.html. Otherwise the
    // local file opens.
    const QUrl expected = c.online
                              ? QUrl(QStringLiteral("http://") + address + QStringLiteral("/programy/RV3381/") + page)
                              : QUrl::fromLocalFile(DataDir + QStringLiteral("help/") + page);
    EXPECT_EQ(opened, QList<QUrl>{expected});
    EXPECT_EQ(WindowAlpha(form.get()), 255);
    // No busy cursor and no progress window may outlast the entry.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_FALSE(form->findChild<TTarvolimiaProgressForm *>());

    // With None no request reaches the server, so only the other cases check the probe.
    if (c.server != HelpCase::None) {
        // One probe, always of the help page, with the headers every request to the maker's servers carries.
        ASSERT_EQ(server.Requests().size(), 1);
        const TestHttpServer::Request request = server.Requests().first();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, probePath);
        EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
        EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    }
}

// Each case is named by its name field in the test output.
INSTANTIATE_TEST_SUITE_P(Servers, HelpEntryTest,
                         ::testing::Values(HelpCase{"HelpOnline", "MainMenuHelp", HelpCase::Answers, true},
                                           HelpCase{"GuideOnline", "MainMenuGuide", HelpCase::Answers, true},
                                           HelpCase{"EmptyBody", "MainMenuHelp", HelpCase::EmptyBody, false},
                                           HelpCase{"NotFound", "MainMenuGuide", HelpCase::NotFound, false},
                                           HelpCase{"NoServer", "MainMenuHelp", HelpCase::None, false},
                                           HelpCase{"SilentServer", "MainMenuGuide", HelpCase::Silent, false}),
                         [](const ::testing::TestParamInfo<HelpCase> &info) { return std::string(info.param.name); });

// With the client's limits as shipped, a help server that takes the probe and never answers, or one the connection
// never reaches (as behind a firewall that drops the packets), holds the entry only briefly: the local page opens.
class UnansweringHelpServerTest : public HelpPages, public ::testing::WithParamInterface<bool>
{
};

TEST_P(UnansweringHelpServerTest, TheLocalPageOpensSoon)
{
    const bool stalledConnection = GetParam();
    TestHttpServer server;
    ASSERT_TRUE(server.IsListening());
    TestHttpServer::Response never;
    never.kind = TestHttpServer::Response::NeverAnswer;
    server.SetResponse("/programy/RV3381/help.html", never);
    StalledPort stalled;
    // The stalled case needs a port whose connections never complete; systems that complete them
    // skip it.
    if (stalledConnection && !stalled.IsStalled())
        GTEST_SKIP() << "this system completes every connection to a listening port";
    qputenv("ZAVO_HELP_SERVER", (stalledConnection ? stalled.Address() : server.Address()).toUtf8());

    auto form = ShowMainWindow<ProgramMainForm>(false, {1100});
    ModalDriver driver;
    driver.Expect<TTarvolimiaProgressForm>([](TTarvolimiaProgressForm &) {});
    Click(*form, "MainMenuHelp");

    // In both cases the local help page opens in the end.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(LocalPage(kHelpPage))});
    // The probe gives up after three seconds; the bound leaves room for a loaded machine.
    EXPECT_LT(openedAfterMs, 4500);
    if (!stalledConnection) {
        // Exactly one request, so the silent server is not probed again.
        EXPECT_EQ(server.RequestCount("/programy/RV3381/help.html"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, UnansweringHelpServerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "ConnectionNeverCompletes" : "Silent";
                         });

// A page that cannot be opened, because its local copy is missing or because nothing on the system can show it: the
// warning names the page and says so, over the dimmed main window, and no progress window waits for it.
struct UnopenedPageCase
{
    const char *name;
    const char *entry;
    bool serverAnswers;
    bool localPageExists;
    bool openerWorks;
};

class UnopenedHelpPageTest : public HelpPages, public ::testing::WithParamInterface<UnopenedPageCase>
{
};

TEST_P(UnopenedHelpPageTest, TheWarningSaysWhichPageDidNotOpen)
{
    const UnopenedPageCase &c = GetParam();
    const bool guide = QByteArray(c.entry) == "MainMenuGuide";
    const QString page = guide ? kGuidePage : kHelpPage;
    const QString title =
        guide ? QStringLiteral("Przewodnik po opisach stanowisk pracy") : QStringLiteral("Przewodnik po programie");
    TestHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetAnswer("/programy/RV3381/help.html", 200, "<html><body>Pomoc</body></html>");
    // When the server should not answer, the address is a closed port rather than the listening
    // server.
    qputenv("ZAVO_HELP_SERVER", c.serverAnswers
                                    ? server.Address().toUtf8()
                                    : QStringLiteral("127.0.0.1:%1").arg(TestHttpServer::ClosedPort()).toUtf8());
    // Removing the local copy makes the local path fail.
    if (!c.localPageExists) {
        ASSERT_TRUE(QFile::remove(LocalPage(page)));
    }
    openerWorks = c.openerWorks;
    // The warning must name where it tried to open the page: the server's URL or the local path.
    const QString where =
        c.serverAnswers ? QStringLiteral("http://") + server.Address() + QStringLiteral("/programy/RV3381/") + page
                        : LocalPage(page);

    auto form = ShowMainWindow<ProgramMainForm>(false, {1000, 1100});
    // ProgressWatch counts the progress windows shown; none may appear when the page did not open.
    ProgressWatch progress;
    ModalDriver driver;
    driver.Expect<TTarvolimiaWarningForm>([&](TTarvolimiaWarningForm &warning) {
        EXPECT_EQ(warning.windowTitle(), QStringLiteral("Ostrzeżenie"));
        EXPECT_TRUE(
            warning.MessageText.startsWith(QStringLiteral("Nie można otworzyć strony \"") + title + QLatin1Char('"')))
            << warning.MessageText.toStdString();
        EXPECT_TRUE(warning.MessageText.contains(where)) << warning.MessageText.toStdString();
        EXPECT_EQ(WindowAlpha(form.get()), 128);
        ClickChild(warning, QStringLiteral("TarvolimiaWarningCloseLabel"));
    });
    Click(*form, c.entry);

    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(progress.shown, 0);
    // A missing local page is not handed to the desktop at all.
    EXPECT_EQ(opened.size(), c.localPageExists || c.serverAnswers ? 1 : 0);
    EXPECT_EQ(WindowAlpha(form.get()), 255);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, UnopenedHelpPageTest,
    ::testing::Values(UnopenedPageCase{"HelpLocalPageMissing", "MainMenuHelp", false, false, true},
                      UnopenedPageCase{"GuideLocalPageMissing", "MainMenuGuide", false, false, true},
                      UnopenedPageCase{"LocalPageWithoutAnOpener", "MainMenuHelp", false, true, false},
                      UnopenedPageCase{"ServerPageWithoutAnOpener", "MainMenuGuide", true, true, false},
                      UnopenedPageCase{"NeitherPageNorOpener", "MainMenuGuide", false, false, false}),
    [](const ::testing::TestParamInfo<UnopenedPageCase> &info) { return std::string(info.param.name); });

// The desktop's own opener, where xdg-open is installed but finds no browser: it says so only by its exit status.
class HelpPageWithoutBrowserTest : public HelpPages
{
protected:
    void SetUp() override
    {
        HelpPages::SetUp();
        // The base SetUp installs the recorder; clearing it again lets the desktop's opener run
        // against the stub.
        Platform::SetPageOpener({});
    }
};

TEST_F(HelpPageWithoutBrowserTest, TheWarningComesInsteadOfTheProgressWindow)
{
    // The stub stands in the launcher's place, writes its complaint to standard error and exits
    // with status 3, the only sign that nothing opened.
    StubProgram launcher(QStringLiteral("xdg-open"), "echo \"xdg-open: no method available for opening '$1'\" >&2; "
                                                     "exit 3");
    ASSERT_TRUE(launcher.IsReady());
    // A closed port sends the entry to the local page.
    qputenv("ZAVO_HELP_SERVER", QStringLiteral("127.0.0.1:%1").arg(TestHttpServer::ClosedPort()).toUtf8());

    auto form = ShowMainWindow<ProgramMainForm>(false, {1000, 1100});
    ProgressWatch progress;
    ModalDriver driver;
    driver.Expect<TTarvolimiaWarningForm>([&](TTarvolimiaWarningForm &warning) {
        // The warning names the page, gives its local path and says that no program can show it.
        EXPECT_EQ(warning.MessageText,
                  QStringLiteral("Nie można otworzyć strony \"Przewodnik po programie\" (%1). W systemie brak "
                                 "programu, który mógłby ją pokazać, na przykład przeglądarki internetowej.")
                      .arg(LocalPage(kHelpPage)));
        ClickChild(warning, QStringLiteral("TarvolimiaWarningCloseLabel"));
    });
    Click(*form, "MainMenuHelp");

    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(progress.shown, 0);
    EXPECT_EQ(WindowAlpha(form.get()), 255);
}

} // namespace
