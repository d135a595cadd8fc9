/*
 * Turns the update public key from hexadecimal into 32 raw bytes and uses OpenSSL to check an
 * Ed25519 signature over a whole installer file. UpdatePublicKey prefers the environment variable
 * over the value built into the launcher, and both go through PublicKeyFromHex, which accepts
 * exactly 64 hexadecimal digits and nothing else. VerifyInstallerSignature checks the key and
 * signature sizes, maps the file and hands its bytes to VerifyBytes. VerifyBytes holds the OpenSSL
 * key and context in unique_ptr deleters, so every return path frees them.
 */
#include "launcher/InstallerSignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

#ifndef ZAVO_UPDATE_PUBKEY
#define ZAVO_UPDATE_PUBKEY ""
#endif

namespace
{

// Raw Ed25519 sizes: a 32-byte public key and a 64-byte signature.
constexpr qsizetype kPublicKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};

struct MdCtxFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// One-shot verification: Ed25519 takes no separate digest, so the init passes no message digest
// and the whole message goes to a single EVP_DigestVerify call.
bool VerifyBytes(const uchar *data, qint64 size, const QByteArray &signature, const QByteArray &publicKey)
{
    std::unique_ptr<EVP_PKEY, PkeyFree> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const uchar *>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    // The key is null when OpenSSL rejects the raw bytes, for example a key of the wrong length.
    if (!key || !context)
        return false;
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const uchar *>(signature.constData()),
                            static_cast<size_t>(signature.size()), data, static_cast<size_t>(size)) == 1;
}

} // namespace

QByteArray PublicKeyFromHex(const QString &hex)
{
    const QString trimmed = hex.trimmed();
    // Surrounding whitespace is ignored, but 63 or 65 digits are rejected.
    if (trimmed.size() != 2 * kPublicKeySize)
        return {};
    // QByteArray::fromHex silently skips characters that are not hexadecimal, so each character is
    // checked here first.
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (!(u >= u'0' && u <= u'9') && !(u >= u'a' && u <= u'f') && !(u >= u'A' && u <= u'F'))
            return {};
    }
    return QByteArray::fromHex(trimmed.toLatin1());
}

QByteArray UpdatePublicKey()
{
    const QString fromEnvironment = qEnvironmentVariable("ZAVO_UPDATE_PUBKEY");
    // An environment value that is only whitespace counts as unset.
    return PublicKeyFromHex(fromEnvironment.trimmed().isEmpty() ? QStringLiteral(ZAVO_UPDATE_PUBKEY) : fromEnvironment);
}

bool VerifyInstallerSignature(const QString &installer, const QByteArray &signature, const QByteArray &publicKey)
{
    // Sizes are checked before the file is opened, so a malformed key or signature never touches
    // the file.
    if (publicKey.size() != kPublicKeySize || signature.size() != kSignatureSize)
        return false;
    QFile file(installer);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An empty file is not mapped; verification runs over zero bytes with a valid, non-null
    // pointer.
    if (size == 0) {
        static const uchar nothing = 0;
        return VerifyBytes(&nothing, 0, signature, publicKey);
    }
    // Ed25519 signs the message whole, so the file is mapped rather than copied into memory.
    uchar *data = file.map(0, size);
    if (!data)
        return false;
    const bool valid = VerifyBytes(data, size, signature, publicKey);
    // The mapping is released whatever the verification result.
    file.unmap(data);
    return valid;
}
