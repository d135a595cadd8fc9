#pragma once

// Shared set-up of the shell's GUI tests: the main window's folders inside the test's own folders, a start file
// as the launcher writes it, and user files.

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/UserFiles.h"
#include "core/XmlStore.h"
#include "core/ui/TarvolimiaProgressCode.h"
#include "shell/TarvolimiaMainCode.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

inline UserRecord OrdinaryUser(const QString &identifier, const QString &password, const QList<int> &rights = {})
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

// The configuration file read whole.
inline QByteArray ReadConfigFile()
{
    QFile file(ConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A settings dialog's failed save: failedSave(spoil) opens the dialog, lets spoil break the next save, saves and
// checks what the dialog reports.
using FailedSettingsSave = std::function<void(const std::function<void()> &spoil)>;

// The save meets a configuration file that does not parse; the file stays as it was found.
inline void ExpectSaveOverAnInvalidFileFails(const FailedSettingsSave &failedSave)
{
    failedSave([] {
        QFile file(ConfigFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<body>\r\n");
    });
    EXPECT_EQ(ReadConfigFile(), QByteArray("<body>\r\n"));
}

// The save meets a configuration folder that takes no write; the stored file is kept.
inline void ExpectSaveIntoAReadOnlyFolderFails(const FailedSettingsSave &failedSave)
{
    const QByteArray stored = ReadConfigFile();
    std::unique_ptr<ReadOnlyFolder> folder;
    failedSave([&] { folder = std::make_unique<ReadOnlyFolder>(ConfigDir); });
    folder.reset();
    EXPECT_EQ(ReadConfigFile(), stored);
}

// Counts how often a progress window is shown, wherever it comes from, and runs whileShown once, while the first one
// is on screen.
class ProgressWatch : public QObject
{
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    std::function<void()> whileShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TTarvolimiaProgressForm *>(watched)) {
            if (++shown == 1 && whileShown)
                QTimer::singleShot(0, whileShown);
        }
        return false;
    }
};
