#pragma once

// The kinds of line a data file may hold, the structural check and the re-indenting that ends every write.
// Every test runs on the trimmed line; letters and digits are ASCII only.

#include "core/XmlStore.h"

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

[[nodiscard]] bool IsXmlComment(const QString &line);
[[nodiscard]] bool IsXmlDeclaration(const QString &line);

enum XmlFileStatus
{
    XmlFileValid = 0,
    XmlFileMissing = 1,
    XmlFileNoDeclaration = 2, // none, or a second one
    XmlFileBadStructure = 3,
};

// True only for status XmlFileValid. A line is classified by its ASCII characters even where it is not valid UTF-8;
// a BOM opening a line is dropped, as the store's load drops it. False, as for an unreadable file, for a file
// larger than any data file.
[[nodiscard]] bool ValidateXmlFile(const QString &path, int &status);

// The lines with empty ones dropped, comments set apart and the rest indented by level: what ReformatXmlFile
// writes. Empty when every line was empty.
XmlLines ReformatXmlLines(const XmlLines &input, int indent);

// Rewrites the file with its lines reformatted; a file of empty lines only is left as it is. False, the file left
// as it is, when the indentation would make it larger than a load reads.
[[nodiscard]] bool ReformatXmlFile(const QString &path, int indent);
