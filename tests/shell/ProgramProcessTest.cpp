// Starts the built program.zavo as a person's launcher would: a fresh program folder (no data tree yet), a fresh
// configuration folder with a valid start file, no display. A program that accepted its start waits in the login
// dialog.

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/UserFiles.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "tests/support/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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

} // namespace
