#pragma once

// What the launcher's tests share: an Ed25519 key pair made at run time, installer packages, small file helpers and
// a fixture with its own ProgramDir and ConfigDir.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

// A fresh key pair for every instance; the private key never leaves memory.
class TestSigningKey
{
public:
    TestSigningKey();
    ~TestSigningKey();

    QByteArray PublicKey() const; // 32 raw bytes
    QString PublicKeyHex() const;
    QByteArray Sign(const QByteArray &message) const; // 64 bytes

private:
    EVP_PKEY *key_ = nullptr;
};

// The package the server sends for an installer: the key block, then each installer byte i XOR K[(i + 1) mod 256].
QByteArray MakePackage(const QByteArray &keyBlock, const QByteArray &installer);

// size bytes that repeat no short pattern.
QByteArray PatternBytes(qsizetype size, quint32 seed);

bool WriteFile(const QString &path, const QByteArray &content);
QByteArray ReadFile(const QString &path);

class LauncherFolders : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir programFolder;
    QTemporaryDir configFolder;
};
