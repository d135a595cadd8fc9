#include "launcher/StartMainCode.h"

#include "core/ProgramState.h"
#include "core/UserFiles.h"
#include "core/ui/Pictures.h"
#include "core/ui/WindowOpening.h"
#include "launcher/StartMessageCode.h"
#include "launcher/StartQuestionCode.h"
#include "launcher/StartTypeCode.h"
#include "platform/Shell.h"
#include "platform/ui/ColorNumbers.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "tests/launcher/LauncherTestSupport.h"
#include "tests/support/TestHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A stand-in for the main program and the installer: records the folder it was started in beside itself.
const QByteArray kStandIn = "#!/bin/sh\npwd > \"$0.tmp\" && mv \"$0.tmp\" \"$0.started\"\n";

QString MainProgram()
{
    return ProgramDir + QStringLiteral("program.zavo");
}

QString Installer()
{
    return ProgramDir + QStringLiteral("instaluj.rv3381");
}

QString StartRecord(const QString &program)
{
    return program + QStringLiteral(".started");
}

// The folder the program recorded, once it has; empty when it did not start within the time.
QString WaitForStart(const QString &program)
{
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(StartRecord(program)); }, 10000))
        return QString();
    // trimmed() drops the newline that pwd prints, so the result can be compared with
    // ProgramFolder().
    return QString::fromLocal8Bit(ReadFile(StartRecord(program))).trimmed();
}

QString ProgramFolder()
{
    // MainProgram() appends a file name straight to ProgramDir, so ProgramDir ends with a
    // separator, which pwd never prints. The canonical path has no trailing separator, so the two
    // compare equal.
    return QFileInfo(ProgramDir).canonicalFilePath();
}

// Reads the Active colour group explicitly, so the check does not depend on whether the test
// window has focus.
QColor Active(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}

bool SamePicture(const QLabel *image, const char *name)
{
    // Both pictures are converted to QImage so they are compared by pixels rather than by pixmap
    // identity.
    return image->pixmap().toImage() == LoadPicture(QString::fromLatin1(name)).toImage();
}

// The expected colours come from the launcher's own colour numbers, so these tests follow any
// change to those constants.
const QColor kSkyBlue = Platform::ColorFromNumber(kStartBackColor);
const QColor kBlue = Platform::ColorFromNumber(kStartTextColor);
const QColor kYellow = Platform::ColorFromNumber(kStartEditColor);
const QColor kRed = Platform::ColorFromNumber(kStartErrorColor);

const QString kWaitText = QStringLiteral("Trwa inicjalizacja programu\r\n\"Brevalon\"\r\n\r\nProszę czekać ...");
const QString kMissingText =
    QStringLiteral("Wystąpił błąd krytyczny.\r\n\r\nBrak wymaganych plików programu.\r\nProszę ponownie zainstalować "
                   "program.\r\n\r\nPraca inicjalizatora zostaje wstrzymana.");
const QString kQuestionText =
    QStringLiteral("Znaleziono oraz pobrano bezpłatną aktualizację programu. Czy chcesz ją zainstalować ?");
const QString kPaidText = QStringLiteral(
    "Znaleziono płatną aktualizację programu. W celu zakupu proszę o kontakt z działem handlowym firmy ZUMT.");

class StartWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test needs the local server. A fatal failure here keeps gtest from running the
        // test body.
        ASSERT_TRUE(server.IsListening());
        settings.server = server.Address();
        settings.publicKey = key.PublicKey();
        // A 2-second HTTP limit keeps failing requests short. A startWaitMs of 0 drops the
        // launcher's opening pause.
        settings.httpTimeoutMs = 2000;
        settings.startWaitMs = 0;
        // Every test starts with an executable main program in place; tests that need it missing
        // remove it themselves.
        InstallStandIn(MainProgram());
    }

    static void InstallStandIn(const QString &path)
    {
        // An ASSERT failure here returns only from this helper. When it is called from SetUp,
        // gtest still skips the test body because of the fatal failure.
        ASSERT_TRUE(WriteFile(path, kStandIn));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
    }

    // The server offers a free or paid update whose installer is the stand-in, signed by the maker.
    void ServeUpdate(const char *version)
    {
        // With a null version nothing is set for the version path, and the server answers 404.
        if (version)
            server.SetAnswer(kVersionPath, 200, version);
        server.SetAnswer(kPackagePath, 200, MakePackage(PatternBytes(256, 5), kStandIn));
        server.SetAnswer(kSignaturePath, 200, key.Sign(kStandIn));
    }

    // Shows the launcher and waits until it has closed itself.
    void RunLauncher()
    {
        // A second call replaces the launcher and destroys the previous one. The launcher is only
        // hidden when the wait ends, so tests can still inspect its state afterwards.
        launcher = std::make_unique<TStartMainForm>(settings);
        launcher->show();
        // The 15-second limit must cover the whole start sequence, including any modal windows the
        // driver answers.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !launcher->isVisible(); }, 15000)) << "the launcher stays open";
    }

    TestHttpServer server;
    TestSigningKey key;
    StartSequenceSettings settings;
    std::unique_ptr<TStartMainForm> launcher;
};

// Expected appearance of one window: how to make it, its caption, its fixed size and the named
// parts checked by ExpectLayout.
struct Layout
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char *caption;
    QSize size;
    std::vector<LayoutPart> parts;
};

TEST_F(StartWindowsTest, WindowsHaveTheirCaptionsGeometryTextsAndFixedColours)
{
    const std::vector<Layout> layouts = {
        {"main",
         [this] { return std::make_unique<TStartMainForm>(settings); },
         "Inicjalizator",
         QSize(394, 172),
         {
             {"StartMainInfoLabel", QRect(0, 0, 394, 134)},
             {"StartMainCloseImage", QRect(306, 140, 24, 24)},
             {"StartMainCloseLabel", QRect(336, 148, 0, 0), "Zamknij"},
         }},
        {"question",
         [] { return std::make_unique<TStartQuestionForm>(); },
         "Aktualizacja programu",
         QSize(394, 126),
         {
             {"StartQuestionInfoText", QRect(8, 8, 378, 73)},
             {"StartQuestionBevel9", QRect(8, 87, 378, 2)},
             {"StartQuestionOkImage", QRect(208, 95, 24, 24)},
             {"StartQuestionOkLabel", QRect(238, 103, 0, 0), "Instaluj"},
             {"StartQuestionCancelImage", QRect(294, 95, 24, 24)},
             {"StartQuestionCancelLabel", QRect(324, 103, 0, 0), "Rezygnuj"},
         }},
        {"paid update",
         [] { return std::make_unique<TStartMessageForm>(); },
         "Informacja",
         QSize(394, 126),
         {
             {"StartMessageInfoText", QRect(8, 8, 378, 73)},
             {"StartMessageBevel9", QRect(8, 87, 378, 2)},
             {"StartMessageCloseImage", QRect(306, 95, 24, 24)},
             {"StartMessageCloseLabel", QRect(336, 104, 0, 0), "Zamknij"},
         }},
    };

    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.name);
        // Checked before any event is processed, so the main window's start timer has not run.
        std::unique_ptr<QWidget> form = layout.make();
        form->show();

        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(layout.caption));
        EXPECT_EQ(form->size(), layout.size);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        EXPECT_EQ(Active(form.get(), QPalette::Window), kSkyBlue);
        ExpectLayout(*form, layout.parts);
        for (const LayoutPart &part : layout.parts) {
            const QWidget *widget = form->findChild<QWidget *>(QString::fromStdString(part.name));
            ASSERT_TRUE(widget) << part.name;
            // Every label must be blue on sky blue. Labels whose entry carries a text are the
            // clickable captions, which must be bold and not underlined.
            if (const auto *label = qobject_cast<const QLabel *>(widget)) {
                EXPECT_EQ(Active(label, QPalette::WindowText), kBlue) << part.name;
                EXPECT_EQ(Active(label, QPalette::Window), kSkyBlue) << part.name;
                if (part.text) {
                    EXPECT_TRUE(label->font().bold());
                    EXPECT_FALSE(label->font().underline());
                }
            }
            // The read-only text boxes are blue on yellow and always show a vertical scroll bar,
            // even when the text fits.
            if (const auto *memo = qobject_cast<const Platform::ReadOnlyMemo *>(widget)) {
                EXPECT_EQ(Active(memo, QPalette::Text), kBlue);
                EXPECT_EQ(Active(memo, QPalette::Base), kYellow);
                EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            }
        }
    }
}

