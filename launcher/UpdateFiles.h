#pragma once

// The launcher's two file operations: the start file that vouches for the next start of the main program, and the
// unscrambling of a downloaded installer package.

#include <QString>

// Writes ConfigDir + "start.zavo.xml" holding the encoded handshake text, replacing an older one (or anything else
// of that name but a folder). False at the first step that fails, with the old one left as it was.
bool WriteStartFile();

// The package is a 256-byte key block followed by the payload; payload byte i becomes byte i XOR K[(i + 1) mod 256]
// of the installer. Works in 64 KiB chunks so the installer is never held in memory whole. An empty package gives
// true and writes nothing; one of 256 bytes or fewer an empty installer. False when the package cannot be opened
// or on any read or write error; what was written of the installer until then stays on disk.
bool UnscrambleInstaller(const QString &package, const QString &installer);
