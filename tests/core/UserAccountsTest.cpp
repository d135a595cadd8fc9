/*
 * Checks how user accounts are edited and stored: deriving identifiers, recognising the
 * administrator identifier in its variant spellings, building records from typed fields, setting
 * rights, and writing, reading and deleting user files. Typed fields go from a UserEntry through
 * BuildUserRecord, or an existing record through WithRights, into a tab-separated UserRecord; the
 * file functions write it under an id and read it back. The file tests run in the program folders
 * that ProgramFoldersTest prepares. They show that a record carrying the administrator identifier
 * is refused, and how replacing the administrator behaves when a write or a delete fails.
 */
#include "core/UserEditing.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/UserFiles.h"
#include "core/UserRights.h"
#include "core/XmlValidation.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImmutableFile.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

// Returns an ordinary record (kind "0"); the password argument is stored exactly as given, so
// tests pass either a hash or a plain-text legacy password.
UserRecord Ordinary(const QString &password, const QList<int> &rights = {})
{
    UserRecord user;
    user.kind = QStringLiteral("0");
    user.firstName = QStringLiteral("Anna");
    user.surname = QStringLiteral("Nowak");
    user.identifier = QStringLiteral("anowak");
    user.password = password;
    user.notes = QStringLiteral("stara");
    user.rights = rights;
    return user;
}

TEST(UserEditingTest, IdentifierDerivedFromTheNames)
{
    const struct
    {
        const char *firstName;
        const char *surname;
        const char *identifier;
    } cases[] = {
        {"Łucja", "Żółć-Nowak", "lzolcnowak"},
        {"Anna", "---", "a"},
        {"Émile", "Zola", "Ézola"}, // only A-Z and the Polish letters change
        {"7nastka", "Kowal", "7kowal"},
        {"  Jan ", "Kowalski Długi", "jkowalskidlugi"},
        {"", "Nowak", ""}, // the identifier is left as it is
        {"  ", "Nowak", ""},
        {"Żaneta", "", "z"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeriveIdentifier(QString::fromUtf8(c.firstName), QString::fromUtf8(c.surname)),
                  QString::fromUtf8(c.identifier))
            << c.firstName << " " << c.surname;
    }
    // The typing limit of the identifier does not cut a derived one.
    EXPECT_EQ(DeriveIdentifier(QStringLiteral("Jan"), QString(40, QLatin1Char('b'))).size(), 41);
}

TEST(UserEditingTest, AdministratorIdentifierInEveryForm)
{
    // Matching ignores letter case, surrounding spaces, '-' and '.', and reads 'ł' as 'l'; an
    // extra or missing letter at either end is no match.
    for (const char *taken : {"fuxel", "FUXEL", "FuXeL", " fuxel ", "fu-xel", "fuxeł", "Fu.Xel"})
        EXPECT_TRUE(IsAdministratorIdentifier(QString::fromUtf8(taken))) << taken;
    for (const char *free : {"fuxel2", "fuxe", "afuxel", ""})
        EXPECT_FALSE(IsAdministratorIdentifier(QString::fromUtf8(free))) << free;
}

// The record BuildUserRecord builds for an identifier that is not the administrator's.
UserRecord Built(const UserEntry &entry, const UserRecord &stored)
{
    UserRecord record;
    // Refusal is reported through EXPECT_TRUE, so the calling test fails, but whatever record was
    // filled is still returned.
    EXPECT_TRUE(BuildUserRecord(entry, stored, record));
    return record;
}

TEST(UserEditingTest, StoredFieldsCannotShiftTheRecord)
{
    // StoredLineText trims and then turns each tab, CR and LF into a space: "  a\tb \r\nc\t"
    // becomes "a b" followed by three spaces and "c"; StoredFieldText turns only tabs into spaces
    // and keeps the line break.
    EXPECT_EQ(StoredLineText(QStringLiteral("  a\tb \r\nc\t")), QStringLiteral("a b   c"));
    EXPECT_EQ(StoredFieldText(QStringLiteral("x\t9200\r\ny")), QStringLiteral("x 9200\r\ny"));

    UserEntry entry;
    entry.firstName = QStringLiteral("Jan\t");
    entry.surname = QStringLiteral("Ko\twalski");
    entry.identifier = QStringLiteral("jkowalski");
    entry.position = QStringLiteral("a\nb");
    entry.notes = QStringLiteral("x\t9200");
    // A tab left inside a field would split it and shift every later field, so notes "x\t9200"
    // would land in the rights column as right 9200; the reread record has no rights, which shows
    // the tab became a space.
    const UserRecord record = Built(entry, Ordinary(HashPassword(QStringLiteral("pw"))));
    const UserRecord reread = UserRecord::Parse(record.Format());
    EXPECT_TRUE(reread.rights.isEmpty());
    EXPECT_EQ(reread.surname, QStringLiteral("Ko walski"));
    EXPECT_EQ(reread.position, QStringLiteral("a b"));
    EXPECT_EQ(reread.notes, QStringLiteral("x 9200"));
}

