/*
 * Tests whole-file checks and re-indentation. ValidateXmlFile reads a file and reports a pass flag
 * plus a status number, and ReformatXmlFile rewrites a file in place with a given indent, read
 * back through LoadXmlLines to compare lines. The fixture writes each input under a new name in a
 * temporary folder, so the cases of one test never share a file.
 */
#include "core/XmlValidation.h"

#include "core/XmlStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

const char *const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A comment needs a space after <!-- and before --> with text in between. The declaration must
// carry an encoding, whose value matches in either case.
TEST(XmlValidationTest, CommentsAndDeclarations)
{
    EXPECT_TRUE(IsXmlComment(QStringLiteral("<!-- x -->")));
    EXPECT_FALSE(IsXmlComment(QStringLiteral("<!--x-->")));
    EXPECT_FALSE(IsXmlComment(QStringLiteral("<!--  -->")));
    EXPECT_TRUE(IsXmlDeclaration(QString::fromUtf8(kDeclaration)));
    EXPECT_TRUE(IsXmlDeclaration(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
    EXPECT_FALSE(IsXmlDeclaration(QStringLiteral("<?xml version=\"1.0\"?>")));
}

class XmlFileTest : public ::testing::Test
{
protected:
    // The running count gives paths f1.xml, f2.xml and so on, so every call gets a new file.
    // EXPECT_TRUE rather than ASSERT lets the helper return the path even after a failed open.
    QString Write(const QByteArray &bytes)
    {
        QString path = dir.filePath(QStringLiteral("f%1.xml").arg(++count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    int count = 0;
};

// Status 0 goes with success. A file with no declaration or with two of them, and zero or binary
// bytes, give 2. A root with no leaf anywhere, even one holding an empty child, a stray or
// mismatched close tag, or an unrecognised line gives 3. A comment before the root is accepted.
TEST_F(XmlFileTest, ValidateXmlFileStatuses)
{
    const QByteArray decl = QByteArray(kDeclaration) + "\r\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
        int status;
    } cases[] = {
        {"config file", decl + "<body>\r\n  <config>\r\n    <a>1</a>\r\n    <b>2</b>\r\n  </config>\r\n</body>\r\n", 0},
        {"start file", decl + "<body>\r\n  <parameter>0AB@1</parameter>\r\n</body>\r\n", 0},
        {"with comment", decl + "<!-- note -->\r\n<body>\r\n<c>\r\n<a>1</a>\r\n</c>\r\n</body>\r\n", 0},
        {"empty root", decl + "<body>\r\n</body>\r\n", 3},
        {"root with an empty child", decl + "<body>\r\n<c>\r\n</c>\r\n</body>\r\n", 3},
        {"no declaration", "<body>\r\n<a>1</a>\r\n</body>\r\n", 2},
        {"two declarations", decl + decl + "<body>\r\n<a>1</a>\r\n</body>\r\n", 2},
        {"stray close tag", decl + "</a>\r\n", 3},
        {"mismatched close", decl + "<body>\r\n<a>1</a>\r\n</bodx>\r\n", 3},
        {"unknown line", decl + "<body>\r\n<a>1</a>\r\nhello\r\n</body>\r\n", 3},
        {"zero bytes", QByteArray(), 2},
        {"binary", QByteArray("\x00\xff\x01", 3), 2},
    };
    for (const auto &c : cases) {
        int status = -1;
        EXPECT_EQ(ValidateXmlFile(Write(c.bytes), status), c.status == 0) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
    int status = -1;
    EXPECT_FALSE(ValidateXmlFile(dir.filePath(QStringLiteral("missing.xml")), status));
    // A missing file fails with status 1.
    EXPECT_EQ(status, 1);
}

// Only ASCII characters decide a line's kind, so bytes that are not UTF-8 neither hide a line nor make junk pass.
TEST_F(XmlFileTest, LinesThatAreNotUtf8AreJudgedByTheirAsciiCharacters)
{
    const QByteArray decl = QByteArray(kDeclaration) + "\r\n";
    const QByteArray bom = "\xEF\xBB\xBF";
    // A bad byte inside leaf text, or after the declaration, still passes. One standing alone,
    // inside plain text, right after a tag, or inside a tag name leaves the line unrecognised and
    // gives 3.
    const struct
    {
        const char *name;
        QByteArray bytes;
        int status;
    } cases[] = {
        {"a leaf holding a stray byte is a leaf", decl + "<body>\r\n<c>\r\n<a>x\xFFy</a>\r\n</c>\r\n</body>\r\n", 0},
        {"the only leaf holding a cut-off sequence", decl + "<body>\r\n<a>\xC3</a>\r\n</body>\r\n", 0},
        {"a stray byte alone is junk", decl + "<body>\r\n<a>1</a>\r\n\xFF\r\n</body>\r\n", 3},
        {"junk text with a stray byte", decl + "<body>\r\n<a>1</a>\r\nab\xFE\r\n</body>\r\n", 3},
        {"a stray byte after a tag", decl + "<body>\xFF\r\n<a>1</a>\r\n</body>\r\n", 3},
        {"a stray byte inside a name", decl + "<body>\r\n<a\xFF>1</a\xFF>\r\n</body>\r\n", 3},
        {"a declaration holding a stray byte is still one",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\xFF\r\n<body>\r\n<a>1</a>\r\n</body>\r\n", 0},
        // The load drops a BOM opening the file, and the check agrees with what a load gives.
        {"a BOM before the declaration", bom + decl + "<body>\r\n<a>1</a>\r\n</body>\r\n", 0},
        {"a BOM before a comment", bom + "<!-- c -->\r\n" + decl + "<body>\r\n<a>1</a>\r\n</body>\r\n", 0},
        {"a BOM and a stray byte", bom + decl + "<body>\r\n<a>1</a>\r\n\xFF\r\n</body>\r\n", 3},
    };
    for (const auto &c : cases) {
        int status = -1;
        EXPECT_EQ(ValidateXmlFile(Write(c.bytes), status), c.status == 0) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
}

// Blank lines are dropped and the input's own indentation is discarded. Each level below the root
// adds two spaces, and the root's tags sit at column zero.
TEST_F(XmlFileTest, ReformatIndentsTheUsualRecordShape)
{
    const QString path = Write(QByteArray(kDeclaration) +
                               "\r\n      <body>\r\n\r\n<config>\r\n\t<a>1</a>\r\n\r\n        <b>2</b>\r\n</config>\r\n"
                               "  </body>\r\n");
    ASSERT_TRUE(ReformatXmlFile(path, 2));
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(path, lines));
    EXPECT_EQ(lines, (XmlLines{kDeclaration, "<body>", "  <config>", "    <a>1</a>", "    <b>2</b>", "  </config>",
                               "</body>"}));
}

// The comment is moved to column zero with a blank line before and after it, and the leaf stays
// one level in. A second reformat must give the same lines, so the blank lines it added are not
// doubled.
TEST_F(XmlFileTest, ReformatSetsCommentsApartAndIsStable)
{
    const QString path = Write(QByteArray(kDeclaration) + "\r\n<body>\r\n  <!-- note -->\r\n<a>1</a>\r\n</body>\r\n");
    ASSERT_TRUE(ReformatXmlFile(path, 2));
    XmlLines once;
    ASSERT_TRUE(LoadXmlLines(path, once));
    EXPECT_EQ(once, (XmlLines{kDeclaration, "<body>", "", "<!-- note -->", "", "  <a>1</a>", "</body>"}));
    ASSERT_TRUE(ReformatXmlFile(path, 2));
    XmlLines twice;
    ASSERT_TRUE(LoadXmlLines(path, twice));
    EXPECT_EQ(twice, once);
}

TEST_F(XmlFileTest, ReformatNestedProfileShape)
{
    const QString path = Write(QByteArray(kDeclaration) +
                               "\r\n<body>\r\n<prof>\r\n<name>p</name>\r\n<item>\r\n<id>1</id>\r\n<level>3</level>\r\n"
                               "</item>\r\n<item>\r\n<id>2</id>\r\n</item>\r\n</prof>\r\n</body>\r\n");
    ASSERT_TRUE(ReformatXmlFile(path, 2));
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(path, lines));
    // An open tag after leaves goes one level deeper and its contents stay there; the levels then follow the
    // close tags, so a second nested element starts one level out.
    EXPECT_EQ(lines, (XmlLines{kDeclaration, "<body>", "  <prof>", "    <name>p</name>", "      <item>",
                               "      <id>1</id>", "      <level>3</level>", "    </item>", "    <item>",
                               "      <id>2</id>", "    </item>", "  </prof>", "</body>"}));
}

// A root with no children reduces to its two tags at column zero. A file of only blank or
// whitespace lines counts as a success and is not rewritten. A missing file fails.
TEST_F(XmlFileTest, ReformatEdgeCases)
{
    const QString bodyOnly = Write(QByteArray(kDeclaration) + "\r\n  <body>\r\n    </body>\r\n");
    ASSERT_TRUE(ReformatXmlFile(bodyOnly, 2));
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(bodyOnly, lines));
    EXPECT_EQ(lines, (XmlLines{kDeclaration, "<body>", "</body>"}));

    const QByteArray blank = "\r\n  \r\n\t\r\n";
    const QString blankPath = Write(blank);
    EXPECT_TRUE(ReformatXmlFile(blankPath, 2));
    QFile file(blankPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), blank) << "a file of blank lines is left as it was";

    EXPECT_FALSE(ReformatXmlFile(dir.filePath(QStringLiteral("missing.xml")), 2));
}

} // namespace
