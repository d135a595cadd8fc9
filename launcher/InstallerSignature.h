#pragma once

// The check that a downloaded installer comes from the maker: an Ed25519 signature (64 raw bytes) over the
// unscrambled installer, verified with the update public key. Nothing is started without it.

#include <QByteArray>
#include <QString>

// The update public key as 32 raw bytes: ZAVO_UPDATE_PUBKEY when set, else the key built into the launcher (both
// 64 hexadecimal digits). Empty when neither holds a well-formed key.
QByteArray UpdatePublicKey();

// 64 hexadecimal digits as 32 raw bytes; empty for anything else.
QByteArray PublicKeyFromHex(const QString &hex);

// True only when the signature is a valid Ed25519 signature by the key over the file's whole content.
bool VerifyInstallerSignature(const QString &installer, const QByteArray &signature, const QByteArray &publicKey);
