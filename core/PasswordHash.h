#pragma once

// Passwords are kept as salted PBKDF2-HMAC-SHA256 hashes: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64).

#include <QString>

QString HashPassword(const QString &password);

// True when typed matches the stored value. A stored value without the hash prefix is a password written by an
// older version, compared as typed (case-sensitive).
[[nodiscard]] bool VerifyPassword(const QString &typed, const QString &stored);

// True when the stored value is a legacy plain password that the next save should hash.
[[nodiscard]] bool IsLegacyPassword(const QString &stored);
