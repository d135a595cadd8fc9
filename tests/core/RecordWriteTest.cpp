/*
 * Compares the one-pass writers WriteNewRecord and WriteChangedRecord with a reference built from
 * the XmlStore steps (CreateXmlFile, AddXmlNode, SetXmlValue, AddXmlValue, ClearXmlValues,
 * SaveXmlLines, ReformatXmlFile), requiring the same bytes on disk in every case. The fixture's
 * OldNewSequence and OldChangeSequence write that reference beside the writers' file in one
 * QTemporaryDir, and Names lists every entry so a test can prove no temporary file was left. The
 * remaining tests cover refusals and failures: a missing file or element, a size limit hit part
 * way, content over kMaxDataFileBytes, a planted symbolic link, a read-only file and kept
 * permissions.
 */
#include "core/RecordWrite.h"

#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

class RecordWriteTest : public ::testing::Test
{
protected:
    // Each test's files live directly in the fixture's temporary folder.
    QString Path(const QString &name) const { return dir.filePath(name); }

    // Returns a fixed marker instead of empty bytes when the file cannot be opened, so a missing
    // file never compares equal to an empty one.
    static QByteArray ReadBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Puts exact bytes in place, bypassing the writers; the ASSERT only leaves this helper, so the
    // caller goes on after a failed open.
    static void WriteBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every name in the folder, hidden ones (a temporary file left behind) included.
    QStringList Names() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Builds the slash-separated path the store functions take: body/leaf when there is no
    // element, as for a start file, else body/element/leaf; a leaf name holding a slash adds one
    // level more.
    static QString LeafPath(const QString &element, const QString &leaf)
    {
        return element.isEmpty() ? QStringLiteral("body/") + leaf : QStringLiteral("body/") + element + '/' + leaf;
    }

    // The text handed to the store: encoded leaves go through EncodeText, plain ones pass
    // unchanged.
    static QString Stored(const RecordLeaf &leaf, const QString &value)
    {
        return leaf.encoded ? EncodeText(value) : value;
    }

    // The sub-element of a leaf such as "firm/competence", added as the profile writer added it when missing.
    static bool AddSubElement(XmlLines &lines, const QString &element, const RecordLeaf &leaf)
    {
        const qsizetype slash = leaf.name.indexOf('/');
        if (slash < 0)
            return true;
        const QString sub = leaf.name.first(slash);
        // The sub-element counts as present if any line, trimmed, is exactly its opening tag
        // anywhere in the file, so an element of that name elsewhere also counts.
        for (const QString &line : lines) {
            if (line.trimmed() == '<' + sub + '>')
                return true;
        }
        // A missing sub-element is added under body/element, or under body itself for a start
        // file.
        return AddXmlNode(lines, element.isEmpty() ? QStringLiteral("body") : QStringLiteral("body/") + element, sub);
    }

    // The store's step-by-step sequence for a new record, as the writers ran it before.
    static bool OldNewSequence(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves)
    {
        // Creates the skeleton with root body, loads it back as lines, adds the element, then each
        // leaf's values in leaf order.
        XmlLines lines;
        if (!CreateXmlFile(path, QStringLiteral("body")) || !LoadXmlLines(path, lines))
            return false;
        if (!element.isEmpty() && !AddXmlNode(lines, QStringLiteral("body"), element))
            return false;
        for (const RecordLeaf &leaf : leaves) {
            if (!AddSubElement(lines, element, leaf))
                return false;
            // A repeated leaf appends one line per value while a single leaf sets its value; a
            // repeated leaf with no values leaves only its sub-element, if it has one.
            for (const QString &value : leaf.values) {
                const QString path = LeafPath(element, leaf.name);
                if (!(leaf.repeated ? AddXmlValue(lines, path, Stored(leaf, value))
                                    : SetXmlValue(lines, path, Stored(leaf, value))))
                    return false;
            }
        }
        // The saved lines are reformatted with indent 2 as a separate step, so the reference file
        // is written twice.
        return SaveXmlLines(path, lines) && ReformatXmlFile(path, 2);
    }

