#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace Platform
{

// The per-user folder for application data: XDG_CONFIG_HOME, else ~/.config; always ends with "/".
QString UserAppDataFolder();

// A new globally unique identifier as 32 lower-case hexadecimal digits.
QString NewGuidHex();

// The whole content of a file in as few system calls as it takes; false, data empty, when it cannot be opened or
// read (a folder cannot be read).
bool ReadWholeFile(const QString &path, QByteArray &data);

struct FolderEntry
{
    QString name;
    bool isFile; // a regular file, links followed
};

// Every entry of a folder, hidden ones included, "." and ".." left out, in the order the file system gives them;
// false when the folder cannot be read. The types come with the listing, so no entry is queried on its own.
bool ListFolder(const QString &folder, std::vector<FolderEntry> &entries);

// Milliseconds since an arbitrary start, wrapping at 32 bits like the system tick count.
quint32 TickCount();

} // namespace Platform
