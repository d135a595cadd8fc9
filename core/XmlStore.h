#pragma once

// The line-based XML store through which every data file is read and written. A file is held as its list of
// lines; elements are found by walking the lines with a slash-separated path such as "body/config/backcolor".
// Files are UTF-8 without BOM, each line ending with CR LF. File operations retry on I/O errors (11 attempts,
// 100 ms apart) and report failure as false; nothing throws.

#include <QStringList>

using XmlLines = QStringList;

inline constexpr char16_t kXmlDeclaration[] = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// (Re)writes the file with the declaration, "<root>" and "</root>". A record is better written whole with
// WriteNewRecord (core/RecordWrite.h) than built on such a skeleton.
[[nodiscard]] bool CreateXmlFile(const QString &path, const QString &root);

// False at once, list untouched, when there is no such file; false too for a file larger than any data file
// (XmlFileIo::kMaxDataFileBytes), as for one that cannot be read.
[[nodiscard]] bool LoadXmlLines(const QString &path, XmlLines &lines);

// Replaces the file whole through a temporary file renamed over it, flushed to disk first; a failed save leaves the
// previous file as it was, and a new file appears only complete. A link under the name is replaced, not followed.
// Lines that would make a file larger than LoadXmlLines reads are refused, and nothing is written.
[[nodiscard]] bool SaveXmlLines(const QString &path, const XmlLines &lines);

// Inserts an empty child element before the close tag of the element the path names. True unless the path or
// the list is empty, even when that close tag is not found.
[[nodiscard]] bool AddXmlNode(XmlLines &lines, const QString &path, const QString &child);

// Inserts the leaf before the first close tag after its parent, for repeated leaves.
[[nodiscard]] bool AddXmlValue(XmlLines &lines, const QString &path, const QString &value);

// Replaces the leaf's value, or inserts the leaf after the leaves that already open the parent element.
[[nodiscard]] bool SetXmlValue(XmlLines &lines, const QString &path, const QString &value);

// The leaf's text, unescaped; empty when not found.
QString GetXmlValue(const XmlLines &lines, const QString &path);

// Every value of a repeated leaf, up to the first close tag after the parent.
[[nodiscard]] bool GetXmlValues(const XmlLines &lines, QStringList &values, const QString &path);

// Blanks every matching leaf to the end of the list; the next reformat drops the blank lines.
[[nodiscard]] bool ClearXmlValues(XmlLines &lines, const QString &path);

QString XmlEscape(const QString &text);
QString XmlUnescape(const QString &text);