    // The store's step-by-step sequence for a change. With sub-elements, as the profile writer ran it: at the first
    // repeated leaf every missing sub-element is added and every repeated leaf cleared.
    static bool OldChangeSequence(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves)
    {
        XmlLines lines;
        if (!LoadXmlLines(path, lines))
            return false;
        // subElements switches to the profile handling when any leaf name holds a slash.
        const bool subElements =
            std::any_of(leaves.begin(), leaves.end(), [](const RecordLeaf &leaf) { return leaf.name.contains('/'); });
        bool cleared = false;
        for (const RecordLeaf &leaf : leaves) {
            const QString leafPath = LeafPath(element, leaf.name);
            if (!leaf.repeated) {
                // A single leaf takes its first value, or an empty one when it has none; a false
                // from SetXmlValue, such as when the element is missing, aborts before anything is
                // saved.
                if (!SetXmlValue(lines, leafPath, Stored(leaf, leaf.values.value(0))))
                    return false;
                continue;
            }
            // With sub-elements, at the first repeated leaf every missing sub-element is added and
            // every repeated leaf cleared before any values are appended; cleared keeps this from
            // running twice.
            if (subElements && !cleared) {
                for (const RecordLeaf &other : leaves) {
                    if (other.repeated && !AddSubElement(lines, element, other))
                        return false;
                }
                for (const RecordLeaf &other : leaves) {
                    if (other.repeated && !ClearXmlValues(lines, LeafPath(element, other.name)))
                        return false;
                }
                cleared = true;
            }
            // Without sub-elements each repeated leaf is cleared just before its own values are
            // appended.
            if (!subElements && !ClearXmlValues(lines, leafPath))
                return false;
            for (const QString &value : leaf.values) {
                if (!AddXmlValue(lines, leafPath, Stored(leaf, value)))
                    return false;
            }
        }
        return SaveXmlLines(path, lines) && ReformatXmlFile(path, 2);
    }

    // Holds every file a test writes and is removed with the fixture.
    QTemporaryDir dir;
};

// One new-record case: a trace name, the element under body (empty for leaves directly under body)
// and the leaves in write order.
struct RecordCase
{
    const char *name;
    QString element;
    std::vector<RecordLeaf> leaves;
};

