#pragma once

// Writing the installer by replacing: it is unscrambled into a new file beside its final name and renamed over that
// name only once it is complete and verified. A rename replaces whatever the
// name holds, a symbolic link itself included, so nothing planted under the name is ever written through.

#include <QString>

// A new, empty file of the owner's only, beside path, made where no file or link of its name was; its path, or
// empty when none could be made.
QString NewFileBeside(const QString &path);

// Renames from to to, replacing a file or link that to names. False when to is a folder or the rename fails.
bool ReplaceFile(const QString &from, const QString &to);
