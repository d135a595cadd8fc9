/*
 * Implements the helpers the launcher tests share: an Ed25519 key held as an OpenSSL EVP_PKEY, the
 * package builder that scrambles an installer behind its key block, a repeatable byte generator,
 * whole-file write and read, and the fixture that points the program state at two temporary
 * folders.
 */
#include "tests/launcher/LauncherTestSupport.h"

#include "core/ProgramState.h"

#include <QFile>

#include <openssl/evp.h>

// If key generation fails, key_ stays null, and PublicKey and Sign then return empty arrays.
TestSigningKey::TestSigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}

TestSigningKey::~TestSigningKey()
{
    EVP_PKEY_free(key_);
}

QByteArray TestSigningKey::PublicKey() const
{
    // size goes in as the buffer length and comes back as the number of bytes written; any failure
    // gives an empty array.
    QByteArray key(32, '\0');
    size_t size = static_cast<size_t>(key.size());
    if (!key_ || EVP_PKEY_get_raw_public_key(key_, reinterpret_cast<uchar *>(key.data()), &size) != 1)
        return {};
    return key;
}

QString TestSigningKey::PublicKeyHex() const
{
    return QString::fromLatin1(PublicKey().toHex());
}

QByteArray TestSigningKey::Sign(const QByteArray &message) const
{
    QByteArray signature(64, '\0');
    size_t size = static_cast<size_t>(signature.size());
    // Ed25519 signs the message itself, so no digest is named and the one-shot EVP_DigestSign is
    // used. The context is freed on every path, and any failed step yields an empty array.
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    const bool signedOk =
        context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_) == 1 &&
        EVP_DigestSign(context, reinterpret_cast<uchar *>(signature.data()), &size,
                       reinterpret_cast<const uchar *>(message.constData()), static_cast<size_t>(message.size())) == 1;
    EVP_MD_CTX_free(context);
    return signedOk ? signature : QByteArray();
}

QByteArray MakePackage(const QByteArray &keyBlock, const QByteArray &installer)
{
    QByteArray package = keyBlock;
    package.reserve(keyBlock.size() + installer.size());
    // keyBlock must hold at least 256 bytes. For example, installer byte 0 is XORed with K[1],
    // byte 255 with K[0], and byte 256 with K[1] again.
    for (qsizetype i = 0; i < installer.size(); ++i)
        package.append(static_cast<char>(installer[i] ^ keyBlock[(i + 1) % 256]));
    return package;
}

QByteArray PatternBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    // The seed is mixed once. Each byte is then the top byte of a 32-bit linear congruential step,
    // so the same seed always gives the same bytes and different seeds give different contents.
    quint32 state = seed * 2654435761u + 1u;
    for (char &byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Any old content is truncated; the result is true only when every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void LauncherFolders::SetUp()
{
    // The program state is reset before the folders are set. Each folder ends in '/' because
    // callers append file names directly.
    ASSERT_TRUE(programFolder.isValid() && configFolder.isValid());
    ResetProgramState();
    ProgramDir = programFolder.path() + QLatin1Char('/');
    DataDir = ProgramDir;
    ConfigDir = configFolder.path() + QLatin1Char('/');
}

void LauncherFolders::TearDown()
{
    // Reset again so that no later test keeps folders that are removed together with this fixture.
    ResetProgramState();
}
