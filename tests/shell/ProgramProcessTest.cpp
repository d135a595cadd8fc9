// Starts the built program.zavo as a person's launcher would: a fresh program folder (no data tree yet), a fresh
// configuration folder with a valid start file, no display. A program that accepted its start waits in the login
// dialog.

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/UserFiles.h"
#include "core/XmlStore.h"
#include "tests/support/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

template <typename Condition> bool WaitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

class ProgramProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ResetProgramState();
        ProgramDir = DataDir = temp.filePath(QStringLiteral("program/"));
        ConfigDir = temp.filePath(QStringLiteral("config/zumt/zavo/"));
        ASSERT_TRUE(QDir().mkpath(ProgramDir));
        ASSERT_TRUE(QDir().mkpath(ConfigDir + QStringLiteral("temp")));
        program = ProgramDir + QStringLiteral("program.zavo");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZAVO_PROGRAM_PATH), program));
    }

    void Start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.filePath(QStringLiteral("config")));
        environment.remove(QStringLiteral("ZAVO_ADMIN_PASSWORD"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(ProgramDir);
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Runs program on a virtual X server until a window whose title starts with waitFor is up, and gives the
    // titles of every top-level window then, as the X server holds them for the title bars. Empty without the X
    // tools.
    QStringList TitlesOnAnXServer(const QString &path, const QString &waitFor)
    {
        // Titles are UTF-8 in _NET_WM_NAME; each window's is printed as one line of xprop.
        static const QString script = QStringLiteral(R"(
"$1" & pid=$!
titles() {
    for w in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do xprop -id "$w" _NET_WM_NAME; done
}
i=0
while [ $i -lt 150 ] && ! titles | grep -qF "= \"$2"; do sleep 0.1; i=$((i + 1)); done
titles
kill $pid
)");
        QProcess x;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.filePath(QStringLiteral("config")));
        environment.remove(QStringLiteral("ZAVO_ADMIN_PASSWORD"));
        x.setProcessEnvironment(environment);
        x.setWorkingDirectory(QFileInfo(path).path());
        x.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                             QStringLiteral("sh"), path, waitFor});
        if (!x.waitForFinished(60000))
            x.kill();
        QStringList titles;
        const QString prefix = QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"");
        for (const QString &line : QString::fromUtf8(x.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix) && line.endsWith(QLatin1Char('"')))
                titles << line.mid(prefix.size()).chopped(1);
        }
        return titles;
    }

    QTemporaryDir temp;
    QString program;
    QProcess process;
};

TEST_F(ProgramProcessTest, AValidStartReachesTheLoginDialog)
{
    const QString startFile = StartFilePath();
    WriteStartFileWith(EncodeText(StartFileHandshake()));

    Start();
    // The start file is consumed and the first administrator written; then the program waits for a login, so it
    // keeps running and writes no dictionary yet.
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(startFile) && AdminAccountExists(); }, 15000));
    EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    EXPECT_TRUE(IsFolderEmpty(ProgramDir + QStringLiteral("dict/comp/")));
    EXPECT_TRUE(QFileInfo(ProgramDir + QStringLiteral("dict/task")).isDir()) << "the folder tree was made";
    EXPECT_TRUE(QFileInfo::exists(ConfigDir + QStringLiteral("config.xml")));
}

TEST_F(ProgramProcessTest, WithoutAStartFileNothingIsWritten)
{
    Start();
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(ConfigDir + QStringLiteral("config.xml")); }, 15000));
    // The program stops at its warning; it never gets to the administrator record.
    EXPECT_FALSE(process.waitForFinished(1500));
    EXPECT_TRUE(NoUserFiles());
}

bool HasXTools()
{
    for (const char *tool : {"xvfb-run", "xwininfo", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

// Qt appends an application display name to every title unless none is set; the title bars must show the
// captions alone, which long captions need all the room for.
TEST_F(ProgramProcessTest, TitleBarsShowTheCaptionsAlone)
{
    if (!HasXTools())
        GTEST_SKIP() << "needs xvfb-run, xwininfo and xprop";

    WriteStartFileWith(EncodeText(StartFileHandshake()));
    const QStringList programTitles = TitlesOnAnXServer(program, QStringLiteral("Identyfikacja"));
    EXPECT_TRUE(programTitles.contains(QStringLiteral("Identyfikacja użytkownika")))
        << programTitles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programTitles.contains(QStringLiteral("ZUMT - Brevalon")))
        << programTitles.join(QLatin1Char('|')).toStdString();

    // Alone in its folder, the launcher stays with its message about the missing main program.
    const QString launcher = temp.filePath(QStringLiteral("alone/launcher"));
    ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("alone"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZAVO_LAUNCHER_PATH), launcher));
    const QStringList launcherTitles = TitlesOnAnXServer(launcher, QStringLiteral("Inicjalizator"));
    EXPECT_TRUE(launcherTitles.contains(QStringLiteral("Inicjalizator")))
        << launcherTitles.join(QLatin1Char('|')).toStdString();

    for (const QString &title : programTitles + launcherTitles)
        EXPECT_FALSE(title.contains(QStringLiteral(" — "))) << title.toStdString();
}

} // namespace