TEST_F(StartWindowsTest, MainWindowWaitsWithItsCloseButtonHidden)
{
    // No events are processed before the checks, so this is the window's state before its start
    // sequence begins.
    TStartMainForm form(settings);
    form.show();

    const auto *info = form.findChild<QLabel *>(QStringLiteral("StartMainInfoLabel"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->text(), kWaitText);
    EXPECT_EQ(info->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(info->wordWrap());
    EXPECT_EQ(info->font().pixelSize(), 15);
    EXPECT_TRUE(info->font().bold());
    const auto *image = form.findChild<QLabel *>(QStringLiteral("StartMainCloseImage"));
    const auto *label = form.findChild<QLabel *>(QStringLiteral("StartMainCloseLabel"));
    ASSERT_TRUE(image && label);
    // While the sequence runs, the close button is hidden and disabled, keeps an arrow cursor and
    // shows the grey picture, and AllowClose is false.
    EXPECT_FALSE(image->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(SamePicture(image, "CancelGray"));
    EXPECT_FALSE(form.AllowClose);
}

TEST_F(StartWindowsTest, QuestionAndNoticeShowTheirTexts)
{
    TStartQuestionForm question;
    question.show();
    const auto *questionText = question.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("StartQuestionInfoText"));
    ASSERT_TRUE(questionText);
    EXPECT_EQ(questionText->toPlainText(), kQuestionText);
    EXPECT_TRUE(SamePicture(question.findChild<QLabel *>(QStringLiteral("StartQuestionOkImage")), "OkColor"));
    EXPECT_TRUE(SamePicture(question.findChild<QLabel *>(QStringLiteral("StartQuestionCancelImage")), "CancelColor"));

    TStartMessageForm notice;
    notice.show();
    const auto *noticeText = notice.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("StartMessageInfoText"));
    ASSERT_TRUE(noticeText);
    EXPECT_EQ(noticeText->toPlainText(), kPaidText);
    // The notice gives keyboard focus to its text box.
    EXPECT_EQ(notice.focusWidget(), noticeText);
    EXPECT_TRUE(SamePicture(notice.findChild<QLabel *>(QStringLiteral("StartMessageCloseImage")), "CancelColor"));
}

enum class Shown
{
    Nothing,
    Question,
    PaidNotice,
};

enum class Answer
{
    None,
    Install,  // "Instaluj"
    Decline,  // "Rezygnuj"
    CloseBox, // the question's title-bar close box
};

struct Row
{
    const char *name;
    // The version text the server serves.
    const char *version; // nullptr: the server has no version text (404)
    // Whether the installer file exists before the launcher runs.
    bool installerBefore;
    Shown shown;
    Answer answer;
    // Whether the installer file is still present after the run.
    bool installerStarted; // else the main program
    bool installerAfter;
    // The number of package downloads expected during one run.
    int packageRequests;
};

// gtest prints each parameter by its row name in failure messages instead of dumping its bytes.
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class DecisionTableTest : public StartWindowsTest, public ::testing::WithParamInterface<Row>
{
};

TEST_P(DecisionTableTest, ThroughTheWindows)
{
    const Row &row = GetParam();
    ServeUpdate(row.version);
    if (row.installerBefore) {
        ASSERT_TRUE(WriteFile(Installer(), kStandIn));
    }

    ModalDriver driver;
    if (row.shown == Shown::Question) {
        // Each modal window is checked and answered from inside its handler. While the window is
        // open, the launcher must be fully transparent.
        driver.Expect<TStartQuestionForm>([this, &row](TStartQuestionForm &form) {
            EXPECT_EQ(form.windowTitle(), "Aktualizacja programu");
            EXPECT_EQ(WindowAlpha(launcher.get()), 0) << "the launcher steps back behind the question";
            if (row.answer == Answer::CloseBox)
                ClickCloseBox(form);
            else
                ClickChild(form, row.answer == Answer::Install ? "StartQuestionOkLabel" : "StartQuestionCancelLabel");
        });
    } else if (row.shown == Shown::PaidNotice) {
        driver.Expect<TStartMessageForm>([this](TStartMessageForm &form) {
            EXPECT_EQ(form.windowTitle(), "Informacja");
            EXPECT_EQ(WindowAlpha(launcher.get()), 0);
            ClickChild(form, "StartMessageCloseLabel");
        });
    }

    RunLauncher();

    EXPECT_TRUE(driver.Done());
    // After the modal windows close, the launcher must be fully opaque again and allow closing.
    EXPECT_EQ(WindowAlpha(launcher.get()), 255);
    EXPECT_TRUE(launcher->AllowClose);
    const QString started = row.installerStarted ? Installer() : MainProgram();
    const QString notStarted = row.installerStarted ? MainProgram() : Installer();
    EXPECT_EQ(WaitForStart(started), ProgramFolder());
    EXPECT_FALSE(QFileInfo::exists(StartRecord(notStarted)));
    EXPECT_EQ(QFileInfo::exists(Installer()), row.installerAfter);
    if (row.installerAfter) {
        EXPECT_EQ(ReadFile(Installer()), kStandIn);
    }
    // No file with the .new suffix may be left beside the installer, whichever way the run went.
    EXPECT_FALSE(QFileInfo::exists(ProgramDir + QStringLiteral("instaluj.rv3381.new")));
    EXPECT_EQ(server.RequestCount(kPackagePath), row.packageRequests);
    EXPECT_TRUE(CheckStartFile());
}

// Worked rows. FreeUpdateInstalled starts with no installer, so the package is fetched once, the
// installer is started and kept. FreeUpdateAlreadyDownloaded has the installer already, so nothing
// is fetched. SameVersion removes an existing installer and starts the main program.
// VersionUnreadable differs from an update only by the missing trailing semicolon and is handled
// as no update.
INSTANTIATE_TEST_SUITE_P(
    StartWindows, DecisionTableTest,
    ::testing::Values(
        Row{"VersionNotFetched", nullptr, true, Shown::Nothing, Answer::None, false, false, 0},
        Row{"VersionUnreadable", "1;0;35", true, Shown::Nothing, Answer::None, false, false, 0},
        Row{"SameVersion", "1;0;34;", true, Shown::Nothing, Answer::None, false, false, 0},
        Row{"FreeUpdateInstalled", "1;0;35;", false, Shown::Question, Answer::Install, true, true, 1},
        Row{"FreeUpdateDeclined", "1;1;0;", false, Shown::Question, Answer::Decline, false, true, 1},
        Row{"FreeUpdateQuestionClosed", "1;0;35;", false, Shown::Question, Answer::CloseBox, false, true, 1},
        Row{"FreeUpdateAlreadyDownloaded", "1;0;35;", true, Shown::Question, Answer::Install, true, true, 0},
        Row{"PaidUpdate", "2;0;0;", true, Shown::PaidNotice, Answer::None, false, true, 0},
        Row{"PaidUpdateMajorZero", "0;0;0;", false, Shown::PaidNotice, Answer::None, false, false, 0}),
    [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

TEST_F(StartWindowsTest, AnInstallerThatCannotStartIsReportedAndTheMainProgramStarts)
{
    ServeUpdate("1;0;35;");
    // The installer's start fails as a missing interpreter would make it; the main program starts for real.
    settings.startProgram = [](const QString &path) {
        // The && short-circuits, so the installer path is never launched and reports failure.
        // Every other program is started for real in ProgramDir.
        return path != Installer() && Platform::StartProgram(path, ProgramDir);
    };
    ModalDriver driver;
    driver.Expect<TStartQuestionForm>([](TStartQuestionForm &form) { ClickChild(form, "StartQuestionOkLabel"); });
    // After the failed installer start, a notice must follow the question, and the launcher must
    // stay transparent behind it.
    driver.Expect<TStartMessageForm>([this](TStartMessageForm &form) {
        EXPECT_EQ(form.windowTitle(), "Informacja");
        EXPECT_EQ(WindowAlpha(launcher.get()), 0);
        const auto *text = form.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("StartMessageInfoText"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->toPlainText(), "Nie udało się uruchomić instalatora aktualizacji. Zostanie uruchomiony "
                                       "program w obecnej wersji.");
        ClickChild(form, "StartMessageCloseLabel");
    });

    RunLauncher();

    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(WaitForStart(MainProgram()), ProgramFolder());
    EXPECT_FALSE(QFileInfo::exists(StartRecord(Installer())));
}

TEST_F(StartWindowsTest, PackageIsDownloadedOnceWhileTheInstallerExists)
{
    ServeUpdate("1;0;35;");
    // The first run downloads the package and the user declines, which keeps the installer. The
    // second run must reuse that installer, so only one package request is made in all.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Removing the previous run's record makes WaitForStart wait for this run's start instead
        // of returning at once.
        QFile::remove(StartRecord(MainProgram()));
        ModalDriver driver;
        driver.Expect<TStartQuestionForm>(
            [](TStartQuestionForm &form) { ClickChild(form, "StartQuestionCancelLabel"); });
        RunLauncher();
        EXPECT_EQ(WaitForStart(MainProgram()), ProgramFolder());
    }
    EXPECT_EQ(server.RequestCount(kPackagePath), 1);
    EXPECT_EQ(ReadFile(Installer()), kStandIn);
    EXPECT_FALSE(QFileInfo::exists(StartRecord(Installer())));
}

// An update server that takes the request and never answers, and one the connection never reaches (as behind a
// firewall that drops the packets): with the limits the launcher ships with, the start goes on as without a
// connection after a short wait, not after the longer limits of the package download.
enum class Unanswering
{
    Silent,
    Stalled,
};

class UnansweringServerTest : public StartWindowsTest, public ::testing::WithParamInterface<Unanswering>
{
};

TEST_P(UnansweringServerTest, TheMainProgramStartsSoon)
{
    // Created before the branch, so a stalled address is on hand when the parameter needs it.
    StalledPort stalled;
    // Every limit as shipped; only the first second's pause is left out.
    StartSequenceSettings shipped;
    shipped.server = settings.server;
    shipped.publicKey = settings.publicKey;
    shipped.startWaitMs = 0;
    settings = shipped;
    if (GetParam() == Unanswering::Silent) {
        TestHttpServer::Response never;
        never.kind = TestHttpServer::Response::NeverAnswer;
        server.SetResponse(kVersionPath, never);
    } else {
        // Some systems complete every connection to a listening port. The stalled case cannot be
        // produced there, so the test is skipped.
        if (!stalled.IsStalled())
            GTEST_SKIP() << "this system completes every connection to a listening port";
        settings.server = stalled.Address();
    }
    // An installer is present beforehand, so the test can check that it is removed as in the
    // no-update case.
    ASSERT_TRUE(WriteFile(Installer(), kStandIn));

    QElapsedTimer elapsed;
    elapsed.start();
    RunLauncher();
    EXPECT_EQ(WaitForStart(MainProgram()), ProgramFolder());
    // The whole start, including the main program's first record, must take less than 6 seconds.
    EXPECT_LT(elapsed.elapsed(), 6000);

    EXPECT_FALSE(QFileInfo::exists(Installer())) << "as for no update";
    EXPECT_TRUE(CheckStartFile());
    if (GetParam() == Unanswering::Silent) {
        // A single version request shows the launcher does not retry a silent server.
        EXPECT_EQ(server.RequestCount(kVersionPath), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(StartWindows, UnansweringServerTest,
                         ::testing::Values(Unanswering::Silent, Unanswering::Stalled),
                         [](const ::testing::TestParamInfo<Unanswering> &info) {
                             // gtest test names allow only letters, digits and underscores, so
                             // each value gets a fixed name.
                             return info.param == Unanswering::Silent ? "Silent" : "ConnectionNeverCompletes";
                         });

TEST_F(StartWindowsTest, WithoutTheMainProgramOnlyTheRedMessageAndThenClosing)
{
    for (const bool byCloseBox : {true, false}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Zamknij");
        // Each pass restores the same start: no main program, an executable installer and an
        // update on offer.
        QFile::remove(MainProgram());
        InstallStandIn(Installer());
        ServeUpdate("1;0;35;");

        TStartMainForm form(settings);
        form.show();
        auto *label = form.findChild<QLabel *>(QStringLiteral("StartMainCloseLabel"));
        auto *image = form.findChild<QLabel *>(QStringLiteral("StartMainCloseImage"));
        ASSERT_TRUE(label && image);
        // The close caption becoming visible marks the error state. The wait lasts up to 10
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([label] { return label->isVisible(); }, 10000));

        const auto *info = form.findChild<QLabel *>(QStringLiteral("StartMainInfoLabel"));
        EXPECT_EQ(info->text(), kMissingText);
        // In the error state the text turns red, and both close controls are enabled, show a
        // pointing cursor and use the colour picture.
        EXPECT_EQ(Active(info, QPalette::WindowText), kRed);
        EXPECT_TRUE(label->isEnabled());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(image->isVisible());
        EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(SamePicture(image, "CancelColor"));
        EXPECT_TRUE(form.AllowClose);

        // The window stays until the user closes it; nothing else happens meanwhile.
        QTest::qWait(300);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(QFileInfo::exists(StartFilePath()));
        // No request reaches the server, so the missing main program is found before any network
        // work. No start file is written and the installer is not run.
        EXPECT_TRUE(server.Requests().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(StartRecord(Installer())));

        if (byCloseBox)
            ClickCloseBox(form);
        else
            ClickChild(form, QStringLiteral("StartMainCloseLabel"));
        // Once AllowClose is set, either the close box or the Zamknij caption closes the window.
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(StartWindowsTest, CloseBoxIsRefusedWhileTheSequenceRuns)
{
    // With a 500 ms opening pause and a version answer delayed by another 500 ms, the sequence is
    // busy from about 0 to 1000 ms.
    settings.startWaitMs = 500;
    ServeUpdate("1;0;34;");
    TestHttpServer::Response slow;
    slow.body = "1;0;34;";
    slow.delayMs = 500;
    // This replaces the version answer set by ServeUpdate with the same text, delivered 500 ms
    // late.
    server.SetResponse(kVersionPath, slow);

    launcher = std::make_unique<TStartMainForm>(settings);
    std::vector<bool> visibleAfterClick;
    // Before the start timer, during the first wait, and while the version text is on its way.
    for (const int atMs : {50, 300, 800}) {
        // Using the launcher as the timer's context drops any pending click if the launcher is
        // destroyed first.
        QTimer::singleShot(atMs, launcher.get(), [this, &visibleAfterClick] {
            ClickCloseBox(*launcher);
            visibleAfterClick.push_back(launcher->isVisible());
        });
    }
    launcher->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !launcher->isVisible(); }, 15000));

    // Every refused click left the window open. It closed only at the end of the sequence, after
    // starting the main program.
    EXPECT_EQ(visibleAfterClick, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(WaitForStart(MainProgram()), ProgramFolder()) << "the sequence ran to its end";
}

} // namespace
