/*
 * Checks the user file layer: creating and detecting the administrator account, scans that pass
 * over ordinary, damaged and non-XML files, the tab-separated record format, the start file check
 * and password hashing. Each test runs in fresh program folders from ProgramFoldersTest. WriteUser
 * stores a record holding any decoded text, so the scans can be fed unusual or broken records.
 */
#include "core/UserFiles.h"

#include "core/PasswordHash.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class UserFilesTest : public ProgramFoldersTest
{
protected:
    // Writes a user file whose data leaf holds the given text, encoded; a null text writes no data leaf.
    QString WriteUser(const QString &id, const QString &decoded)
    {
        QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), id);
        std::vector<RecordLeaf> leaves;
        if (!decoded.isNull())
            leaves.push_back(RecordLeaf::Encoded(QStringLiteral("data"), decoded));
        EXPECT_TRUE(WriteNewRecord(path, QStringLiteral("user"), leaves));
        return path;
    }

    QStringList UserFiles() const { return QDir(UserFolder()).entryList(QDir::Files); }
};

TEST_F(UserFilesTest, CreateAdminAccountStoresAHashNeverThePassword)
{
    ASSERT_FALSE(AdminAccountExists());
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    ASSERT_EQ(UserFiles().size(), 1);
    const QString path = UserFolder() + UserFiles().first();
    EXPECT_TRUE(AdminAccountExists());

    const UserRecord record = UserRecord::Parse(ReadUserData(path));
    EXPECT_TRUE(record.IsAdministrator());
    EXPECT_FALSE(IsLegacyPassword(record.password));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("fuxel"), record.password));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Fuxel"), record.password));
    // The administrator record is only kind "1" and the hash, each ended by a tab, with no names.
    EXPECT_EQ(record.Format(), QStringLiteral("1\t") + record.password + QStringLiteral("\t"));
    // Even the decoded record text holds only the hash and never the plain password.
    EXPECT_FALSE(ReadUserData(path).contains(QStringLiteral("fuxel")));
}

TEST_F(UserFilesTest, AdministratorScanPassesOverOrdinaryAndBrokenFiles)
{
    // u1 is ordinary (kind "0"), x has no data leaf, u2 has kind "2", and the junk file is not
    // XML; none counts as an administrator, and DeleteAdminAccounts returns false because it found
    // none to remove.
    WriteUser(QStringLiteral("u1"), QStringLiteral("0\tJan\tKowalski\tjkow\tx\t\t\t\t\t"));
    WriteUser(QStringLiteral("x"), QString());
    WriteUser(QStringLiteral("u2"), QStringLiteral("2\tsomething\t"));
    QFile junk(UserFolder() + QStringLiteral("zavo.user.junk.xml"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\x00\x01 not xml", 10);
    junk.close();

    EXPECT_FALSE(AdminAccountExists());
    EXPECT_FALSE(DeleteAdminAccounts());
    EXPECT_EQ(UserFiles().size(), 4) << "nothing is deleted";

    // a1 holds a kind-"1" record with a plain-text password; it and the hashed administrator both
    // count, and both are deleted while the four other files stay.
    WriteUser(QStringLiteral("a1"), QStringLiteral("1\tlegacy\t"));
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("secret")));
    EXPECT_TRUE(AdminAccountExists());
    EXPECT_TRUE(DeleteAdminAccounts());
    EXPECT_FALSE(AdminAccountExists());
    EXPECT_EQ(UserFiles().size(), 4) << "both administrator files are gone, the others stay";
}