TEST(UserEditingTest, BuiltRecordKeepsRightsAndTheStoredPasswordUnlessOneIsTyped)
{
    const QString hash = HashPassword(QStringLiteral("Tajne1"));
    UserEntry entry;
    entry.firstName = QStringLiteral(" Anna ");
    entry.surname = QStringLiteral("Nowak");
    entry.identifier = QStringLiteral("anowak");
    entry.department = QStringLiteral("Kadry");

    // Kind, password and rights come from the stored record, while names and notes come from the
    // entry, so the stored notes "stara" are dropped and the first name is trimmed; rights are
    // kept exactly, even 4242, which WithRights would drop.
    const UserRecord kept = Built(entry, Ordinary(hash, {1300, 4242}));
    EXPECT_EQ(kept.kind, QStringLiteral("0"));
    EXPECT_EQ(kept.firstName, QStringLiteral("Anna"));
    EXPECT_EQ(kept.password, hash);
    EXPECT_EQ(kept.rights, (QList<int>{1300, 4242})) << "the edit dialog keeps rights exactly";
    EXPECT_TRUE(kept.notes.isEmpty());

    // A typed password is trimmed and then hashed, so " Nowe2 " verifies as "Nowe2".
    entry.password = QStringLiteral(" Nowe2 ");
    const UserRecord typed = Built(entry, Ordinary(hash));
    EXPECT_FALSE(IsLegacyPassword(typed.password));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Nowe2"), typed.password));

    entry.password.clear();
    // With no typed password, a stored plain-text legacy password is hashed into the new record,
    // and Format no longer contains it.
    const UserRecord legacy = Built(entry, Ordinary(QStringLiteral("Stare3")));
    EXPECT_FALSE(IsLegacyPassword(legacy.password));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Stare3"), legacy.password));
    EXPECT_FALSE(legacy.Format().contains(QStringLiteral("Stare3")));

    // With neither a typed nor a stored password, the password stays empty.
    EXPECT_TRUE(Built(entry, UserRecord()).password.isEmpty());
}

TEST(UserEditingTest, RightsStoredInListOrderWithoutUnknownCodes)
{
    const QString hash = HashPassword(QStringLiteral("pw"));
    // WithRights replaces the old rights and does not merge them. It keeps only codes found in the
    // rights table, drops duplicates and orders them by the table, so {9200, 4242, 1000, 1000}
    // becomes {1000, 9200}.
    const UserRecord changed = WithRights(Ordinary(hash, {1300}), {9200, 4242, 1000, 1000});
    EXPECT_EQ(changed.rights, (QList<int>{1000, 9200}));
    // RightsText starts with a tab and ends each code with one; it follows the notes' own tab, and
    // with no rights nothing follows.
    EXPECT_TRUE(changed.Format().endsWith(QStringLiteral("stara\t\t1000\t9200\t")));
    EXPECT_EQ(changed.password, hash);
    EXPECT_TRUE(WithRights(Ordinary(hash, {1300}), {}).Format().endsWith(QStringLiteral("stara\t")));
    EXPECT_EQ(WithRights(Ordinary(hash), {1305}).RightsText(), QStringLiteral("\t1305\t"));

    // WithRights also turns a plain-text legacy password into a hash.
    const UserRecord legacy = WithRights(Ordinary(QStringLiteral("Stare3")), {});
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Stare3"), legacy.password));
    EXPECT_FALSE(IsLegacyPassword(legacy.password));
}

TEST(UserRightsTest, TableHoldsEveryRightOnceInListOrder)
{
    const auto &table = RightsTable();
    QSet<int> codes;
    QList<int> order;
    for (const RightRow &row : table) {
        EXPECT_NE(row.code % 10, 2) << row.code;
        codes.insert(row.code);
        order << row.code;
    }
    EXPECT_EQ(codes.size(), kRightCount);
    EXPECT_EQ(order.first(), 1000);
    EXPECT_EQ(order.last(), 9200);
    EXPECT_LT(order.indexOf(1305), order.indexOf(1304)) << "the card list's print right stands before its delete";
    // Checking captions at fixed indexes catches any row inserted or removed before them.
    EXPECT_EQ(QString::fromUtf16(table[32].caption), QStringLiteral("- - Tworzenie kompetencji"));
    EXPECT_EQ(QString::fromUtf16(table[86].caption), QStringLiteral("- - Słownik czynności w zadaniu"));
    EXPECT_EQ(QString::fromUtf16(table[87].caption), QStringLiteral("- - - Tworzenie"));
}

