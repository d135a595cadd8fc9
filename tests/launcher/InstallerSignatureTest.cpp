/*
 * Checks VerifyInstallerSignature, which the tests expect to accept a 64-byte Ed25519 signature
 * only when it was made over every byte of the installer file with the private half of the given
 * 32-byte public key. It also checks the two ways a key is obtained: PublicKeyFromHex parsing 64
 * hex digits, and UpdatePublicKey reading the ZAVO_UPDATE_PUBKEY override. Before each test, SetUp
 * makes a fresh key and writes a 100000-byte installer into the fixture's temporary program
 * folder.
 */
#include "launcher/InstallerSignature.h"

#include "core/ProgramState.h"
#include "tests/launcher/LauncherTestSupport.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

class InstallerSignatureTest : public LauncherFolders
{
protected:
    void SetUp() override
    {
        LauncherFolders::SetUp();
        // A failed key generation would give an empty key and make every later rejection
        // meaningless, so the test stops here.
        ASSERT_EQ(key.PublicKey().size(), 32);
        ASSERT_TRUE(WriteFile(installer, content));
    }

    TestSigningKey key;
    QString installer = programFolder.filePath(QStringLiteral("instaluj.rv3381"));
    QByteArray content = PatternBytes(100000, 11);
};

TEST_F(InstallerSignatureTest, AcceptsOnlyTheMakersSignatureOverTheWholeFile)
{
    const QByteArray good = key.Sign(content);
    ASSERT_EQ(good.size(), 64);
    EXPECT_TRUE(VerifyInstallerSignature(installer, good, key.PublicKey()));

    // Each row differs from the accepted case in one thing: the signature, its length, the signing
    // key, the checking key or the signed content.
    QByteArray flipped = good;
    // Flips the lowest bit of byte 10.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    const TestSigningKey other;
    const struct
    {
        const char *name;
        QByteArray signature;
        QByteArray publicKey;
    } rejected[] = {
        {"one bit of the signature changed", flipped, key.PublicKey()},
        {"truncated signature", good.left(63), key.PublicKey()},
        {"signature with a byte more", good + 'x', key.PublicKey()},
        {"no signature", QByteArray(), key.PublicKey()},
        {"another key's signature", other.Sign(content), key.PublicKey()},
        {"checked with another key", good, other.PublicKey()},
        {"no key", good, QByteArray()},
        {"short key", good, key.PublicKey().left(31)},
        {"signature over a shorter file", key.Sign(content.left(content.size() - 1)), key.PublicKey()},
    };
    for (const auto &r : rejected)
        EXPECT_FALSE(VerifyInstallerSignature(installer, r.signature, r.publicKey)) << r.name;
}

TEST_F(InstallerSignatureTest, AChangedOrMissingInstallerFails)
{
    const QByteArray good = key.Sign(content);
    QByteArray changed = content;
    // 99999 is the last of the 100000 bytes, so flipping its top bit shows that the check reaches
    // the end of the file.
    changed[99999] = static_cast<char>(changed[99999] ^ 0x80);
    ASSERT_TRUE(WriteFile(installer, changed));
    EXPECT_FALSE(VerifyInstallerSignature(installer, good, key.PublicKey()));

    EXPECT_FALSE(VerifyInstallerSignature(installer + QStringLiteral(".missing"), good, key.PublicKey()));
    // A folder at the path fails just as a missing file does.
    EXPECT_FALSE(VerifyInstallerSignature(programFolder.path(), good, key.PublicKey())) << "a folder";
}

TEST_F(InstallerSignatureTest, AnEmptyInstallerNeedsItsOwnSignature)
{
    ASSERT_TRUE(WriteFile(installer, QByteArray()));
    EXPECT_TRUE(VerifyInstallerSignature(installer, key.Sign(QByteArray()), key.PublicKey()));
    // A signature over the original content does not fit the file once it is empty.
    EXPECT_FALSE(VerifyInstallerSignature(installer, key.Sign(content), key.PublicKey()));
}

TEST_F(InstallerSignatureTest, PublicKeyFromHex)
{
    // toHex yields 64 lower-case digits. Upper case and surrounding whitespace are accepted, while
    // a wrong length (62 or 66 digits), a non-hex letter, an inner space or U+0663 each give an
    // empty result.
    const QString hex = key.PublicKeyHex();
    EXPECT_EQ(PublicKeyFromHex(hex), key.PublicKey());
    EXPECT_EQ(PublicKeyFromHex(hex.toUpper()), key.PublicKey());
    EXPECT_EQ(PublicKeyFromHex(QStringLiteral("  ") + hex + QStringLiteral("\n")), key.PublicKey());
    const QString rejected[] = {
        QString(),
        hex.left(62),
        hex + QStringLiteral("00"),
        hex.left(63) + QStringLiteral("g"),
        hex.left(62) + QStringLiteral(" 0"),
        // Digits of another script are not hexadecimal.
        hex.left(63) + QChar(0x0663),
    };
    for (const QString &text : rejected)
        EXPECT_TRUE(PublicKeyFromHex(text).isEmpty()) << text.toStdString();
}

TEST_F(InstallerSignatureTest, TheEnvironmentReplacesTheBuiltInKey)
{
    // The variable is saved first and restored after the checks, so later tests see the
    // environment as it was.
    const QByteArray saved = qgetenv("ZAVO_UPDATE_PUBKEY");
    qputenv("ZAVO_UPDATE_PUBKEY", key.PublicKeyHex().toLatin1());
    EXPECT_EQ(UpdatePublicKey(), key.PublicKey());
    // A malformed override gives no key at all, never the built-in one in its place.
    qputenv("ZAVO_UPDATE_PUBKEY", "not a key");
    EXPECT_TRUE(UpdatePublicKey().isEmpty());
    if (saved.isNull())
        qunsetenv("ZAVO_UPDATE_PUBKEY");
    else
        qputenv("ZAVO_UPDATE_PUBKEY", saved);
}

} // namespace
