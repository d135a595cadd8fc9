/*
 * These tests check how template records are stored on disk. Ticked codes become field strings in
 * table order, and codes missing from the table are dropped. A new template is written in one
 * save, byte for byte as the record builder and the standard write sequence would leave it. A
 * correction keeps the existing leaves in place and moves the fields to the end. A failed write
 * leaves no file, and a deleted template drops out of the listing yet still loads.
 */
#include "cards/TemplateFiles.h"

#include "cards/FieldCodes.h"
#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{

class TemplateFilesTest : public ProgramFoldersTest
{
protected:
    // This builds the name the store gives a template file, so the tests can compare its raw
    // bytes.
    static QString PathOf(const QString &id) { return TemplateFolder() + QStringLiteral("zavo.form.") + id + ".xml"; }
};

QList<int> AllCodes()
{
    QList<int> codes;
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << row.code;
    return codes;
}

TEST_F(TemplateFilesTest, FieldsAreWrittenInTableOrderWhateverOrderTheyWereTickedIn)
{
    // 9999 is not in the table and drops out. The other codes come out in table order (1000, 1900,
    // 2700), not in the order they were passed.
    EXPECT_EQ(TemplateFields({2700, 1000, 9999, 1900}),
              (QStringList{QStringLiteral("1000"), QStringLiteral("1900"), QStringLiteral("2700")}));
    const QStringList all = TemplateFields(AllCodes());
    ASSERT_EQ(all.size(), kFieldCodeCount);
    EXPECT_EQ(all.first(), QStringLiteral("1000"));
    EXPECT_EQ(all.last(), QStringLiteral("2700"));
}

TEST_F(TemplateFilesTest, ANewTemplateIsWrittenInOneSaveAsTheStoresSequenceWouldLeaveIt)
{
    TemplateRecord record{StoredText::FromText(QStringLiteral(" Karta\tpełna ")), TemplateFields(AllCodes()),
                          StoredText::FromText(QStringLiteral("uwagi"))};
    QString id;
    ASSERT_TRUE(WriteNewTemplate(id, record));
    // The stored name is "Karta pełna": the outer blanks of " Karta\tpełna " are gone and the TAB
    // has become a blank.
    Leaves leaves{{QStringLiteral("name"), EncodeText(QStringLiteral("Karta pełna"))}};
    for (const QString &field : record.fields)
        leaves.append({QStringLiteral("field"), field});
    leaves.append({QStringLiteral("note"), EncodeText(QStringLiteral("uwagi"))});
    EXPECT_EQ(ReadBytes(PathOf(id)), RecordBytes(QStringLiteral("form"), leaves));
    // The single save must also match what the standard write sequence leaves in a scratch file
    // under the fixture's folder.
    EXPECT_EQ(ReadBytes(PathOf(id)),
              StandardSequenceBytes(dir.filePath(QStringLiteral("s.xml")), QStringLiteral("form"), leaves));

    TemplateRecord read;
    ASSERT_TRUE(LoadTemplate(id, read));
    EXPECT_EQ(read.name.Text(), QStringLiteral("Karta pełna"));
    EXPECT_EQ(read.fields, record.fields);
}

TEST_F(TemplateFilesTest, ACorrectionReplacesTheFieldsAtTheEndAndKeepsTheNoteWhereItStands)
{
    QString id;
    ASSERT_TRUE(WriteNewTemplate(
        id, TemplateRecord{StoredText::FromText(QStringLiteral("Karta")), TemplateFields(AllCodes()), StoredText()}));
    TemplateRecord record;
    ASSERT_TRUE(LoadTemplate(id, record));
    // In the expected bytes the note comes before the fields. The name and note leaves keep their
    // place, and the new field leaves replace the old ones at the end.
    record.fields = TemplateFields({1000, 2700});
    record.note.SetText(QStringLiteral("krótka"));
    ASSERT_TRUE(WriteChangedTemplate(id, record));
    EXPECT_EQ(ReadBytes(PathOf(id)),
              RecordBytes(QStringLiteral("form"), {{QStringLiteral("name"), EncodeText(QStringLiteral("Karta"))},
                                                   {QStringLiteral("note"), EncodeText(QStringLiteral("krótka"))},
                                                   {QStringLiteral("field"), QStringLiteral("1000")},
                                                   {QStringLiteral("field"), QStringLiteral("2700")}}));
}

TEST_F(TemplateFilesTest, AFailedNewWriteLeavesNoFileButKeepsTheNewId)
{
    // With the template folder gone, the write must fail.
    ASSERT_TRUE(QDir(TemplateFolder()).removeRecursively());
    QString id;
    EXPECT_FALSE(WriteNewTemplate(id, TemplateRecord{StoredText::FromText(QStringLiteral("Karta")), {}, {}}));
    // The id is still assigned, 32 characters long, even though no file was written.
    EXPECT_EQ(id.size(), 32);
    EXPECT_FALSE(QFile::exists(PathOf(id)));
}

TEST_F(TemplateFilesTest, ADeletedTemplateIsNotListedButStillReads)
{
    QString id;
    ASSERT_TRUE(WriteNewTemplate(
        id, TemplateRecord{StoredText::FromText(QStringLiteral("Karta")), TemplateFields({1000}), StoredText()}));
    std::vector<EntryRow> rows;
    ScanTemplates(rows);
    EXPECT_EQ(rows.size(), 1u);
    // The second scan returns an empty list, so ScanTemplates refills rows rather than adding to
    // them, and a deleted record is left out.
    ASSERT_TRUE(WriteDeletedTemplate(id));
    ScanTemplates(rows);
    EXPECT_TRUE(rows.empty());
    TemplateRecord record;
    ASSERT_TRUE(LoadTemplate(id, record));
    EXPECT_EQ(record.fields, QStringList{QStringLiteral("1000")});
}

} // namespace
