#pragma once

// Non-visual tests' own program folder (ProgramDir = DataDir, with the data folder tree made) and per-user folder
// (ConfigDir), in a temporary folder; program-wide state is reset before and after each test. GUI tests get the
// same from their test main.

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/RecordWrite.h"
#include "core/UserFiles.h"
#include "core/XmlStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ProgramFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetProgramState();
        ProgramDir = DataDir = dir.filePath(QStringLiteral("program/"));
        ConfigDir = ConfigDirIn(dir.filePath(QStringLiteral("config/")));
        CreateDataFolderTree();
        ASSERT_TRUE(QDir().mkpath(ConfigDir));
    }
    void TearDown() override { ResetProgramState(); }

    QTemporaryDir dir;
};

// The start file laid out as the launcher writes it, holding parameter (the launcher's is the encoded handshake).
inline void WriteStartFileWith(const QString &parameter)
{
    ASSERT_TRUE(QDir().mkpath(ConfigDir));
    ASSERT_TRUE(
        WriteNewRecord(StartFilePath(), QString(), {RecordLeaf::Plain(QStringLiteral("parameter"), parameter)}));
}