class UserAccountFilesTest : public ProgramFoldersTest
{
protected:
    // Lists file names only, without folders, so tests can count and compare what the file
    // functions left in the user folder.
    QStringList Files() const { return QDir(UserFolder()).entryList(QDir::Files); }
};

TEST_F(UserAccountFilesTest, UserRecordsWrittenReadAndDeleted)
{
    QString id;
    // The new record's id comes back through the second argument.
    ASSERT_TRUE(WriteNewUserRecord(Ordinary(QStringLiteral("h"), {1300}), id));
    EXPECT_TRUE(IsPlainId(id));
    UserRecord read;
    ASSERT_TRUE(ReadUserRecord(id, read));
    EXPECT_EQ(read.Format(), Ordinary(QStringLiteral("h"), {1300}).Format());

    read.notes = QStringLiteral("nowa");
    ASSERT_TRUE(WriteChangedUserRecord(id, read));
    ASSERT_TRUE(ReadUserRecord(id, read));
    EXPECT_EQ(read.notes, QStringLiteral("nowa"));
    int status = 0;
    EXPECT_TRUE(ValidateXmlFile(UserFilePath(id), status));

    // A file whose name differs in letter case is read, written and deleted as found.
    const QString upper = UserFolder() + QStringLiteral("ZAVO.USER.") + id.toUpper() + QStringLiteral(".xml");
    ASSERT_TRUE(QFile::rename(UserFilePath(id), upper));
    ASSERT_TRUE(ReadUserRecord(id, read));
    ASSERT_TRUE(WriteChangedUserRecord(id, read));
    // No second, lower-case file appeared: the write replaced the upper-case file in place.
    EXPECT_EQ(Files(), QStringList{upper.section(QLatin1Char('/'), -1)});
    EXPECT_TRUE(DeleteUserFile(id));
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_FALSE(DeleteUserFile(id));
    // An id holding a path such as "../config" is refused, and false is returned.
    EXPECT_FALSE(DeleteUserFile(QStringLiteral("../config")));
}

TEST_F(UserAccountFilesTest, UnreadableRecordsAreNotRead)
{
    const QString damaged = NewRecordId();
    const QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), damaged);
    // A well-formed XML file whose data leaf the test expects not to decode; reading it must fail
    // rather than yield an empty record.
    XmlLines lines{QString::fromUtf16(kXmlDeclaration),    QStringLiteral("<body>"),  QStringLiteral("<user>"),
                   QStringLiteral("<data>@Q7M2XK</data>"), QStringLiteral("</user>"), QStringLiteral("</body>")};
    ASSERT_TRUE(SaveXmlLines(path, lines));
    UserRecord record;
    EXPECT_FALSE(ReadUserRecord(damaged, record));
    // A fresh id with no file behind it fails as well.
    EXPECT_FALSE(ReadUserRecord(NewRecordId(), record));
}

TEST_F(UserAccountFilesTest, ReplacedAdministratorWrittenBeforeTheOldOnesGo)
{
    // Two administrator records and one ordinary record exist before the replacement.
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("kopia")));
    QString ordinary;
    ASSERT_TRUE(WriteNewUserRecord(Ordinary(QStringLiteral("h")), ordinary));

    QString stored;
    // The new hash comes back through stored; afterwards the scan finds exactly one administrator,
    // holding that hash, and the ordinary record can still be read.
    ASSERT_TRUE(ReplaceAdminAccount(QStringLiteral("Nowe#Haslo1"), stored));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Nowe#Haslo1"), stored));
    QStringList admins;
    ScanUsers([&](const ScannedUser &user) {
        if (user.record.IsAdministrator())
            admins << user.record.password;
    });
    EXPECT_EQ(admins, QStringList{stored});
    UserRecord kept;
    EXPECT_TRUE(ReadUserRecord(ordinary, kept));
}

