#pragma once

// Shared set-up of the shell's GUI tests: the main window's folders inside the test's own folders, a start file
// as the launcher writes it, and user files.

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/UserFiles.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "shell/TarvolimiaMainCode.h"
#include "tests/support/ProgramFolders.h"

#include <QDir>

#include <gtest/gtest.h>

// The folders the test main prepared: ConfigDir is <appData>/zumt/zavo/.
inline MainFormFolders TestFolders()
{
    QString appData = ConfigDir;
    appData.chop(QStringLiteral("zumt/zavo/").size());
    return MainFormFolders{ProgramDir, appData};
}

inline void WriteValidStartFile()
{
    WriteStartFileWith(EncodeText(StartFileHandshake()));
}

// A user file whose data leaf holds record, encoded; returns its id.
inline QString WriteUserFile(const UserRecord &record, const QString &id = NewRecordId())
{
    EXPECT_TRUE(QDir().mkpath(UserFolder()));
    EXPECT_TRUE(WriteNewRecord(RecordFilePath(UserFolder(), QStringLiteral("user"), id), QStringLiteral("user"),
                               {RecordLeaf::Encoded(QStringLiteral("data"), record.Format())}));
    return id;
}

inline UserRecord OrdinaryUser(const QString &identifier, const QString &password, QList<int> rights = {})
{
    UserRecord user;
    user.kind = QStringLiteral("0");
    user.firstName = QStringLiteral("Anna");
    user.surname = QStringLiteral("Nowak");
    user.identifier = identifier;
    user.password = password;
    user.rights = rights;
    return user;
}
