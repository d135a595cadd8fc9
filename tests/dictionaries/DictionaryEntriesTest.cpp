/*
 * Tests for the single-entry operations on dictionary records. WriteNewEntry creates a record
 * under a fresh id, WriteChangedEntry rewrites an existing one, WriteDeletedEntry marks it hidden,
 * LoadEntry reads its name and note, and ScanEntries lists live entries. Tests build or compare
 * raw record bytes with RecordBytes to pin the layout, along with trimming, TAB handling, empty
 * notes, rejected ids and file-name letter case.
 */
#include "dictionaries/DictionaryEntries.h"

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The XML declaration every record file starts with, ending in CRLF.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed open ends only this helper; the calling test keeps running and fails at its own checks.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A record file as the store lays it out: the element with one leaf per line.
QByteArray RecordBytes(const char *element, const QList<std::pair<const char *, QString>> &leaves)
{
    // Leaves are written in the order given, so a test can pin the leaf order the store must
    // produce.
    QByteArray bytes = kDeclaration + "<body>\r\n  <" + element + ">\r\n";
    for (const auto &[leaf, value] : leaves)
        bytes += QByteArray("    <") + leaf + ">" + value.toUtf8() + "</" + leaf + ">\r\n";
    return bytes + "  </" + element + ">\r\n</body>\r\n";
}

class DictionaryEntriesTest : public ProgramFoldersTest
{
protected:
    // Ids are lower-cased by default. IdCase::AsFound keeps the letters of the file name as they
    // are.
    static std::vector<EntryRow> Scan(Dictionary dictionary, IdCase idCase = IdCase::Lower)
    {
        std::vector<EntryRow> rows;
        ScanEntries(dictionary, rows, idCase);
        return rows;
    }
};

