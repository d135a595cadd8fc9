/*
 * Checks the single-line tag parsers. IsXmlName and IsXmlAttribute judge a name or attribute text,
 * and ParseOpenTag, ParseCloseTag and ParseElementLine each recognise one kind of line, writing
 * the element name only on success.
 */
#include "core/XmlTagLines.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

const char *const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// In these cases a name is ASCII letters and digits that does not start with a digit; hyphens,
// underscores and non-ASCII letters are refused. An attribute value must be double-quoted and may
// not contain ' or &.
TEST(XmlTagLinesTest, NamesAndAttributes)
{
    const std::pair<const char *, bool> names[] = {{"a1", true}, {"1a", false}, {"a-b", false}, {"a_b", false},
                                                   {"ą", false}, {"", false},   {"Body", true}};
    for (const auto &[text, valid] : names)
        EXPECT_EQ(IsXmlName(QString::fromUtf8(text)), valid) << text;

    const std::pair<const char *, bool> attributes[] = {{"a=\"x\"", true},  {"a=\"\"", false},   {"ab=\"\"", true},
                                                        {"a=x", false},     {"a=\"x'\"", false}, {"1a=\"x\"", false},
                                                        {"a=\"x&\"", false}};
    for (const auto &[text, valid] : attributes)
        EXPECT_EQ(IsXmlAttribute(QString::fromUtf8(text)), valid) << text;
}

TEST(XmlTagLinesTest, LineKinds)
{
    enum Kind
    {
        Open,
        Close,
        Element,
        None
    };
    // Surrounding whitespace and one space before > are accepted. Two spaces before an attribute,
    // self-closing tags, two elements on one line, declarations and comments match no kind.
    const struct
    {
        const char *line;
        Kind kind;
        const char *name;
    } cases[] = {
        {"<body>", Open, "body"},
        {"  <body>  \t", Open, "body"},
        {"<a >", Open, "a"},
        {"<a b=\"1\">", Open, "a"},
        {"<a b=\"1\" c=\"2\">", Open, "a"},
        {"<a  b=\"1\">", None, ""},
        {"</a>", Close, "a"},
        {"<a/>", None, ""},
        {"</ a>", None, ""},
        {"</>", None, ""},
        {"<a>x</a>", Element, "a"},
        {"<a></a>", Element, "a"},
        {"<a>x</b>", None, ""},
        {"<a>x>y</a>", Element, "a"},
        {"<a>x</a><b>y</b>", None, ""},
        {"<a b=\"1\">x</a>", Element, "a"},
        {kDeclaration, None, ""},
        {"<!-- x -->", None, ""},
        {"plain text", None, ""},
    };
    for (const auto &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        QString open = QStringLiteral("?"), close = QStringLiteral("?"), element = QStringLiteral("?");
        EXPECT_EQ(ParseOpenTag(line, open), c.kind == Open) << c.line;
        EXPECT_EQ(ParseCloseTag(line, close), c.kind == Close) << c.line;
        EXPECT_EQ(ParseElementLine(line, element), c.kind == Element) << c.line;
        const QString &name = c.kind == Open ? open : c.kind == Close ? close : element;
        if (c.kind != None)
            EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.line;
        else
            EXPECT_EQ(open + close + element, QStringLiteral("???")) << "name set for " << c.line;
    }
}

} // namespace
