/*
 * Exercises the line-based XML record store. A file is loaded into an XmlLines list of strings,
 * edited in memory by path-addressed calls such as AddXmlNode, SetXmlValue, AddXmlValue and
 * ClearXmlValues, then written back by SaveXmlLines and optionally re-indented by ReformatXmlFile.
 * The fixture gives each test a fresh QTemporaryDir, so file names repeat freely across tests.
 * Several tests compare exact bytes, including CR LF line ends and the absence of a BOM. Others
 * check that failed loads and saves leave both the list and the file on disk as they were.
 */
#include "core/XmlStore.h"

#include "core/RecordFiles.h"
#include "core/XmlFileIo.h"
#include "core/XmlValidation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{

class XmlStoreTest : public ::testing::Test
{
protected:
    // Resolves a bare file name, taken as UTF-8, inside this test's temporary folder.
    QString Path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Returns the marker text <unreadable> instead of failing, so a mismatch shows up as a
    // readable comparison failure. A missing file can then be compared against the same marker, as
    // FailedSaveLeavesThePreviousFileIntact does when there was no earlier file.
    static QByteArray ReadBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // ASSERT_TRUE inside a void helper returns only from this helper, so the calling test keeps
    // running after a failed open and its later load checks fail instead.
    static void WriteBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // These are the three lines CreateXmlFile writes for the root body, as the first test confirms
    // after loading: the declaration, then the empty root's open and close tags.
    static XmlLines BodyLines()
    {
        return {QString::fromUtf16(kXmlDeclaration), QStringLiteral("<body>"), QStringLiteral("</body>")};
    }

