#pragma once

// Reading the update server's version text and comparing it with this release. Pure functions, so every case is
// tested without a network.

#include "launcher/StartTypeCode.h"

#include <QString>

// Three decimal integers, each followed by ";" (the last one too); anything after the third ";" is ignored.
// False for an empty text, a missing ";" or a field that is not a 32-bit integer.
bool ReadVersionText(const QString &text, ProgramVersion &version);

// NoUpdate for an unreadable text or a version of major 1 that is not newer than BuiltInVersion; FreeUpdate for a
// newer one of major 1; PaidUpdate for any other major.
UpdateState UpdateStateFor(const QString &versionText);