TEST_F(UserFilesTest, CreateAdminAccountFailsWithoutAUserFolder)
{
    QDir(UserFolder()).removeRecursively();
    // A plain file at DataDir + "user" blocks that path, so CreateAdminAccount cannot write and
    // returns false.
    QFile blocker(DataDir + QStringLiteral("user"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(CreateAdminAccount(QStringLiteral("fuxel")));
}

TEST_F(UserFilesTest, UserRecordRoundTripsAndToleratesShortRecords)
{
    UserRecord user;
    user.kind = QStringLiteral("0");
    user.firstName = QStringLiteral("Anna");
    user.surname = QStringLiteral("Nowak");
    user.identifier = QStringLiteral("anowak");
    user.password = QStringLiteral("pw");
    user.notes = QStringLiteral("Uwagi");
    user.rights = {1300, 1301};
    const QString text = user.Format();
    // The fields run: kind, first name, surname, identifier, password, three empty fields, notes,
    // then the rights text; each field ends with a tab.
    EXPECT_EQ(text, QStringLiteral("0\tAnna\tNowak\tanowak\tpw\t\t\t\tUwagi\t\t1300\t1301\t"));
    EXPECT_EQ(UserRecord::Parse(text).Format(), text);
    EXPECT_EQ(UserRecord::Parse(text).RightsText(), QStringLiteral("\t1300\t1301\t"));

    user.rights.clear();
    EXPECT_EQ(user.Format(), QStringLiteral("0\tAnna\tNowak\tanowak\tpw\t\t\t\tUwagi\t"));

    // Parse fills the fields that are present and leaves the rest empty, so a record cut short
    // after the first name still parses; empty input gives an empty kind.
    const UserRecord shortRecord = UserRecord::Parse(QStringLiteral("0\tJan"));
    EXPECT_EQ(shortRecord.firstName, QStringLiteral("Jan"));
    EXPECT_TRUE(shortRecord.identifier.isEmpty());
    EXPECT_TRUE(shortRecord.password.isEmpty());
    EXPECT_TRUE(UserRecord::Parse(QString()).kind.isEmpty());
}

TEST_F(UserFilesTest, StartFileCheck)
{
    const QString handshake = StartFileHandshake();
    // CheckStartFile compares the start file with this handshake; the cases below show that a
    // missing file, a changed symbol, a dropped character, a missing XML declaration or a folder
    // at the path all fail.
    ASSERT_EQ(handshake.size(), 117);

    EXPECT_FALSE(CheckStartFile()) << "missing";

    WriteStartFileWith(EncodeText(handshake));
    EXPECT_TRUE(CheckStartFile());

    const QString encoded = EncodeText(handshake);
    QString tampered = encoded;
    // Swaps in 'Q', or '7' if the symbol already is 'Q', so the content really differs.
    tampered[10] = tampered[10] == QLatin1Char('Q') ? QLatin1Char('7') : QLatin1Char('Q');
    WriteStartFileWith(tampered);
    EXPECT_FALSE(CheckStartFile()) << "one symbol changed";

    WriteStartFileWith(EncodeText(handshake.chopped(1)));
    EXPECT_FALSE(CheckStartFile()) << "one character missing";

    QFile::remove(StartFilePath());
    QFile invalid(StartFilePath());
    ASSERT_TRUE(invalid.open(QIODevice::WriteOnly));
    // This is the valid encoded content without the XML declaration line, and the check rejects
    // it.
    invalid.write("<body>\r\n<parameter>" + encoded.toLatin1() + "</parameter>\r\n</body>\r\n");
    invalid.close();
    EXPECT_FALSE(CheckStartFile()) << "no declaration";

    QFile::remove(StartFilePath());
    ASSERT_TRUE(QDir().mkdir(StartFilePath()));
    EXPECT_FALSE(CheckStartFile()) << "a folder of that name";
}

TEST(PasswordHashTest, VerifiesHashesAndLegacyPasswords)
{
    const QString hash = HashPassword(QStringLiteral("Tajne!1"));
    // Each hash uses a fresh salt, so hashing the same password twice gives different strings.
    EXPECT_NE(hash, HashPassword(QStringLiteral("Tajne!1"))) << "salted";
    EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$")));

    const struct
    {
        const char *typed;
        QString stored;
        bool match;
    } cases[] = {
        {"Tajne!1", hash, true},
        {"tajne!1", hash, false},
        {"", hash, false},
        {"fuxel", QStringLiteral("fuxel"), true},
        {"FUXEL", QStringLiteral("fuxel"), false},
        {"", QString(), true},
        {"x", QStringLiteral("pbkdf2-sha256$"), false},
        {"x", QStringLiteral("pbkdf2-sha256$abc$AAAA$AAAA"), false},
        {"x", QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA"), false},
        {"Tajne!1", hash.chopped(4), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VerifyPassword(QString::fromUtf8(c.typed), c.stored), c.match)
            << c.typed << " vs " << c.stored.toStdString();
}

} // namespace
