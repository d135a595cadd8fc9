#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <limits>
#include <vector>

namespace Platform
{

// The per-user folder for application data: XDG_CONFIG_HOME, else ~/.config; always ends with "/".
QString UserAppDataFolder();

// A new globally unique identifier as 32 lower-case hexadecimal digits.
QString NewGuidHex();

// The whole content of a file in as few system calls as it takes; false, data empty, when it cannot be opened or
// read (a folder cannot be read). A file larger than maxBytes is refused unread: false, and tooLarge set when
// given, so a caller can tell the refusal from an I/O error worth trying again.
[[nodiscard]] bool ReadWholeFile(const QString &path, QByteArray &data,
                                 qint64 maxBytes = std::numeric_limits<qint64>::max(), bool *tooLarge = nullptr);

// Writes data to a new temporary file in the folder of path, flushes it to disk when flushToDisk is set, and renames
// it over path. A reader sees the old file or the new one, never a part; a failed write removes the temporary file
// and leaves path as it was. A link standing under the name is replaced, never written through. An existing
// regular file's permission bits carry over. With flushToDisk the folder is synced after the rename too; when that
// sync fails the result is false although the new content is already in place.
[[nodiscard]] bool WriteFileAtomically(const QString &path, const QByteArray &data, bool flushToDisk);

// Makes everything written into the file systems that hold these folders durable: one sync per file system, for
// writes made without a flush each. False when a folder cannot be opened or a sync fails.
[[nodiscard]] bool SyncFileSystems(const QStringList &folders);

struct FolderEntry
{
    QString name;
    bool isFile; // a regular file, links followed
};

// Every entry of a folder, hidden ones included, "." and ".." left out, in the order the file system gives them;
// false when the folder cannot be read. The types come with the listing, so no entry is queried on its own.
[[nodiscard]] bool ListFolder(const QString &folder, std::vector<FolderEntry> &entries);

// Milliseconds since an arbitrary start, wrapping at 32 bits like the system tick count.
quint32 TickCount();

} // namespace Platform