TEST_F(UserAccountFilesTest, OldAdministratorThatCannotBeRemovedFailsTheReplacement)
{
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    const QString old = UserFolder() + Files().first();
    QString stored;
    {
        // While held lives, the old administrator file cannot be deleted; if the file system
        // cannot do this, the test is skipped.
        UndeletableFile held(old);
        if (!held.Usable())
            GTEST_SKIP() << "the file system cannot hold a file fast";
        // The new record is written before the old ones are removed, so a failed delete makes the
        // call return false, yet stored already holds the new hash and both administrators remain.
        EXPECT_FALSE(ReplaceAdminAccount(QStringLiteral("Nowe#Haslo1"), stored));
    }
    // The new administrator is written and logs in; the failure tells that the old password still does too.
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Nowe#Haslo1"), stored));
    QStringList admins;
    ScanUsers([&](const ScannedUser &user) {
        if (user.record.IsAdministrator())
            admins << user.record.password;
    });
    EXPECT_EQ(admins.size(), 2);
    EXPECT_TRUE(admins.contains(stored));
    EXPECT_TRUE(QFile::exists(old));
}

TEST_F(UserAccountFilesTest, FailedAdministratorWriteKeepsTheOldOne)
{
    ASSERT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
    const QStringList before = Files();
    QString stored = QStringLiteral("unchanged");
    {
        // While FileSizeLimit is in scope, writing the new record fails.
        FileSizeLimit full(64);
        EXPECT_FALSE(ReplaceAdminAccount(QStringLiteral("Nowe#Haslo1"), stored));
    }
    // On a failed write, stored keeps its previous value, no partial new file is left behind, and
    // the old administrator stays and still verifies with "fuxel".
    EXPECT_EQ(stored, QStringLiteral("unchanged"));
    EXPECT_EQ(Files(), before) << "neither the old record goes nor a part of the new one stays";
    ScanUsers(
        [&](const ScannedUser &user) { EXPECT_TRUE(VerifyPassword(QStringLiteral("fuxel"), user.record.password)); });
}

TEST_F(UserAccountFilesTest, NoOrdinaryUserIsWrittenWithTheAdministratorsIdentifier)
{
    QString kept;
    ASSERT_TRUE(WriteNewUserRecord(Ordinary(QStringLiteral("h")), kept));
    const QString keptPath = UserFilePath(kept);
    // Reads a file's raw bytes as UTF-8, or the empty text if the file cannot be opened, so the
    // kept file can be compared before and after each case.
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString keptBytes = bytes(keptPath);

    const struct
    {
        const char *identifier;
        bool taken;
    } cases[] = {
        {"fuxel", true}, {"FUXEL", true}, {"FuXeL", true},   {" fuxel ", true}, {"fu-xel", true}, {"Fu.Xel", true},
        {"fuxeł", true}, {"FUXEŁ", true}, {"fuxel2", false}, {"afuxel", false}, {"fuxe", false},
    };
    for (const auto &c : cases) {
        const QString identifier = QString::fromUtf8(c.identifier);
        SCOPED_TRACE(c.identifier);
        UserRecord record = Ordinary(HashPassword(QStringLiteral("Tajne1")));
        record.identifier = identifier;

        UserEntry entry;
        entry.firstName = QStringLiteral("Anna");
        entry.surname = QStringLiteral("Nowak");
        entry.identifier = identifier;
        entry.password = QStringLiteral("Tajne1");
        UserRecord built;
        // BuildUserRecord refuses the administrator identifier in every spelling and leaves
        // built.identifier empty; any other identifier is stored trimmed.
        EXPECT_EQ(BuildUserRecord(entry, UserRecord(), built), !c.taken);
        EXPECT_EQ(built.identifier, c.taken ? QString() : TrimText(identifier));

        const QStringList before = Files();
        QString id;
        // Each of the three writes (new, changed, and changed the way the rights dialog saves it)
        // refuses such a record: no file is added and the kept file's bytes stay exactly the same.
        EXPECT_EQ(WriteNewUserRecord(record, id), !c.taken);
        EXPECT_EQ(Files().size(), before.size() + (c.taken ? 0 : 1));
        EXPECT_EQ(WriteChangedUserRecord(kept, record), !c.taken);
        EXPECT_EQ(WriteChangedUserRecord(kept, WithRights(record, {1300})), !c.taken) << "the rights dialog's save";
        if (c.taken) {
            EXPECT_TRUE(id.isEmpty());
            EXPECT_EQ(bytes(keptPath), keptBytes);
        } else {
            // For accepted identifiers, the new file is deleted and the kept file restored, so
            // each case starts from the same files.
            EXPECT_TRUE(DeleteUserFile(id));
            ASSERT_TRUE(WriteChangedUserRecord(kept, Ordinary(QStringLiteral("h"))));
        }
    }
    // The administrator's own record carries no identifier and is written as ever.
    EXPECT_TRUE(CreateAdminAccount(QStringLiteral("fuxel")));
}

} // namespace
