/*
 * Tests Platform::StartProgram, which starts a program detached in a given working folder and
 * returns whether it started. A shell script records its working folder in a file, which the test
 * reads back through WaitForFile and compares with the folder it passed. A missing program must
 * give false.
 */
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"
#include "tests/support/StubProgram.h"

#include <gtest/gtest.h>

namespace
{

TEST(ShellTest, StartProgramRunsItDetachedInTheWorkingFolder)
{
    QTemporaryDir programs;
    QTemporaryDir work;
    ASSERT_TRUE(programs.isValid() && work.isValid());
    const QString program = programs.filePath(QStringLiteral("stand-in"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Renamed into place, so a half-written record is never read.
    script.write("#!/bin/sh\npwd > started.tmp && mv started.tmp started\n");
    script.close();
    // Without the owner's execute bit the script could not be started.
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFile::ExeOwner));

    ASSERT_TRUE(Platform::StartProgram(program, work.path()));
    // Both sides are canonical paths, so two spellings of the same folder, such as one through a
    // link, still compare equal.
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(WaitForFile(work.filePath(QStringLiteral("started")))).trimmed())
                  .canonicalFilePath(),
              QFileInfo(work.path()).canonicalFilePath());
}

TEST(ShellTest, StartProgramFailsForAMissingProgram)
{
    QTemporaryDir work;
    EXPECT_FALSE(Platform::StartProgram(work.filePath(QStringLiteral("missing")), work.path()));
}

} // namespace
