/*
 * Checks that UnscrambleInstaller turns a package made of a 256-byte key followed by a payload
 * into an installer file, and that WriteStartFile writes a start file that CheckStartFile accepts.
 * The tests expect installer byte i XOR key byte (i + 1) mod 256 to give payload byte i, across
 * chunk boundaries and for every package size. They also expect failures to be reported. Each test
 * writes its inputs into the folders of the LauncherFolders fixture, calls the function under test
 * and reads the result back. MakePackage rebuilds a package from key and installer, so one round
 * trip compares every byte at once.
 */
#include "launcher/UpdateFiles.h"

#include "core/ProgramState.h"
#include "core/TextCoding.h"
#include "core/UserFiles.h"
#include "tests/launcher/LauncherTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

class UpdateFilesTest : public LauncherFolders
{
protected:
    // Both paths sit in ProgramDir, and the installer name is the package name without its last
    // suffix.
    QString Package() const { return ProgramDir + QStringLiteral("instaluj.rv3381.new"); }
    QString Installer() const { return ProgramDir + QStringLiteral("instaluj.rv3381"); }
};

TEST_F(UpdateFilesTest, ZeroKeyBlockGivesThePayload)
{
    const QByteArray payload = PatternBytes(1000, 3);
    ASSERT_TRUE(WriteFile(Package(), QByteArray(256, '\0') + payload));
    EXPECT_TRUE(UnscrambleInstaller(Package(), Installer()));
    EXPECT_EQ(ReadFile(Installer()), payload);
}

TEST_F(UpdateFilesTest, TheCounterRunsOnAcrossChunks)
{
    // 70000 payload bytes: one chunk of 65536 and one of 4464. Payload byte 65536 has counter 65537 and meets K[1].
    const QByteArray key = PatternBytes(256, 5);
    const QByteArray payload = PatternBytes(70000, 6);
    ASSERT_TRUE(WriteFile(Package(), key + payload));
    ASSERT_TRUE(UnscrambleInstaller(Package(), Installer()));

    const QByteArray installer = ReadFile(Installer());
    ASSERT_EQ(installer.size(), 70000);
    // Payload byte i meets key byte (i + 1) mod 256: byte 65536 has counter 65537, and 65537 mod
    // 256 = 1.
    EXPECT_EQ(static_cast<char>(installer[65536] ^ key[1]), payload[65536]);
    // Byte 65535, the last of the first chunk, has counter 65536, which wraps to key[0].
    EXPECT_EQ(static_cast<char>(installer[65535] ^ key[0]), payload[65535]);
    // The very first byte already uses key[1], so the counter starts at 1, not at 0.
    EXPECT_EQ(static_cast<char>(installer[0] ^ key[1]), payload[0]);
    // Applying the same key to the installer must give back the original package, byte for byte.
    EXPECT_EQ(MakePackage(key, installer), key + payload) << "every byte as if there were no chunks";
}

TEST_F(UpdateFilesTest, PackageSizes)
{
    struct Case
    {
        qsizetype packageSize;
        bool installerExists;
        qsizetype installerSize;
    };
    // Each case gives the package size, whether an installer file should appear, and its size. An
    // empty package creates no file, while 1 to 256 bytes hold at most the key and give an empty
    // installer. 257 bytes give one payload byte, and 256 + 65536 + 1 puts one byte past a full
    // 65536-byte chunk; every case still returns true.
    const Case cases[] = {
        {0, false, 0}, {1, true, 0}, {255, true, 0}, {256, true, 0}, {257, true, 1}, {256 + 65536 + 1, true, 65537},
    };
    for (const Case &c : cases) {
        // Removing the previous installer first lets the existence check see only what this case
        // created.
        QFile::remove(Installer());
        const QByteArray package = PatternBytes(c.packageSize, 9);
        ASSERT_TRUE(WriteFile(Package(), package));
        EXPECT_TRUE(UnscrambleInstaller(Package(), Installer())) << c.packageSize;
        EXPECT_EQ(QFileInfo::exists(Installer()), c.installerExists) << c.packageSize;
        const QByteArray installer = ReadFile(Installer());
        EXPECT_EQ(installer.size(), c.installerSize) << c.packageSize;
        // The round trip needs a full key and at least one payload byte, so shorter packages skip
        // it.
        if (c.packageSize > 256) {
            EXPECT_EQ(MakePackage(package.left(256), installer), package) << c.packageSize;
        }
    }
}

