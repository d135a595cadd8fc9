#pragma once

// The kinds of line a data file may hold, the structural check and the re-indenting that ends every write.
// Every test runs on the trimmed line; letters and digits are ASCII only.

#include <QString>

bool IsXmlName(QStringView text);
bool IsXmlAttrValue(QStringView text);
bool IsXmlAttribute(QStringView text);

// Each gives the element name through name, set only when the line is of that kind.
bool ParseOpenTag(const QString &line, QString &name);
bool ParseCloseTag(const QString &line, QString &name);
bool ParseElementLine(const QString &line, QString &name);

bool IsXmlComment(const QString &line);
bool IsXmlDeclaration(const QString &line);

enum XmlFileStatus
{
    XmlFileValid = 0,
    XmlFileMissing = 1,
    XmlFileNoDeclaration = 2, // none, or a second one
    XmlFileBadStructure = 3,
};

// True only for status XmlFileValid.
bool ValidateXmlFile(const QString &path, int &status);

// Rewrites the file with empty lines dropped, comments set apart and the rest indented by level.
bool ReformatXmlFile(const QString &path, int indent);
