#pragma once

#include <QString>
#include <QtGlobal>

namespace Platform
{

// The per-user folder for application data: XDG_CONFIG_HOME, else ~/.config; always ends with "/".
QString UserAppDataFolder();

// A new globally unique identifier as 32 lower-case hexadecimal digits.
QString NewGuidHex();

// Milliseconds since an arbitrary start, wrapping at 32 bits like the system tick count.
quint32 TickCount();

} // namespace Platform