TEST_F(DictionaryEntriesTest, ANewEntryHoldsNameFurtherLeafAndNoteTrimmedAndInOrder)
{
    // Shaped like a generated id: 32 lower-case hex digits.
    const QString taskId = QStringLiteral("0123456789abcdef0123456789abcdef");
    const struct
    {
        Dictionary dictionary;
        const char *element;
        QString further;
        const char *furtherLeaf; // nullptr where the dictionary has none
    } cases[] = {
        {Dictionary::Tools, "tool", QString(), nullptr},
        {Dictionary::Specialisations, "spec", QStringLiteral("2"), "group"},
        {Dictionary::Tasks, "task", QStringLiteral("25"), "group"},
        {Dictionary::Actions, "action", taskId, "task"},
    };
    const QRegularExpression idShape(QStringLiteral("^[0-9a-f]{32}$"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        QString id;
        // Leading space or TAB and trailing spaces or CRLF are trimmed from both the name and the
        // note.
        ASSERT_TRUE(WriteNewEntry(c.dictionary, id, QString::fromUtf8(" \tKlucz dynamometryczny  "), c.further,
                                  QString::fromUtf8("  do 200 Nm\r\n")));
        EXPECT_TRUE(idShape.match(id).hasMatch()) << id.toStdString();
        // Expected leaf order is name, then the dictionary's own link leaf if it has one, then
        // note. Tools has no link leaf.
        QList<std::pair<const char *, QString>> leaves{{"name", EncodeText(QStringLiteral("Klucz dynamometryczny"))}};
        if (c.furtherLeaf)
            leaves.append({c.furtherLeaf, c.further});
        leaves.append({"note", EncodeText(QStringLiteral("do 200 Nm"))});
        EXPECT_EQ(ReadBytes(EntryPath(c.dictionary, id)), RecordBytes(c.element, leaves));
    }
}

TEST_F(DictionaryEntriesTest, ATabInsideANameIsSavedAsASpaceOnBothWrites)
{
    // The note keeps its TABs; only the name takes part in name TAB id TAB references.
    const QString typed = QStringLiteral("\tKlucz\tpłaski\t\t13 mm \t");
    // Trimming turns "\tKlucz\tpłaski\t\t13 mm \t" into "Klucz\tpłaski\t\t13 mm", and each inner
    // TAB then becomes one space, giving two spaces where there were two TABs.
    const QString note = QStringLiteral("a\tb");
    QString id;
    ASSERT_TRUE(WriteNewEntry(Dictionary::Tools, id, typed, QString(), note));
    QString name;
    QString readNote;
    ASSERT_TRUE(LoadEntry(Dictionary::Tools, id, name, readNote));
    EXPECT_EQ(name, QString::fromUtf8("Klucz płaski  13 mm"));
    EXPECT_EQ(readNote, note);

    // A correction applies the same rule: "x\ty" is stored as "x y".
    ASSERT_TRUE(WriteChangedEntry(Dictionary::Tools, id, QStringLiteral("x\ty"), QString(), note));
    ASSERT_TRUE(LoadEntry(Dictionary::Tools, id, name, readNote));
    EXPECT_EQ(name, QStringLiteral("x y"));
}

TEST_F(DictionaryEntriesTest, AnEmptyNoteIsStoredAsAnEmptyElement)
{
    QString id;
    // A note of only spaces trims to empty and is still written, as an empty note element.
    ASSERT_TRUE(WriteNewEntry(Dictionary::Years, id, QStringLiteral("2-3 lata"), QString(), QStringLiteral("   ")));
    EXPECT_EQ(ReadBytes(EntryPath(Dictionary::Years, id)),
              RecordBytes("year", {{"name", EncodeText(QStringLiteral("2-3 lata"))}, {"note", QString()}}));
    QString name;
    // Preset to a non-empty value, so the check shows LoadEntry overwrites it with empty.
    QString note = QStringLiteral("stale");
    ASSERT_TRUE(LoadEntry(Dictionary::Years, id, name, note));
    EXPECT_EQ(name, QStringLiteral("2-3 lata"));
    EXPECT_EQ(note, QString());
}

TEST_F(DictionaryEntriesTest, ANewEntryKeepsItsIdWhenTheWriteFails)
{
    const QString file = dir.filePath(QStringLiteral("not-a-folder"));
    WriteBytes(file, QByteArray());
    // Points the data folder below a regular file, so the entry cannot be created.
    DataDir = file + QLatin1Char('/');
    QString id;
    EXPECT_FALSE(WriteNewEntry(Dictionary::Roles, id, QStringLiteral("Wykonawca"), QString(), QString()));
    // The id is filled in before the failed write and stays set, holding 32 characters.
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(ReadBytes(file), QByteArray());
}

TEST_F(DictionaryEntriesTest, ACorrectionSetsItsLeavesAndLeavesEverythingElse)
{
    // As a default entry is written: no note; plus a leaf this program does not know.
    const QString id = NewRecordId();
    const QString path = EntryPath(Dictionary::Kpis, id);
    WriteBytes(path, RecordBytes("wkpi", {{"name", EncodeText(QStringLiteral("Stary"))},
                                          {"group", QStringLiteral("4")},
                                          {"origin", QStringLiteral("import")}}));

    // The name is trimmed, the group and the unknown origin leaf stay where they were, and the
    // missing note is appended at the end.
    ASSERT_TRUE(WriteChangedEntry(Dictionary::Kpis, id, QStringLiteral(" Nowy "), QStringLiteral("4"), QString()));
    EXPECT_EQ(ReadBytes(path), RecordBytes("wkpi", {{"name", EncodeText(QStringLiteral("Nowy"))},
                                                    {"group", QStringLiteral("4")},
                                                    {"origin", QStringLiteral("import")},
                                                    {"note", QString()}}));

    ASSERT_TRUE(WriteChangedEntry(Dictionary::Kpis, id, QStringLiteral("Nowy"), QStringLiteral("4"),
                                  QString::fromUtf8("Uwaga ąę")));
    QString name;
    QString note;
    ASSERT_TRUE(LoadEntry(Dictionary::Kpis, id, name, note));
    EXPECT_EQ(name, QStringLiteral("Nowy"));
    EXPECT_EQ(note, QString::fromUtf8("Uwaga ąę"));
}

TEST_F(DictionaryEntriesTest, WritesToAMissingOrUnsafeIdFail)
{
    QString name;
    QString note;
    // Three ids: one well-formed but without a file, one shaped like a path, and an empty one.
    for (const QString &id : {NewRecordId(), QStringLiteral("../../user/x"), QString()}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(WriteChangedEntry(Dictionary::Tools, id, QStringLiteral("x"), QString(), QString()));
        EXPECT_FALSE(WriteDeletedEntry(Dictionary::Tools, id));
        EXPECT_FALSE(LoadEntry(Dictionary::Tools, id, name, note));
    }
    // None of the failed calls created anything in the Tools folder.
    EXPECT_TRUE(QDir(DictionaryFolder(Dictionary::Tools)).isEmpty());
}

TEST_F(DictionaryEntriesTest, ADeletedEntryKeepsItsFileAndLeavesTheListsAndItsNameFree)
{
    QString id;
    ASSERT_TRUE(WriteNewEntry(Dictionary::Certificates, id, QStringLiteral("Prawo jazdy kat. B"), QString(),
                              QStringLiteral("n")));
    // Deleting keeps the file and appends a hidden leaf set to 1 after the existing leaves.
    ASSERT_TRUE(WriteDeletedEntry(Dictionary::Certificates, id));
    EXPECT_EQ(ReadBytes(EntryPath(Dictionary::Certificates, id)),
              RecordBytes("cert", {{"name", EncodeText(QStringLiteral("Prawo jazdy kat. B"))},
                                   {"note", EncodeText(QStringLiteral("n"))},
                                   {"hidden", QStringLiteral("1")}}));
    // Hidden entries are left out of scans.
    EXPECT_TRUE(Scan(Dictionary::Certificates).empty());

    QString again;
    // The deleted entry's name can be used again, and the scan then lists only the new id.
    ASSERT_TRUE(
        WriteNewEntry(Dictionary::Certificates, again, QStringLiteral("Prawo jazdy kat. B"), QString(), QString()));
    const std::vector<EntryRow> rows = Scan(Dictionary::Certificates);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, again);
}

