/*
 * Checks the company record files. A new company is saved in one write with its name and note
 * trimmed and the tab in its name stored as a space. A failed write leaves no file but keeps the
 * id it handed out. A correction keeps an undecodable note, leaves the record does not know and
 * the file's existing letter case. The scan counts every file as a candidate but lists only live
 * records with a readable name. An id that is not plain gives no path and makes every call fail.
 */
#include "cards/CompanyFiles.h"

#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{

class CompanyFilesTest : public ProgramFoldersTest
{
protected:
    // Builds the expected file path from the folder, the fixed lowercase prefix and the id, so the
    // tests check the file naming as well as the content.
    static QString PathOf(const QString &id) { return CompanyFolder() + QStringLiteral("zavo.firm.") + id + ".xml"; }

    static CompanyRecord Record(const QString &name, const QString &note)
    {
        return CompanyRecord{StoredText::FromText(name), StoredText::FromText(note)};
    }
};

TEST_F(CompanyFilesTest, ANewCompanyIsWrittenInOneSaveAsTheStoresSequenceWouldLeaveIt)
{
    QString id;
    // The name has outer spaces and an inner tab, and the note ends in spaces and CR LF, so the
    // expected leaves show both being trimmed and the tab stored as a single space.
    ASSERT_TRUE(WriteNewCompany(id, Record(QStringLiteral(" Huta\tSzkła "), QStringLiteral(" uwagi\r\n"))));
    const Leaves leaves{{QStringLiteral("name"), EncodeText(QStringLiteral("Huta Szkła"))},
                        {QStringLiteral("note"), EncodeText(QStringLiteral("uwagi"))}};
    EXPECT_EQ(ReadBytes(PathOf(id)), RecordBytes(QStringLiteral("firm"), leaves));
    // Compares the one-step save with the bytes the standard store sequence leaves in a scratch
    // file, so the two ways of writing a record cannot drift apart.
    EXPECT_EQ(ReadBytes(PathOf(id)),
              StandardSequenceBytes(dir.filePath(QStringLiteral("s.xml")), QStringLiteral("firm"), leaves));
}

TEST_F(CompanyFilesTest, AFailedNewWriteLeavesNoFileButKeepsTheNewId)
{
    // With the company folder gone, the write can only fail.
    ASSERT_TRUE(QDir(CompanyFolder()).removeRecursively());
    QString id;
    EXPECT_FALSE(WriteNewCompany(id, Record(QStringLiteral("Huta"), QString())));
    // The id is made before the write and is kept when the write fails; it has 32 characters.
    EXPECT_EQ(id.size(), 32);
    EXPECT_FALSE(QFile::exists(PathOf(id)));
}

TEST_F(CompanyFilesTest, ACorrectionKeepsAnUndecodableNoteAndEveryOtherLine)
{
    const QString id = QStringLiteral("abc");
    const QString badNote = Damaged(QStringLiteral("notatka"));
    // The file is stored under an uppercase name while the id is lowercase, so loading has to find
    // it regardless of letter case.
    const QString upper = CompanyFolder() + QStringLiteral("ZAVO.FIRM.ABC.xml");
    // The leaf "other" is unknown to CompanyRecord and must survive the rewrite at its place
    // between name and note.
    WriteBytes(upper, RecordBytes(QStringLiteral("firm"), {{QStringLiteral("name"), EncodeText(QStringLiteral("Huta"))},
                                                           {QStringLiteral("other"), QStringLiteral("x")},
                                                           {QStringLiteral("note"), badNote}}));
    CompanyRecord record;
    ASSERT_TRUE(LoadCompany(id, record));
    EXPECT_EQ(record.name.Text(), QStringLiteral("Huta"));
    EXPECT_TRUE(record.note.Undecodable());

    record.name.SetText(QStringLiteral("Huta Szkła"));
    ASSERT_TRUE(WriteChangedCompany(id, record));
    // Only the uppercase file exists after the correction, so the rewrite reused that name and did
    // not add a lowercase twin.
    EXPECT_EQ(QDir(CompanyFolder()).entryList(QDir::Files), QStringList{QStringLiteral("ZAVO.FIRM.ABC.xml")});
    EXPECT_EQ(ReadBytes(upper),
              RecordBytes(QStringLiteral("firm"), {{QStringLiteral("name"), EncodeText(QStringLiteral("Huta Szkła"))},
                                                   {QStringLiteral("other"), QStringLiteral("x")},
                                                   {QStringLiteral("note"), badNote}}));
}

TEST_F(CompanyFilesTest, TheScanListsLiveCompaniesWithANameAndDeletingKeepsTheFile)
{
    QString live, deleted;
    ASSERT_TRUE(WriteNewCompany(live, Record(QStringLiteral("Huta"), QString())));
    ASSERT_TRUE(WriteNewCompany(deleted, Record(QStringLiteral("Kopalnia"), QString())));
    // A third record whose name does not decode: the scan counts it as a candidate but gives it no
    // row.
    WriteBytes(PathOf(QStringLiteral("bad")),
               RecordBytes(QStringLiteral("firm"), {{QStringLiteral("name"), Damaged(QStringLiteral("X"))}}));
    // Deleting only marks the record, and the file stays on disk.
    ASSERT_TRUE(WriteDeletedCompany(deleted));
    EXPECT_TRUE(QFile::exists(PathOf(deleted)));

    std::vector<EntryRow> rows;
    const FolderScanResult result = ScanCompanies(rows);
    // Three candidates (live, deleted and bad), but only the live record with a readable name
    // becomes a row.
    EXPECT_EQ(result.candidates, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Huta"));
    EXPECT_EQ(rows[0].id, live);
}

TEST_F(CompanyFilesTest, NoPathIsMadeFromAnIdThatIsNotPlain)
{
    CompanyRecord record;
    // A path-like id, an empty id and an id with a space, each of which must be refused before any
    // file is touched.
    for (const QString &id : {QStringLiteral("../firm/x"), QString(), QStringLiteral("a b")}) {
        EXPECT_EQ(CompanyPath(id), QString());
        EXPECT_FALSE(LoadCompany(id, record));
        EXPECT_FALSE(WriteChangedCompany(id, record));
        EXPECT_FALSE(WriteDeletedCompany(id));
    }
}

} // namespace
