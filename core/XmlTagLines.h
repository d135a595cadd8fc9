#pragma once

// A tag line is a line of a data file that holds an open tag ("<name>", attributes allowed), a close tag
// ("</name>") or a one-line element ("<name>text</name>"). The store's path walks, the record writer and the
// validation all tell these apart here, so they agree on every line. Each parser trims the line itself and gives
// the element name only when the line is of its kind; no line is of two kinds, and a comment or the declaration is
// of none. Letters and digits are ASCII only.

#include <QString>

[[nodiscard]] bool IsXmlName(QStringView text);
[[nodiscard]] bool IsXmlAttrValue(QStringView text);
[[nodiscard]] bool IsXmlAttribute(QStringView text);

// Each gives the element name through name, set only when the line is of that kind.
[[nodiscard]] bool ParseOpenTag(QStringView line, QString &name);
[[nodiscard]] bool ParseCloseTag(QStringView line, QString &name);
[[nodiscard]] bool ParseElementLine(QStringView line, QString &name);

// The same, the name a view into line: the store's walks test every line of a file this way without copying.
[[nodiscard]] bool ParseOpenTag(QStringView line, QStringView &name);
[[nodiscard]] bool ParseCloseTag(QStringView line, QStringView &name);
[[nodiscard]] bool ParseElementLine(QStringView line, QStringView &name);