// Cases run from ordinary records to edge inputs: values needing XML escapes, line breaks, a
// character outside the basic plane, leaves named twice, names that are no XML names and
// slash-named leaves of sub-elements.
std::vector<RecordCase> NewRecordCases()
{
    using L = RecordLeaf;
    return {
        {"user record", QStringLiteral("user"), {L::Encoded("data", QStringLiteral("1\tpbkdf2-sha256$1$a$b\t"))}},
        {"grouped entry",
         QStringLiteral("spec"),
         {L::Encoded("name", QStringLiteral("Zażółć gęślą jaźń")), L::Plain("group", "2"),
          L::Encoded("note", QString())}},
        {"start file, leaf directly under body", QString(), {L::Plain("parameter", "@Q7C8")}},
        {"plain values that need escaping or are empty",
         QStringLiteral("config"),
         {L::Plain("location", "/a&b <c> 'd' \"e\"/"), L::Plain("empty", QString()), L::Plain("x", "  spaced  ")}},
        {"repeated leaves between single ones",
         QStringLiteral("card"),
         {L::Encoded("name", QStringLiteral("Karta")), L::PlainList("field", {"1000", "1100", "1200"}),
          L::EncodedList("task", {QStringLiteral("Zadanie\t1\t"), QString()}), L::Plain("hidden", "0")}},
        {"a repeated leaf without values", QStringLiteral("card"), {L::PlainList("field", {}), L::Plain("a", "1")}},
        {"a value holding a line break", QStringLiteral("config"), {L::Plain("a", "x\ny"), L::Plain("b", "2")}},
        {"no leaves", QStringLiteral("user"), {}},
        {"no element and no leaves", QString(), {}},
        // Records at the edge of what is built directly rather than through the store's steps.
        {"encoded texts holding line breaks",
         QStringLiteral("role"),
         {L::Encoded("name", QStringLiteral("a\r\nb")), L::EncodedList("line", {QStringLiteral("\n"), "c"})}},
        {"a lone carriage return, a byte order mark and a character outside the basic plane",
         QStringLiteral("config"),
         {L::Plain("a", "x\ry"), L::Plain("b", QString(QChar(0xFEFF)) + "z"),
          L::Plain("c", QString::fromUtf8("\xF0\x9F\x98\x80"))}},
        {"a leaf set twice keeps its first place and its last value",
         QStringLiteral("card"),
         {L::Plain("a", "1"), L::Plain("b", "2"), L::Plain("a", "3")}},
        {"a single leaf named as a repeated one before it",
         QStringLiteral("card"),
         {L::PlainList("field", {"1", "2"}), L::Plain("field", "3")}},
        {"a leaf whose name is no XML name", QStringLiteral("card"), {L::Plain("1st", "a"), L::Plain("b", "2")}},
        {"names shared by the root, the element and a leaf",
         QStringLiteral("body"),
         {L::Plain("body", "1"), L::Plain("x", "2")}},
        // Leaves of sub-elements, as a profile holds its competences.
        {"repeated leaves of one name in two sub-elements",
         QStringLiteral("profil"),
         {L::Encoded("name", QStringLiteral("Kierownik")),
          L::EncodedList("firm/competence", {QStringLiteral("Komunikatywność\ta1\t"), QStringLiteral("b\tb2\t")}),
          L::EncodedList("place/competence", {QStringLiteral("Odporność\tc3\t")}),
          L::Encoded("note", QStringLiteral("uwagi"))}},
        {"empty sub-elements",
         QStringLiteral("profil"),
         {L::Encoded("name", QStringLiteral("K")), L::PlainList("firm/competence", {}),
          L::PlainList("place/competence", {}), L::Encoded("note", QString())}},
        {"a single leaf of a sub-element and a plain value needing escapes",
         QStringLiteral("card"),
         {L::Plain("a", "1"), L::Plain("sub/b", "<&>"), L::PlainList("sub/c", {"x", "y"})}},
    };
}

TEST_F(RecordWriteTest, NewRecordIsByteForByteWhatTheStepByStepSequenceWrote)
{
    for (const RecordCase &c : NewRecordCases()) {
        SCOPED_TRACE(c.name);
        const QString oldPath = Path(QStringLiteral("old.xml"));
        const QString newPath = Path(QStringLiteral("new.xml"));
        // Both ways write separate files in the same folder and must give identical bytes for each
        // case.
        ASSERT_TRUE(OldNewSequence(oldPath, c.element, c.leaves));
        ASSERT_TRUE(WriteNewRecord(newPath, c.element, c.leaves));
        EXPECT_EQ(ReadBytes(newPath), ReadBytes(oldPath));
        // Deferred flushing changes nothing of the content.
        ASSERT_TRUE(WriteNewRecord(newPath, c.element, c.leaves, XmlFileIo::Flush::Deferred));
        EXPECT_EQ(ReadBytes(newPath), ReadBytes(oldPath));
    }
    // After every case only the two target names remain, so neither way left a temporary file.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("new.xml"), QStringLiteral("old.xml")}));
    // SyncWrittenFolders succeeds for an existing folder and returns false for one that does not
    // exist.
    EXPECT_TRUE(SyncWrittenFolders({dir.path()}));
    EXPECT_FALSE(SyncWrittenFolders({Path(QStringLiteral("missing"))}));
}

