/*
 * Hashes and checks passwords with OpenSSL's PBKDF2-HMAC-SHA256. HashPassword draws a random salt,
 * runs Derive and packs prefix, iterations, salt and hash into one "$"-joined string.
 * VerifyPassword takes the iterations and salt from that string, so hashes stored under a
 * different kIterations still verify, and compares in constant time.
 */
#include "core/PasswordHash.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace
{

const QLatin1String kPrefix("pbkdf2-sha256");
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray Derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(kHashBytes, Qt::Uninitialized);
    const int ok =
        PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char *>(hash.data()));
    // An empty result on failure never matches, because VerifyPassword requires exactly
    // kHashBytes.
    return ok == 1 ? hash : QByteArray();
}

} // namespace

QString HashPassword(const QString &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Drawn from the operating system's random source, so each hash gets a fresh salt.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = Derive(password, salt, kIterations);
    // Gives "pbkdf2-sha256$120000$" plus 24 base64 characters of salt and 44 of hash; base64 has
    // no "$", so the split finds four parts.
    return QStringList{kPrefix, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(QLatin1Char('$'));
}

bool IsLegacyPassword(const QString &stored)
{
    return !stored.startsWith(kPrefix + QLatin1Char('$'));
}

bool VerifyPassword(const QString &typed, const QString &stored)
{
    if (IsLegacyPassword(stored))
        return typed == stored;

    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The upper bound caps the work a stored value can demand.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray actual = Derive(typed, salt, iterations);
    // CRYPTO_memcmp reads kHashBytes from each side, so both sizes are checked first, and it takes
    // the same time wherever bytes differ.
    return expected.size() == kHashBytes && actual.size() == kHashBytes &&
           CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}