TEST_F(DictionaryEntriesTest, ScansListLiveNamedEntriesOfTheirOwnKindOnly)
{
    QString task;
    QString action;
    QString hiddenAction;
    ASSERT_TRUE(WriteNewEntry(Dictionary::Tasks, task, QStringLiteral("Zadanie"), QStringLiteral("7"), QString()));
    ASSERT_TRUE(WriteNewEntry(Dictionary::Actions, action, QString::fromUtf8("Czynność"), task, QString()));
    ASSERT_TRUE(WriteNewEntry(Dictionary::Actions, hiddenAction, QStringLiteral("Ukryta"), task, QString()));
    ASSERT_TRUE(WriteDeletedEntry(Dictionary::Actions, hiddenAction));
    // A damaged name decodes to nothing; the file is passed over and stays as it is.
    const QString damaged = EntryPath(Dictionary::Actions, QStringLiteral("DAMAGED0"));
    const QByteArray damagedBytes = RecordBytes("action", {{"name", QStringLiteral("@QQQQ7X")}, {"task", task}});
    WriteBytes(damaged, damagedBytes);

    // The task scan lists only the task, even though the action files share its folder.
    const std::vector<EntryRow> tasks = Scan(Dictionary::Tasks);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].name, QStringLiteral("Zadanie"));
    EXPECT_EQ(tasks[0].further, QStringLiteral("7"));
    EXPECT_EQ(tasks[0].id, task);

    // Only the live action is listed. The hidden one and the damaged one are both skipped.
    const std::vector<EntryRow> actions = Scan(Dictionary::Actions);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].name, QString::fromUtf8("Czynność"));
    EXPECT_EQ(actions[0].further, task);
    // The scan leaves the damaged file byte for byte as it was.
    EXPECT_EQ(ReadBytes(damaged), damagedBytes);
}

TEST_F(DictionaryEntriesTest, TheProfileEditorsScanKeepsTheLetterCaseOfTheFileName)
{
    const QString folder = DictionaryFolder(Dictionary::Competences);
    // The file name holds the id in mixed case between an upper-case prefix and the extension.
    WriteBytes(folder + QStringLiteral("ZAVO.COMP.AbCdEf12.xml"),
               RecordBytes("competence", {{"name", EncodeText(QStringLiteral("Coaching"))}}));
    ASSERT_EQ(Scan(Dictionary::Competences).size(), 1u);
    // The default scan lower-cases the id, while AsFound returns it exactly as it appears in the
    // file name.
    EXPECT_EQ(Scan(Dictionary::Competences)[0].id, QStringLiteral("abcdef12"));
    EXPECT_EQ(Scan(Dictionary::Competences, IdCase::AsFound)[0].id, QStringLiteral("AbCdEf12"));
}

TEST_F(DictionaryEntriesTest, AnEntryWhoseFileNameHasCapitalsCanBeReadCorrectedAndDeleted)
{
    const QString folder = DictionaryFolder(Dictionary::Competences);
    const QString path = folder + QStringLiteral("ZAVO.Comp.ABC.xml");
    WriteBytes(path, RecordBytes("competence", {{"name", EncodeText(QStringLiteral("Coaching"))}}));
    ASSERT_EQ(Scan(Dictionary::Competences).size(), 1u);
    // The scan reports the lower-cased id "abc", and load, correction and deletion must still find
    // the file named with "ABC".
    const QString id = Scan(Dictionary::Competences)[0].id;
    ASSERT_EQ(id, QStringLiteral("abc"));

    QString name, note;
    ASSERT_TRUE(LoadEntry(Dictionary::Competences, id, name, note));
    EXPECT_EQ(name, QStringLiteral("Coaching"));
    ASSERT_TRUE(WriteChangedEntry(Dictionary::Competences, id, QStringLiteral("Mentoring"), QString(), QString()));
    ASSERT_TRUE(LoadEntry(Dictionary::Competences, id, name, note));
    EXPECT_EQ(name, QStringLiteral("Mentoring"));
    ASSERT_TRUE(WriteDeletedEntry(Dictionary::Competences, id));
    EXPECT_TRUE(Scan(Dictionary::Competences).empty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("ZAVO.Comp.ABC.xml")})
        << "the one file was changed in place, no second file made";
}

} // namespace