TEST_F(RecordWriteTest, ChangedRecordIsByteForByteWhatTheStepByStepSequenceWrote)
{
    using L = RecordLeaf;
    // Each case starts again from this record; other is never named by any change and must survive
    // every one.
    const std::vector<RecordLeaf> original{L::Encoded("name", QStringLiteral("Stara")),
                                           L::PlainList("field", {"1", "2"}), L::Plain("other", "kept")};
    const struct
    {
        const char *name;
        std::vector<RecordLeaf> leaves;
    } cases[] = {
        {"an existing leaf keeps its place", {L::Encoded("name", QStringLiteral("Nowa"))}},
        {"a missing leaf is added at the end of the leaves", {L::Plain("hidden", "1"), L::Encoded("note", "n")}},
        {"a repeated leaf gets new values", {L::PlainList("field", {"7", "8", "9"})}},
        {"a repeated leaf loses every value", {L::PlainList("field", {})}},
        {"all at once",
         {L::Encoded("name", QStringLiteral("Ąę")), L::PlainList("field", {"3"}), L::Plain("group", "4")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString oldPath = Path(QStringLiteral("old.xml"));
        const QString newPath = Path(QStringLiteral("new.xml"));
        // Both ways write the same starting file, so any later difference comes from the change
        // step alone.
        ASSERT_TRUE(OldNewSequence(oldPath, QStringLiteral("card"), original));
        ASSERT_TRUE(WriteNewRecord(newPath, QStringLiteral("card"), original));
        ASSERT_TRUE(OldChangeSequence(oldPath, QStringLiteral("card"), c.leaves));
        ASSERT_TRUE(WriteChangedRecord(newPath, QStringLiteral("card"), c.leaves));
        EXPECT_EQ(ReadBytes(newPath), ReadBytes(oldPath));
        EXPECT_TRUE(ReadBytes(newPath).contains("<other>kept</other>"));
    }

    // A hand-edited file: blank lines, a comment, a leaf of its own and odd indentation come out as the
    // step-by-step sequence left them.
    const QByteArray edited = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<body>\r\n<!-- by hand -->\r\n"
                              "        <card>\r\n<mine>x</mine>\r\n\t<field>1</field>\r\n</card>\r\n</body>";
    // The edited bytes go to both files unchanged, to check the change step on a layout no writer
    // produced.
    WriteBytes(Path(QStringLiteral("old.xml")), edited);
    WriteBytes(Path(QStringLiteral("new.xml")), edited);
    // The edited card has no name leaf, so this also adds a missing single leaf.
    const std::vector<RecordLeaf> change{L::Plain("name", "n"), L::PlainList("field", {"5"})};
    ASSERT_TRUE(OldChangeSequence(Path(QStringLiteral("old.xml")), QStringLiteral("card"), change));
    ASSERT_TRUE(WriteChangedRecord(Path(QStringLiteral("new.xml")), QStringLiteral("card"), change));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("new.xml"))), ReadBytes(Path(QStringLiteral("old.xml"))));
}

// Profiles: the competences of both groups replaced; a file lacking a group gets it, and groups in either order
// keep the values just written.
TEST_F(RecordWriteTest, AChangeOfSubElementsIsByteForByteWhatTheProfileSequenceWrote)
{
    using L = RecordLeaf;
    // One call replaces both competence groups; the cases vary which groups the starting file
    // holds and in what order.
    const std::vector<RecordLeaf> change{L::Encoded("name", QStringLiteral("Nowy")),
                                         L::EncodedList("firm/competence", {QStringLiteral("a"), QStringLiteral("b")}),
                                         L::EncodedList("place/competence", {QStringLiteral("c")}),
                                         L::Encoded("note", QStringLiteral("n"))};
    // The file is built from CRLF-ended pieces so each case can drop or reorder the firm and place
    // groups.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n<profil>\r\n<name>x</name>\r\n";
    const QByteArray tail = "</profil>\r\n</body>\r\n";
    const QByteArray firm = "<firm>\r\n<competence>old1</competence>\r\n<competence>old2</competence>\r\n</firm>\r\n";
    const QByteArray place = "<place>\r\n<competence>old3</competence>\r\n</place>\r\n";
    const struct
    {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"both groups", head + firm + place + "<note>m</note>\r\n" + tail},
        {"neither group nor note", head + tail},
        {"no place", head + firm + tail},
        {"no firm", head + place + tail},
        {"place before firm", head + place + firm + tail},
        {"empty groups", head + "<firm>\r\n</firm>\r\n<place>\r\n</place>\r\n" + tail},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(QStringLiteral("old.xml")), c.file);
        WriteBytes(Path(QStringLiteral("new.xml")), c.file);
        ASSERT_TRUE(OldChangeSequence(Path(QStringLiteral("old.xml")), QStringLiteral("profil"), change));
        ASSERT_TRUE(WriteChangedRecord(Path(QStringLiteral("new.xml")), QStringLiteral("profil"), change));
        const QByteArray written = ReadBytes(Path(QStringLiteral("new.xml")));
        EXPECT_EQ(written, ReadBytes(Path(QStringLiteral("old.xml"))));
        // Beyond equal bytes, each group must read back exactly the new encoded values and no old
        // value may remain anywhere.
        XmlLines lines;
        ASSERT_TRUE(LoadXmlLines(Path(QStringLiteral("new.xml")), lines));
        QStringList values;
        ASSERT_TRUE(GetXmlValues(lines, values, QStringLiteral("body/profil/firm/competence")));
        EXPECT_EQ(values, (QStringList{EncodeText("a"), EncodeText("b")}));
        ASSERT_TRUE(GetXmlValues(lines, values, QStringLiteral("body/profil/place/competence")));
        EXPECT_EQ(values, QStringList{EncodeText("c")});
        EXPECT_FALSE(written.contains("old"));
    }
}

