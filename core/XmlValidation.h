#pragma once

// The comment and declaration lines, the structural check and the re-indenting that ends every write; the tag
// lines are told apart in core/XmlTagLines.h. Every test runs on the trimmed line.

#include "core/XmlStore.h"

#include <QString>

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