TEST_F(UpdateFilesTest, AnOlderInstallerIsReplacedWhole)
{
    ASSERT_TRUE(WriteFile(Installer(), QByteArray(5000, 'x')));
    // The old installer is longer than the new payload, so getting exactly "new" back shows the
    // file is cut to size, not overwritten in place.
    ASSERT_TRUE(WriteFile(Package(), QByteArray(256, '\0') + "new"));
    EXPECT_TRUE(UnscrambleInstaller(Package(), Installer()));
    EXPECT_EQ(ReadFile(Installer()), "new");
}

TEST_F(UpdateFilesTest, FailuresCreateNothingOrReportFalse)
{
    // A missing package, or a folder in its place: false, no installer.
    EXPECT_FALSE(UnscrambleInstaller(Package(), Installer()));
    EXPECT_FALSE(QFileInfo::exists(Installer()));
    // A folder at the package path must fail just like a missing file.
    ASSERT_TRUE(QDir().mkpath(Package()));
    EXPECT_FALSE(UnscrambleInstaller(Package(), Installer()));
    EXPECT_FALSE(QFileInfo::exists(Installer()));
    // Removed again so the next part can write a regular package file at that path.
    ASSERT_TRUE(QDir(Package()).removeRecursively());

    // An installer that cannot be created: below a regular file, or a folder in its place.
    ASSERT_TRUE(WriteFile(Package(), QByteArray(300, 'p')));
    ASSERT_TRUE(WriteFile(ProgramDir + QStringLiteral("plain"), "file"));
    // The installer's parent is a regular file, so nothing can be created below it.
    EXPECT_FALSE(UnscrambleInstaller(Package(), ProgramDir + QStringLiteral("plain/instaluj.rv3381")));
    // A folder at the installer path cannot be replaced by the file.
    ASSERT_TRUE(QDir().mkpath(Installer()));
    EXPECT_FALSE(UnscrambleInstaller(Package(), Installer()));
}

TEST_F(UpdateFilesTest, TheStartFilePassesTheMainProgramsCheck)
{
    // An older start file with other content is overwritten.
    ASSERT_TRUE(WriteFile(StartFilePath(), "<body>\r\n</body>\r\n"));
    // Writing over the older file must replace its content entirely.
    ASSERT_TRUE(WriteStartFile());
    EXPECT_TRUE(CheckStartFile());

    // The start file is UTF-8 XML with CRLF line ends and one parameter element, indented by two
    // spaces, that holds the encoded handshake text.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <parameter>" +
                                EncodeText(StartFileHandshake()).toUtf8() + "</parameter>\r\n</body>\r\n";
    EXPECT_EQ(ReadFile(StartFilePath()), expected);
    EXPECT_EQ(StartFileHandshake().size(), 117);
}

TEST_F(UpdateFilesTest, AStartFileWrittenOverAPlantedLinkLeavesItsTargetAlone)
{
    const QString target = configFolder.filePath(QStringLiteral("elsewhere.txt"));
    ASSERT_TRUE(WriteFile(target, "keep"));
    // A symbolic link planted at the start file path points at a file the writer must leave
    // untouched.
    ASSERT_TRUE(QFile::link(target, StartFilePath()));
    ASSERT_TRUE(WriteStartFile());
    EXPECT_EQ(ReadFile(target), QByteArray("keep"));
    // The link itself gives way to a regular file.
    EXPECT_FALSE(QFileInfo(StartFilePath()).isSymLink());
    EXPECT_TRUE(CheckStartFile());
}

TEST_F(UpdateFilesTest, AStartFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(WriteFile(configFolder.filePath(QStringLiteral("plain")), "file"));
    // The config folder now lies below a regular file, so neither writing nor checking can
    // succeed.
    ConfigDir = configFolder.filePath(QStringLiteral("plain/zavo/"));
    EXPECT_FALSE(WriteStartFile());
    EXPECT_FALSE(CheckStartFile());
}

} // namespace