TEST_F(RecordWriteTest, AChangeThatFindsNoPlaceOrNoFileWritesNothing)
{
    const std::vector<RecordLeaf> leaves{RecordLeaf::Plain("hidden", "1")};
    // A missing file or an empty path fails without creating anything.
    EXPECT_FALSE(WriteChangedRecord(Path(QStringLiteral("missing.xml")), QStringLiteral("card"), leaves));
    EXPECT_FALSE(WriteChangedRecord(QString(), QStringLiteral("card"), leaves));
    EXPECT_TRUE(Names().isEmpty());

    // The file holds no "card" element: SetXmlValue finds no place, and the file stays as it was.
    const QString path = Path(QStringLiteral("other.xml"));
    ASSERT_TRUE(WriteNewRecord(path, QStringLiteral("user"), {RecordLeaf::Plain("data", "x")}));
    const QByteArray before = ReadBytes(path);
    EXPECT_FALSE(WriteChangedRecord(path, QStringLiteral("card"), leaves));
    EXPECT_EQ(ReadBytes(path), before);

    // WriteNewRecord also refuses an empty path and a folder that does not exist, leaving only
    // other.xml.
    EXPECT_FALSE(WriteNewRecord(QString(), QStringLiteral("card"), leaves));
    EXPECT_FALSE(WriteNewRecord(Path(QStringLiteral("no/such/folder.xml")), QStringLiteral("card"), leaves));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("other.xml")});
}

// A write cut short part way (here by the file-size limit) leaves no skeleton and no part of a new record under
// its name, the previous content of a changed one, and no temporary file either way.
TEST_F(RecordWriteTest, AFailedWriteLeavesNoPartOfTheRecord)
{
    // 200 encoded characters take the record past the limit, while the skeleton alone would fit
    // under it.
    const std::vector<RecordLeaf> leaves{RecordLeaf::Encoded("name", QString(200, QLatin1Char('x')))};
    const QString path = Path(QStringLiteral("zavo.comp.abc.xml"));
    // written starts true so the EXPECT_FALSE shows the call inside the limited block returned
    // false; the block ends the limit before the checks.
    bool written = true;
    {
        FileSizeLimit limit(100); // the skeleton the old sequence wrote first would fit
        written = WriteNewRecord(path, QStringLiteral("competence"), leaves);
    }
    EXPECT_FALSE(written);
    // Nothing is left under the record's name or any temporary name.
    EXPECT_TRUE(Names().isEmpty()) << Names().join(' ').toStdString();

    // Without a limit a small record is written, then changed under the limit: the change fails
    // and the earlier bytes stay.
    ASSERT_TRUE(WriteNewRecord(path, QStringLiteral("competence"), {RecordLeaf::Encoded("name", "a")}));
    const QByteArray before = ReadBytes(path);
    {
        FileSizeLimit limit(100);
        written = WriteChangedRecord(path, QStringLiteral("competence"), leaves);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("zavo.comp.abc.xml")});
}