    // gtest builds a new fixture object for each test, so every test gets its own folder, removed
    // with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// Runs the full create, load, edit, save and reformat sequence and compares the result byte for
// byte. With indent 2, each nesting level adds two spaces, and every line, the last included, ends
// in CR LF.
TEST_F(XmlStoreTest, NewRecordSequenceWritesTheUserFileByteForByte)
{
    const QString path = Path("zavo.user.1.xml");
    XmlLines lines;
    ASSERT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
    ASSERT_TRUE(LoadXmlLines(path, lines));
    EXPECT_EQ(lines, BodyLines());
    // AddXmlNode inserts an empty user element under body, and SetXmlValue then creates the data
    // leaf inside it because none exists yet.
    ASSERT_TRUE(AddXmlNode(lines, QStringLiteral("body"), QStringLiteral("user")));
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/user/data"), QStringLiteral("0ABC@12")));
    ASSERT_TRUE(SaveXmlLines(path, lines));
    ASSERT_TRUE(ReformatXmlFile(path, 2));

    EXPECT_EQ(ReadBytes(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                          "<body>\r\n"
                                          "  <user>\r\n"
                                          "    <data>0ABC@12</data>\r\n"
                                          "  </user>\r\n"
                                          "</body>\r\n"));
}

TEST_F(XmlStoreTest, LoadSplitsLinesAsWritten)
{
    // Line ends are LF or CR LF, while a lone CR stays in the text. Zero bytes give one empty
    // line, but a final line end adds no extra empty line. A line that fails UTF-8 decoding
    // becomes an empty item so later lines keep their positions. A BOM is stripped only where it
    // opens a line.
    const struct
    {
        const char *name;
        QByteArray bytes;
        XmlLines expected;
    } cases[] = {
        {"zero bytes", QByteArray(), {QString()}},
        {"final CR LF adds nothing", "a\r\nb\r\n", {"a", "b"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"LF alone ends a line", "a\nb\n", {"a", "b"}},
        {"a lone CR stays in the line", "a\rb\r\n", {"a\rb"}},
        {"blank lines are kept", "\r\n\r\nx", {"", "", "x"}},
        {"only a line end", "\r\n", {""}},
        {"UTF-8 text", "<a>zażółć €</a>\r\n", {QStringLiteral("<a>zażółć €</a>")}},
        {"a line that is not UTF-8 loads empty", "ok\r\n\xff\xfe bad\r\nok2", {"ok", "", "ok2"}},
        {"binary content", QByteArray("\x00\x01\x80\r\n", 5), {""}},
        {"a BOM opening the file is dropped",
         "\xEF\xBB\xBF"
         "a\r\nb",
         {"a", "b"}},
        {"so is one opening a later line",
         "a\r\n\xEF\xBB\xBF"
         "b\r\n",
         {"a", "b"}},
        {"a BOM inside a line stays",
         "a\xEF\xBB\xBF"
         "b",
         {QStringLiteral("a\uFEFFb")}},
        {"a bad line beside a BOM",
         "\xEF\xBB\xBF"
         "a\r\n\xC3\r\nb",
         {"a", "", "b"}},
    };
    // Every case overwrites the same file, and the list starts with a stale item to show that a
    // load replaces the contents rather than appending to them.
    for (const auto &c : cases) {
        const QString path = Path("case.xml");
        WriteBytes(path, c.bytes);
        XmlLines lines{QStringLiteral("stale")};
        ASSERT_TRUE(LoadXmlLines(path, lines)) << c.name;
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

// A split that decodes only the lines a few element names could stand on is read by every lookup of a path made of
// those names as the whole file is: here a record as a hand or a damaged disk may leave it.
TEST(XmlSplitTest, ANarrowSplitFindsWhatTheWholeSplitFinds)
{
    // The record holds a BOM before the declaration and another before one name line, a
    // tab-indented card with an attribute, and a names element whose name begins with name. It
    // also has a text line that is not a single leaf, two lines that are not UTF-8, a name tag
    // with a space before >, and two task leaves, so each lookup below meets these cases.
    const QByteArray bytes = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<body>\r\n"
                             "  <other>\r\n"
                             "    <name>outside</name>\r\n"
                             "  </other>\r\n"
                             "\t<card a=\"1\">\r\n"
                             "    <names>a name that starts with a wanted one</names>\r\n"
                             "    <text>long &amp; <b>not a leaf</text>\r\n"
                             "    <bad>\xC3</bad>\r\n"
                             "    <firmid>\xff</firmid>\r\n"
                             "\xEF\xBB\xBF    <name>zażółć &lt;1&gt;</name>\r\n"
                             "    <name >spaced</name>\r\n"
                             "    <task>1</task>\r\n"
                             "    <task b=\"2\">2</task>\r\n"
                             "  </card>\r\n"
                             "  <hidden>1</hidden>\r\n"
                             "</body>";
    // The reference split decodes every line.
    XmlLines whole;
    XmlFileIo::SplitLines(bytes, whole);
    // Some paths stop at the wrong depth, name a missing parent, or point outside card, so the two
    // splits must agree on misses as well as hits.
    for (const char *path : {"body/card/name", "body/card/firmid", "body/card/hidden", "body/card/task",
                             "body/other/name", "body/card/names", "card/name", "name", "body/none/name"}) {
        const QString wanted = QString::fromUtf8(path);
        const QStringList names = wanted.split(QLatin1Char('/'));
        XmlLines narrow;
        // Passing the path's own names limits decoding to lines that could be elements with those
        // names; BadLines::Empty keeps every other line as an empty item.
        XmlFileIo::SplitLines(bytes, narrow, XmlFileIo::BadLines::Empty, &names);
        // Equal length keeps line indices aligned, so the narrow list can stand wherever the whole
        // one would.
        ASSERT_EQ(narrow.size(), whole.size()) << path;
        EXPECT_EQ(GetXmlValue(narrow, wanted), GetXmlValue(whole, wanted)) << path;
        QStringList narrowValues;
        QStringList wholeValues;
        EXPECT_TRUE(GetXmlValues(narrow, narrowValues, wanted));
        EXPECT_TRUE(GetXmlValues(whole, wholeValues, wanted));
        EXPECT_EQ(narrowValues, wholeValues) << path;
    }

    // Checks the narrow split's content directly, with five names at once.
    const QStringList names{QStringLiteral("body"), QStringLiteral("card"), QStringLiteral("name"),
                            QStringLiteral("firmid"), QStringLiteral("hidden")};
    XmlLines narrow;
    XmlFileIo::SplitLines(bytes, narrow, XmlFileIo::BadLines::Empty, &names);
    // The value comes back unescaped, with &lt; and &gt; turned into < and >, even though a BOM
    // opened this indented line in the bytes.
    EXPECT_EQ(GetXmlValue(narrow, QStringLiteral("body/card/name")), QStringLiteral("zażółć <1>"));
    // The firmid line is not valid UTF-8, so it splits as an empty item and the lookup finds
    // nothing.
    EXPECT_EQ(GetXmlValue(narrow, QStringLiteral("body/card/firmid")), QString()) << "a line that does not decode";
    EXPECT_EQ(GetXmlValue(narrow, QStringLiteral("body/card/hidden")), QStringLiteral("1"));
    // Counting the declaration as index 0, index 7 is the text line. Its element name is not in
    // the list, so the line is left empty.
    EXPECT_TRUE(narrow[7].isEmpty()) << "another leaf's text is not decoded";
    // Close tags of a wanted name are decoded too, and this one keeps its indentation.
    EXPECT_EQ(narrow[14], QStringLiteral("  </card>"));
}

// The list includes an attribute, leading spaces, a character outside the BMP, a trailing tab and
// an empty item. All must survive a save and load unchanged, and the saved file must not open with
// a UTF-8 BOM.
TEST_F(XmlStoreTest, SaveThenLoadGivesTheSameItems)
{
    const XmlLines lines{QString::fromUtf16(kXmlDeclaration), QStringLiteral("  <a b=\"1\">"),
                         QStringLiteral("<x>ąę 😀 \t</x>"), QString(), QStringLiteral("</a>")};
    const QString path = Path("round.xml");
    ASSERT_TRUE(SaveXmlLines(path, lines));
    XmlLines loaded;
    ASSERT_TRUE(LoadXmlLines(path, loaded));
    EXPECT_EQ(loaded, lines);
    EXPECT_FALSE(ReadBytes(path).startsWith("\xef\xbb\xbf"));

    // Saving an empty list writes zero bytes, not a lone line end; loading such a file gives one
    // empty line, as LoadSplitsLinesAsWritten shows.
    ASSERT_TRUE(SaveXmlLines(path, XmlLines()));
    EXPECT_EQ(ReadBytes(path), QByteArray());
}

TEST_F(XmlStoreTest, LoadOfAMillionCharacterLine)
{
    const QString path = Path("long.xml");
    // The line is 3 + 1048576 + 4 = 1048583 bytes, and the value read back must keep all 1048576
    // characters.
    const QByteArray line = "<a>" + QByteArray(1 << 20, 'x') + "</a>";
    WriteBytes(path, line + "\r\n");
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(path, lines));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("a")).size(), 1 << 20);
}

// A missing path and a folder both fail the load and leave the list's earlier item in place,
// whereas a successful load replaces it.
TEST_F(XmlStoreTest, MissingFileOrFolderFailsLoadAndLeavesTheList)
{
    XmlLines lines{QStringLiteral("keep")};
    EXPECT_FALSE(LoadXmlLines(Path("missing.xml"), lines));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    EXPECT_FALSE(LoadXmlLines(Path("folder.xml"), lines));
    EXPECT_EQ(lines, XmlLines{QStringLiteral("keep")});
}

// A data file is tens of kilobytes at most; a file above the cap is refused by every whole-file read as an
// unreadable one is, and one at the cap still loads.
TEST_F(XmlStoreTest, FilesAboveTheSizeCapAreRefused)
{
    const QByteArray head = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n<a>");
    const QByteArray tail = "</a>\r\n</body>\r\n";
    // Pads the a leaf with x so the whole file is exactly size bytes: the padding is size minus
    // the lengths of head and tail.
    const auto fileOfSize = [&](const char *name, qint64 size) {
        QString path = Path(name);
        WriteBytes(path, head + QByteArray(size - head.size() - tail.size(), 'x') + tail);
        return path;
    };
    // Both files go into a folder that holds nothing else, so the folder scan below sees exactly
    // these two.
    const QString atCap = fileOfSize("zavo.comp.atcap.xml", XmlFileIo::kMaxDataFileBytes);
    const QString aboveCap = fileOfSize("zavo.comp.abovecap.xml", XmlFileIo::kMaxDataFileBytes + 1);

    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(atCap, lines));
    // The value's length equals the padding, which shows the file at the cap was read whole.
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/a")).size(),
              XmlFileIo::kMaxDataFileBytes - head.size() - tail.size());
    EXPECT_FALSE(LoadXmlLines(aboveCap, lines));

    int status = -1;
    // ValidateXmlFile applies the same cap: the file at the cap is a valid record, and the one a
    // byte larger fails.
    EXPECT_TRUE(ValidateXmlFile(atCap, status));
    EXPECT_FALSE(ValidateXmlFile(aboveCap, status));

    int loaded = 0;
    // The scan counts both files as candidates but loads, and passes to the callback, only the one
    // within the cap.
    const FolderScanResult scan =
        ScanRecordFolder(dir.path() + QLatin1Char('/'), QStringLiteral("comp"), QStringLiteral("competence"), {},
                         [&](const ScannedRecord &) { ++loaded; });
    EXPECT_EQ(scan.candidates, 2);
    EXPECT_EQ(scan.loaded, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(XmlStoreTest, WritesThatCannotReachTheirFileFailAfterRetrying)
{
    WriteBytes(Path("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    // A path below a file, and a folder where the file should be: no user, root included, can write either.
    EXPECT_FALSE(CreateXmlFile(Path("plain/sub.xml"), QStringLiteral("body")));
    // Saving onto a folder must fail without replacing the folder with a file, which the next
    // check confirms.
    EXPECT_FALSE(SaveXmlLines(Path("folder.xml"), BodyLines()));
    EXPECT_TRUE(QFileInfo(Path("folder.xml")).isDir());
}

// A save cut short part way through (here by the file-size limit) must leave the previous file whole, whether
// the data is larger than the device's write buffer or fits into it; where there was no file, none is left.
TEST_F(XmlStoreTest, FailedSaveLeavesThePreviousFileIntact)
{
    // The first case writes 2000 name lines against a 4096-byte limit. The other two write 10
    // lines against 100 bytes, once over an existing file and once where none exists.
    const struct
    {
        int names;
        rlim_t limit;
        bool existing;
    } cases[] = {{2000, 4096, true}, {10, 100, true}, {10, 100, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.names << (c.existing ? " over a file" : " as a new file"));
        const QString path = Path("record.xml");
        // Removing the file first gives each case its own starting state; the no-file case depends
        // on this after the earlier cases created the file.
        QFile::remove(path);
        if (c.existing) {
            ASSERT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
        }
        // Without an earlier file, the expected bytes are ReadBytes' marker, so the later
        // comparison also proves that no file appeared.
        const QByteArray before = c.existing ? ReadBytes(path) : QByteArray("<unreadable>");

        XmlLines lines = BodyLines();
        // Each insert at index 2 lands just after <body>, so the names end up in reverse order,
        // which does not matter here because only the failure is checked.
        for (int i = 0; i < c.names; ++i)
            lines.insert(2, QStringLiteral("<name>%1</name>").arg(i));

        // RLIMIT_FSIZE caps how large this process may grow any file. Going past it raises
        // SIGXFSZ, which ends the process by default, so the signal is ignored and the write call
        // fails with an error instead.
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        // Only the soft limit is lowered, so the old value can be restored afterwards without
        // privileges.
        limited.rlim_cur = c.limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool saved = SaveXmlLines(path, lines);
        // The limit and handler are restored straight after the save, before the checks and before
        // the next case writes its starting file.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadBytes(path), before);
        // QDir::Hidden makes a dot-named temporary file show up as well.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.existing ? QStringList{QStringLiteral("record.xml")} : QStringList())
            << "no temporary file may be left behind";
    }
}

// AddXmlNode puts the new open and close tags right before the parent's close tag. SetXmlValue on
// an existing leaf rewrites its text in place instead of adding a second leaf.
TEST_F(XmlStoreTest, AddXmlNodeAndSetXmlValueBuildARecord)
{
    XmlLines lines = BodyLines();
    ASSERT_TRUE(AddXmlNode(lines, QStringLiteral("body"), QStringLiteral("user")));
    EXPECT_EQ(lines, (XmlLines{QString::fromUtf16(kXmlDeclaration), "<body>", "<user>", "</user>", "</body>"}));

    // mid(2) skips the declaration and <body>.
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/user/data"), QStringLiteral("x")));
    EXPECT_EQ(lines.mid(2), (XmlLines{"<user>", "<data>x</data>", "</user>", "</body>"}));
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/user/data"), QStringLiteral("y")));
    EXPECT_EQ(lines.mid(2), (XmlLines{"<user>", "<data>y</data>", "</user>", "</body>"}));

    // Later leaves follow in call order, after the ones already there.
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/user/name"), QStringLiteral("n")));
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/user/hidden"), QStringLiteral("1")));
    EXPECT_EQ(lines.mid(2),
              (XmlLines{"<user>", "<data>y</data>", "<name>n</name>", "<hidden>1</hidden>", "</user>", "</body>"}));
}

TEST_F(XmlStoreTest, SetXmlValueKeepsAttributesAndDropsIndentation)
{
    XmlLines lines{"<body>", "  <config>", "    <a x=\"1\">old</a>", "  </config>", "</body>"};
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/config/a"), QStringLiteral("new")));
    // The rewritten line keeps the a tag's attribute but loses its four leading spaces.
    EXPECT_EQ(lines[2], QStringLiteral("<a x=\"1\">new</a>"));
}

// The new leaf follows prof's existing leaf but comes before the nested item element, at index 3
// with item pushed to 4.
TEST_F(XmlStoreTest, SetXmlValueAddsALeafBeforeTheFirstNestedElement)
{
    XmlLines lines{"<body>", "<prof>", "<name>p</name>", "<item>", "<level>3</level>", "</item>", "</prof>", "</body>"};
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/prof/note"), QStringLiteral("n")));
    EXPECT_EQ(lines[3], QStringLiteral("<note>n</note>"));
    EXPECT_EQ(lines[4], QStringLiteral("<item>"));
}

// Each text is stored with SetXmlValue and read back unchanged. XmlEscape and XmlUnescape must
// invert each other, even on text that already looks like an entity, such as &AMP;lt;, which a
// single unescape pass leaves as it was.
TEST_F(XmlStoreTest, ValuesAreEscapedAndReadBackExactly)
{
    const char *texts[] = {"a & b < c", "&lt;", "&AMP;lt;", "'\"><&", "", "zażółć", "tab\there"};
    for (const char *text : texts) {
        XmlLines lines{"<body>", "<r>", "</r>", "</body>"};
        const QString value = QString::fromUtf8(text);
        ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/r/v"), value));
        // mid(3, size - 7) strips the three characters of <v> and the four of </v>, leaving only
        // the escaped value.
        EXPECT_FALSE(lines[2].mid(3, lines[2].size() - 7).contains(QLatin1Char('<'))) << text;
        EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/r/v")), value) << text;
        EXPECT_EQ(XmlUnescape(XmlEscape(value)), value) << text;
    }
    EXPECT_EQ(XmlEscape(QStringLiteral("a&<>'\"")), QStringLiteral("a&amp;&lt;&gt;&apos;&quot;"));
    // Entity names match without regard to case, so &LT; and &Amp; decode like &lt; and &amp;.
    EXPECT_EQ(XmlUnescape(QStringLiteral("&LT;&Amp;&quot;")), QStringLiteral("<&\""));
}

TEST_F(XmlStoreTest, PathWalkEdgeCases)
{
    const XmlLines record{"<body>", "<config>", "<backcolor>1</backcolor>", "</config>", "</body>"};

    XmlLines lines = record;
    // A wrong-case name and, next, a missing parent make SetXmlValue and AddXmlValue return false.
    EXPECT_FALSE(SetXmlValue(lines, QStringLiteral("body/Config/backcolor"), QStringLiteral("2")))
        << "names compare case-sensitively";
    EXPECT_FALSE(AddXmlValue(lines, QStringLiteral("body/none/x"), QStringLiteral("2")));
    // AddXmlNode under a missing parent returns true, yet the list stays as it was, as the check
    // after it shows.
    EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body/none"), QStringLiteral("x")));
    EXPECT_EQ(lines, record);
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/none/backcolor")), QString());
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/config/backcolor")), QStringLiteral("1"));

    // Empty path or empty list.
    XmlLines empty;
    // values starts non-empty to show that a failed GetXmlValues leaves the output list alone.
    QStringList values{QStringLiteral("keep")};
    EXPECT_FALSE(AddXmlNode(empty, QStringLiteral("body"), QStringLiteral("x")));
    // An empty path fails even against a real record.
    EXPECT_FALSE(SetXmlValue(lines, QString(), QStringLiteral("v")));
    EXPECT_FALSE(AddXmlValue(empty, QStringLiteral("a/b"), QStringLiteral("v")));
    EXPECT_FALSE(ClearXmlValues(empty, QStringLiteral("a/b")));
    EXPECT_FALSE(GetXmlValues(empty, values, QStringLiteral("a/b")));
    EXPECT_EQ(values, QStringList{QStringLiteral("keep")});
    EXPECT_EQ(GetXmlValue(empty, QStringLiteral("a/b")), QString());
}

// GetXmlValue keeps scanning past a's close tag and returns the first x after it, here the one
// inside b. GetXmlValues looks only within a, so it succeeds with an empty list and clears the
// stale item.
TEST_F(XmlStoreTest, GetXmlValueSearchesPastCloseTagsButGetXmlValuesStops)
{
    const XmlLines lines{"<body>", "<a>", "<y>1</y>", "</a>", "<b>", "<x>2</x>", "<x>3</x>", "</b>", "</body>"};
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/a/x")), QStringLiteral("2"));
    QStringList values{QStringLiteral("stale")};
    EXPECT_TRUE(GetXmlValues(lines, values, QStringLiteral("body/a/x")));
    EXPECT_TRUE(values.isEmpty());
    EXPECT_TRUE(GetXmlValues(lines, values, QStringLiteral("body/b/x")));
    EXPECT_EQ(values, (QStringList{"2", "3"}));
}

// Three field leaves are written, then cleared and one added back, with a save, reformat and load
// between the steps. The final lines show the indented form ReformatXmlFile writes and that only
// the new field remains.
TEST_F(XmlStoreTest, RepeatedLeavesAreClearedAndAddedAgain)
{
    const QString path = Path("card.xml");
    ASSERT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(path, lines));
    ASSERT_TRUE(AddXmlNode(lines, QStringLiteral("body"), QStringLiteral("card")));
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/card/name"), QStringLiteral("n")));
    for (const char *v : {"1", "2", "3"})
        ASSERT_TRUE(AddXmlValue(lines, QStringLiteral("body/card/field"), QString::fromUtf8(v)));
    ASSERT_TRUE(SaveXmlLines(path, lines));
    ASSERT_TRUE(ReformatXmlFile(path, 2));

    ASSERT_TRUE(LoadXmlLines(path, lines));
    ASSERT_TRUE(ClearXmlValues(lines, QStringLiteral("body/card/field")));
    ASSERT_TRUE(AddXmlValue(lines, QStringLiteral("body/card/field"), QStringLiteral("9")));
    ASSERT_TRUE(SaveXmlLines(path, lines));
    ASSERT_TRUE(ReformatXmlFile(path, 2));

    ASSERT_TRUE(LoadXmlLines(path, lines));
    EXPECT_EQ(lines, (XmlLines{QString::fromUtf16(kXmlDeclaration), "<body>", "  <card>", "    <name>n</name>",
                               "    <field>9</field>", "  </card>", "</body>"}));
}

// The leaf goes before the first close tag after p's open tag, which here is item's, so it ends up
// inside item rather than directly in p.
TEST_F(XmlStoreTest, AddXmlValueInsertsBeforeTheFirstCloseTagEvenOfANestedElement)
{
    XmlLines lines{"<body>", "<p>", "<item>", "</item>", "</p>", "</body>"};
    ASSERT_TRUE(AddXmlValue(lines, QStringLiteral("body/p/v"), QStringLiteral("1")));
    EXPECT_EQ(lines, (XmlLines{"<body>", "<p>", "<item>", "<v>1</v>", "</item>", "</p>", "</body>"}));
}

} // namespace
