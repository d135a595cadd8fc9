#include "core/XmlStore.h"

#include "core/Helpers.h"
#include "core/XmlFileIo.h"
#include "core/XmlTagLines.h"

#include <algorithm>

namespace
{

QString LeafLine(const QString &leaf, const QString &value)
{
    return QLatin1Char('<') + leaf + QLatin1Char('>') + XmlEscape(value) + QLatin1String("</") + leaf +
           QLatin1Char('>');
}

// The text of a one-line element: between the first ">" and the next "<", still escaped.
QStringView ElementText(QStringView line)
{
    const qsizetype headEnd = line.indexOf(QLatin1Char('>'));
    const qsizetype tailStart = line.indexOf(QLatin1Char('<'), headEnd + 1);
    return line.sliced(headEnd + 1, tailStart - headEnd - 1);
}

// Whether the trimmed line is the one-line element named leaf. The open tag's name is compared first, so a walk
// passes over the lines of other leaves, which hold most of a record's characters, without reading their texts.
bool IsLeafLine(QStringView trimmed, QStringView leaf)
{
    if (trimmed.size() < leaf.size() + 2 || trimmed[0] != QLatin1Char('<') || !trimmed.sliced(1).startsWith(leaf))
        return false;
    const QChar afterName = trimmed[leaf.size() + 1];
    QStringView name;
    return (afterName == QLatin1Char('>') || afterName == QLatin1Char(' ')) && ParseElementLine(trimmed, name) &&
           name == leaf;
}

// Walks the lines as the path directs: parent segments match open tags in order, wherever they stand; from the
// line after the last parent match, onLeafLine(index, trimmed line, leaf) is called for each line until it
// returns true. Returns whether it did. The trimmed line is a view into lines, valid until lines change. Blank
// lines are passed over: no tag stands on them, so no step of a walk acts on them.
template <typename OnLeafLine> bool WalkPath(const XmlLines &lines, const QString &path, OnLeafLine onLeafLine)
{
    QStringView remaining(path);
    qsizetype slash = remaining.indexOf(QLatin1Char('/'));
    QString leaf;
    if (slash < 0)
        leaf = path;
    QStringView name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = TrimTextView(lines[i]);
        if (line.isEmpty())
            continue;
        if (slash >= 0) {
            if (ParseOpenTag(line, name) && name == remaining.first(slash)) {
                remaining = remaining.sliced(slash + 1);
                slash = remaining.indexOf(QLatin1Char('/'));
                if (slash < 0)
                    leaf = remaining.toString();
            }
            continue;
        }
        if (onLeafLine(i, line, leaf))
            return true;
    }
    return false;
}

} // namespace

bool CreateXmlFile(const QString &path, const QString &root)
{
    const XmlLines lines{QString::fromUtf16(kXmlDeclaration), QLatin1Char('<') + root + QLatin1Char('>'),
                         QLatin1String("</") + root + QLatin1Char('>')};
    return SaveXmlLines(path, lines);
}

bool LoadXmlLines(const QString &path, XmlLines &lines)
{
    if (!XmlFileIo::FileExists(path))
        return false;
    return XmlFileIo::ReadLinesRetrying(path, lines);
}

bool SaveXmlLines(const QString &path, const XmlLines &lines)
{
    return XmlFileIo::WriteBytesRetrying(path, XmlFileIo::JoinLines(lines));
}

bool AddXmlNode(XmlLines &lines, const QString &path, const QString &child)
{
    if (path.isEmpty() || lines.isEmpty())
        return false;
    WalkPath(lines, path, [&](qsizetype i, QStringView line, const QString &leaf) {
        QStringView name;
        if (!ParseCloseTag(line, name) || name != leaf)
            return false;
        lines.insert(i, QLatin1String("</") + child + QLatin1Char('>'));
        lines.insert(i, QLatin1Char('<') + child + QLatin1Char('>'));
        return true;
    });
    return true;
}

bool AddXmlValue(XmlLines &lines, const QString &path, const QString &value)
{
    if (path.isEmpty() || lines.isEmpty())
        return false;
    return WalkPath(lines, path, [&](qsizetype i, QStringView line, const QString &leaf) {
        QStringView name;
        if (!ParseCloseTag(line, name))
            return false;
        lines.insert(i, LeafLine(leaf, value));
        return true;
    });
}

bool SetXmlValue(XmlLines &lines, const QString &path, const QString &value)
{
    if (path.isEmpty() || lines.isEmpty())
        return false;
    return WalkPath(lines, path, [&](qsizetype i, QStringView line, const QString &leaf) {
        if (IsLeafLine(line, leaf)) {
            // Keep the open tag as written (attributes included) and the close tag; only the text changes.
            const qsizetype headEnd = line.indexOf(QLatin1Char('>'));
            const qsizetype tailStart = line.indexOf(QLatin1Char('<'), headEnd + 1);
            QString replaced = line.first(headEnd + 1).toString();
            replaced += XmlEscape(value);
            replaced += line.sliced(tailStart);
            lines[i] = replaced;
            return true;
        }
        // The line of another leaf is neither an open nor a close tag.
        QStringView name;
        if (ParseOpenTag(line, name) || ParseCloseTag(line, name)) {
            lines.insert(i, LeafLine(leaf, value));
            return true;
        }
        return false;
    });
}

QString GetXmlValue(const XmlLines &lines, const QString &path)
{
    QString value;
    if (path.isEmpty() || lines.isEmpty())
        return value;
    WalkPath(lines, path, [&](qsizetype, QStringView line, const QString &leaf) {
        if (!IsLeafLine(line, leaf))
            return false;
        value = XmlUnescape(ElementText(line).toString());
        return true;
    });
    return value;
}

bool GetXmlValues(const XmlLines &lines, QStringList &values, const QString &path)
{
    if (path.isEmpty() || lines.isEmpty())
        return false;
    values.clear();
    WalkPath(lines, path, [&](qsizetype, QStringView line, const QString &leaf) {
        if (IsLeafLine(line, leaf)) {
            values.append(XmlUnescape(ElementText(line).toString()));
            return false;
        }
        // The line of another leaf is no close tag either.
        QStringView name;
        return ParseCloseTag(line, name);
    });
    return true;
}

bool ClearXmlValues(XmlLines &lines, const QString &path)
{
    if (path.isEmpty() || lines.isEmpty())
        return false;
    WalkPath(lines, path, [&](qsizetype i, QStringView line, const QString &leaf) {
        if (IsLeafLine(line, leaf))
            lines[i].clear();
        return false;
    });
    return true;
}

QString XmlEscape(const QString &text)
{
    // Most values, every encoded one among them, hold none of these: they are returned without a copy.
    const auto needsEntity = [](QChar c) {
        return c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\'') ||
               c == QLatin1Char('"');
    };
    if (std::none_of(text.begin(), text.end(), needsEntity))
        return text;
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    result.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return result;
}

QString XmlUnescape(const QString &text)
{
    // Every entity starts with "&"; most values hold none.
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    result.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    result.replace(QLatin1String("&apos;"), QLatin1String("'"), Qt::CaseInsensitive);
    result.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    result.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return result;
}