// A file larger than a load reads would lose the record it replaces: every write refuses it before anything is
// written, the previous file stays byte for byte and no temporary file is left. A file of exactly the largest size
// is written and read back.
TEST_F(RecordWriteTest, AFileNoLoadWouldReadIsNeverWritten)
{
    using L = RecordLeaf;
    const QString path = Path(QStringLiteral("zavo.card.abc.xml"));
    // Fewer characters than the limit has bytes, more bytes once in UTF-8: the limit counts bytes.
    const QString over(XmlFileIo::kMaxDataFileBytes / 3 + 1, QChar(u'€'));
    // Four symbols each once encoded.
    const QString encodedOver(XmlFileIo::kMaxDataFileBytes / 4 + 1, QChar(u'ą'));
    // Each way of writing is tried over a small existing record; every one must return false and
    // leave that record and the folder as they were.
    const struct
    {
        const char *name;
        std::function<bool()> write;
    } cases[] = {
        {"a new record built directly",
         [&] { return WriteNewRecord(path, QStringLiteral("card"), {L::Plain("a", over)}); }},
        {"a new record built through the store's steps",
         [&] {
             // A slash-named repeated leaf takes the path through the store's steps instead of the
             // direct build.
             return WriteNewRecord(path, QStringLiteral("card"), {L::PlainList("sub/a", {"1", over})});
         }},
        {"a new record flushed later",
         [&] {
             return WriteNewRecord(path, QStringLiteral("card"), {L::Plain("a", over)}, XmlFileIo::Flush::Deferred);
         }},
        {"a text that grows past the limit when encoded",
         [&] { return WriteNewRecord(path, QStringLiteral("card"), {L::Encoded("a", encodedOver)}); }},
        {"a changed leaf", [&] { return WriteChangedRecord(path, QStringLiteral("card"), {L::Plain("a", over)}); }},
        {"an added repeated leaf",
         [&] {
             return WriteChangedRecord(path, QStringLiteral("card"), {L::PlainList("b", {over, "2"})});
         }},
        {"SaveXmlLines",
         [&] {
             return SaveXmlLines(path, {QStringLiteral("<body>"), "<a>" + over + "</a>", QStringLiteral("</body>")});
         }},
        {"CreateXmlFile", [&] { return CreateXmlFile(path, 'r' + over); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The small record is written again before each case so every case starts from the same
        // bytes.
        ASSERT_TRUE(WriteNewRecord(path, QStringLiteral("card"), {L::Plain("a", "stary")}));
        const QByteArray before = ReadBytes(path);
        EXPECT_FALSE(c.write());
        // Compared with == inside EXPECT_TRUE, so a failure does not print the large byte arrays.
        EXPECT_TRUE(ReadBytes(path) == before);
        EXPECT_EQ(Names(), QStringList{QStringLiteral("zavo.card.abc.xml")});
    }

    // Unindented leaf lines within the limit that their indentation would take past it.
    const QByteArray leaf = "<a>xx</a>\r\n";
    // Each leaf line is 11 bytes and is repeated kMaxDataFileBytes / 13 times, so the file fits;
    // ReformatXmlFile adds indentation of at least two bytes to each such line, which takes the
    // whole past the limit, so it is refused and the file kept.
    const QByteArray unindented = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n<card>\r\n" +
                                  leaf.repeated(XmlFileIo::kMaxDataFileBytes / (leaf.size() + 2)) +
                                  "</card>\r\n</body>\r\n";
    ASSERT_LE(unindented.size(), XmlFileIo::kMaxDataFileBytes);
    WriteBytes(path, unindented);
    EXPECT_FALSE(ReformatXmlFile(path, 2));
    EXPECT_TRUE(ReadBytes(path) == unindented);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("zavo.card.abc.xml")});

    // The largest file a load reads is written, one byte more is not.
    const QString head = QStringLiteral("<body>\r\n<a>");
    const QString tail = QStringLiteral("</a>\r\n</body>");
    // atLimit is sized so the saved file is exactly kMaxDataFileBytes: the 2 characters held back
    // are what the save adds after this ASCII text, and the CRLFs inside make it three lines on
    // reload.
    const QString atLimit = head + QString(XmlFileIo::kMaxDataFileBytes - head.size() - tail.size() - 2, 'y') + tail;
    ASSERT_TRUE(SaveXmlLines(path, {atLimit}));
    EXPECT_EQ(QFileInfo(path).size(), XmlFileIo::kMaxDataFileBytes);
    XmlLines lines;
    EXPECT_TRUE(LoadXmlLines(path, lines));
    EXPECT_EQ(lines.size(), 3);
    // One character more is refused and the file stays at the limit.
    EXPECT_FALSE(SaveXmlLines(path, {atLimit + 'y'}));
    EXPECT_EQ(QFileInfo(path).size(), XmlFileIo::kMaxDataFileBytes);
}

