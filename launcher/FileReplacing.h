#pragma once

// Writing the launcher's files (the start file, the package, the installer) by replacing: the content goes into a
// new file beside its final name and is renamed over that name only when complete. A rename replaces whatever the
// name holds, a symbolic link itself included, so nothing planted under the name is ever written through.

#include <QByteArray>
#include <QString>

// A new, empty file of the owner's only, beside path, made where no file or link of its name was; its path, or
// empty when none could be made.
QString NewFileBeside(const QString &path);

// Renames from to to, replacing a file or link that to names. False when to is a folder or the rename fails.
bool ReplaceFile(const QString &from, const QString &to);

// Writes data into a new file beside path, flushes it to the disk and renames it over path. On failure path is
// left as it was and the new file is gone.
bool WriteFileReplacing(const QString &path, const QByteArray &data);
