#pragma once

// Starting other programs the way a desktop shell does: detached, so they outlive the program that started them.

#include <QString>

namespace Platform
{

// Starts the program at path, without arguments, in the given working folder. True when it was started; the
// caller does not wait for it.
[[nodiscard]] bool StartProgram(const QString &path, const QString &workingFolder);

} // namespace Platform