// A link planted under a record's name is replaced by the file written; what it points to stays as it was.
TEST_F(RecordWriteTest, APlantedLinkIsReplacedNotWrittenThrough)
{
    const struct
    {
        const char *name;
        std::function<bool(const QString &path)> write;
    } cases[] = {
        {"new record",
         [](const QString &path) {
             return WriteNewRecord(path, QStringLiteral("user"), {RecordLeaf::Plain("data", "new")});
         }},
        {"changed record",
         [](const QString &path) {
             return WriteChangedRecord(path, QStringLiteral("user"), {RecordLeaf::Plain("data", "new")});
         }},
        {"SaveXmlLines",
         [](const QString &path) {
             return SaveXmlLines(
                 path, {QStringLiteral("<body>"), QStringLiteral("<data>new</data>"), QStringLiteral("</body>")});
         }},
        {"CreateXmlFile", [](const QString &path) { return CreateXmlFile(path, QStringLiteral("new")); }},
    };
    // The link target lives in a separate temporary folder, outside what Names lists.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target.xml"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteNewRecord(target, QStringLiteral("user"), {RecordLeaf::Plain("data", "target")}));
        const QByteArray before = ReadBytes(target);
        const QString link = Path(QStringLiteral("zavo.user.abc.xml"));
        QFile::remove(link);
        // The record's name becomes a symbolic link to the target, after removing the file the
        // previous case left there.
        ASSERT_TRUE(QFile::link(target, link));

        // Each writer must succeed, leave the target's bytes alone and put a regular file holding
        // the new content under the link's name.
        EXPECT_TRUE(c.write(link));
        EXPECT_EQ(ReadBytes(target), before);
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(ReadBytes(link).contains("new"));
    }
}

// A file the user made read-only is left as it is, as an in-place write would find it, and no temporary file stays.
TEST_F(RecordWriteTest, AReadOnlyFileIsNotReplaced)
{
    const QString path = Path(QStringLiteral("config.xml"));
    ASSERT_TRUE(WriteNewRecord(path, QStringLiteral("config"), {RecordLeaf::Plain("a", "1")}));
    // Only read bits are set, so the owner loses write permission.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // A user who may write regardless of mode cannot show the refusal, so the test is skipped.
    if (QFileInfo(path).isWritable())
        GTEST_SKIP() << "This user may write read-only files";
    const QByteArray before = ReadBytes(path);
    EXPECT_FALSE(WriteChangedRecord(path, QStringLiteral("config"), {RecordLeaf::Plain("a", "2")}));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("config.xml")});
}

TEST_F(RecordWriteTest, AReplacedFileKeepsItsPermissions)
{
    const QString path = Path(QStringLiteral("config.xml"));
    ASSERT_TRUE(WriteNewRecord(path, QStringLiteral("config"), {RecordLeaf::Plain("a", "1")}));
    const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, kept));
    ASSERT_TRUE(WriteChangedRecord(path, QStringLiteral("config"), {RecordLeaf::Plain("a", "2")}));
    // The User bits are masked out before comparing, since Qt reports them for the current user
    // beside the owner bits.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), kept);
}

} // namespace
