#include "platform/ui/PageOpening.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QUrl>

#include "tests/support/QtPrinters.h"
#include "tests/support/StubProgram.h"

#include <gtest/gtest.h>

#include <csignal>

namespace
{

// Running, as opposed to gone or ended and not yet reaped.
bool IsRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd >= 0 && line.size() > nameEnd + 2 && line.at(nameEnd + 2) != 'Z';
}

const QUrl kPage = QUrl(QStringLiteral("https://example.com/programy/help.html"));

// How xdg-open ends, and whether the page counts as shown. It ends at once with 3 or 4 when no program can show the
// page (no browser), and with 2 when a local page is missing.
struct LauncherCase
{
    const char *name;
    const char *script;
    bool opened;
};

class PageOpeningTest : public ::testing::TestWithParam<LauncherCase>
{
};

TEST_P(PageOpeningTest, TheLaunchersExitStatusDecides)
{
    const LauncherCase &c = GetParam();
    StubProgram launcher(QStringLiteral("xdg-open"), c.script);
    ASSERT_TRUE(launcher.IsReady());
    EXPECT_EQ(Platform::OpenPage(kPage), c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, PageOpeningTest,
    ::testing::Values(LauncherCase{"NoMethodAvailable",
                                   "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false},
                      LauncherCase{"NoMethodAfterSearching", "sleep 0.5; exit 3", false},
                      LauncherCase{"ActionFailed", "exit 4", false}, LauncherCase{"FileMissing", "exit 2", false},
                      LauncherCase{"Crashed", "kill -SEGV $$", false},
                      LauncherCase{"HandedToTheDesktop", "exit 0", true}),
    [](const ::testing::TestParamInfo<LauncherCase> &info) { return std::string(info.param.name); });

// In its generic mode xdg-open runs the browser in the foreground: one still running after a moment is showing the
// page, and it goes on running when OpenPage has returned and the program has tidied up.
TEST(PageOpeningLauncherTest, ALauncherStillRunningIsShowingThePageAndIsLeftRunning)
{
    StubProgram launcher(QStringLiteral("xdg-open"),
                         "echo $$ > \"$(dirname \"$0\")/pid.tmp\" && mv \"$(dirname \"$0\")/pid.tmp\" "
                         "\"$(dirname \"$0\")/pid\"\nexec sleep 30");
    ASSERT_TRUE(launcher.IsReady());

    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(Platform::OpenPage(kPage));
    // The launcher is watched only briefly; the bound only keeps a wait for its end from passing.
    EXPECT_LT(elapsed.elapsed(), 10000);

    const qint64 pid = WaitForFile(launcher.FilePath(QStringLiteral("pid"))).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(IsRunning(pid));
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(IsRunning(pid));

    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QDeadlineTimer deadline(10000);
    while (IsRunning(pid) && !deadline.hasExpired())
        QTest::qWait(10);
}

// The page goes to xdg-open as one argument, whatever it holds, with no shell in between.
TEST(PageOpeningLauncherTest, ThePageIsTheLaunchersOnlyArgument)
{
    StubProgram launcher(QStringLiteral("xdg-open"), "printf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\" && "
                                                     "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"");
    ASSERT_TRUE(launcher.IsReady());
    const QString args = launcher.FilePath(QStringLiteral("args"));
    for (const QUrl &page : {QUrl::fromLocalFile(QStringLiteral("/opt/Karty stanowisk/help/pomoc ż.html")),
                             QUrl(QStringLiteral("http://127.0.0.1:8080/programy/help.html?a=1&b=$(id) 2;x"))}) {
        SCOPED_TRACE(page.toString().toStdString());
        QFile::remove(args);
        EXPECT_TRUE(Platform::OpenPage(page));
        EXPECT_EQ(WaitForFile(args), "1\n" + page.toEncoded() + '\n');
    }
}

} // namespace
