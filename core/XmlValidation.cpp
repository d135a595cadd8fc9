#include "core/XmlValidation.h"

#include "core/Helpers.h"
#include "core/XmlFileIo.h"
#include "core/XmlStore.h"

#include <QStringList>

#include <vector>

namespace
{

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The open-tag rule on an already trimmed text.
bool ParseTrimmedOpenTag(QStringView line, QStringView &name)
{
    if (line.size() <= 2 || !line.startsWith(QLatin1Char('<')) || !line.endsWith(QLatin1Char('>')))
        return false;
    const QStringView inner = line.sliced(1, line.size() - 2);
    const qsizetype space = inner.indexOf(QLatin1Char(' '));
    if (space < 0) {
        if (!IsXmlName(inner))
            return false;
        name = inner;
        return true;
    }
    const QStringView head = inner.first(space);
    if (!IsXmlName(head))
        return false;
    QStringView rest = inner.sliced(space + 1);
    while (!rest.isEmpty()) {
        const qsizetype next = rest.indexOf(QLatin1Char(' '));
        if (next < 0) {
            if (!IsXmlAttribute(rest))
                return false;
            break;
        }
        if (!IsXmlAttribute(rest.first(next)))
            return false;
        rest = rest.sliced(next + 1);
    }
    name = head;
    return true;
}

bool ParseTrimmedCloseTag(QStringView line, QStringView &name)
{
    if (line.size() <= 3 || !line.startsWith(QLatin1String("</")) || !line.endsWith(QLatin1Char('>')))
        return false;
    const QStringView inner = line.sliced(2, line.size() - 3);
    if (!IsXmlName(inner))
        return false;
    name = inner;
    return true;
}

} // namespace

bool IsXmlName(QStringView text)
{
    if (text.isEmpty() || !IsAsciiLetter(text[0]))
        return false;
    for (QChar c : text.sliced(1)) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c))
            return false;
    }
    return true;
}

bool IsXmlAttrValue(QStringView text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\'') || c == QLatin1Char('"') ||
            c == QLatin1Char('&'))
            return false;
    }
    return true;
}

bool IsXmlAttribute(QStringView text)
{
    if (text.size() <= 4)
        return false;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || !IsXmlName(text.first(equals)))
        return false;
    const QStringView value = text.sliced(equals + 1);
    if (value.size() <= 1 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return false;
    return IsXmlAttrValue(value.sliced(1, value.size() - 2));
}

bool ParseOpenTag(QStringView line, QStringView &name)
{
    return ParseTrimmedOpenTag(TrimTextView(line), name);
}

bool ParseCloseTag(QStringView line, QStringView &name)
{
    return ParseTrimmedCloseTag(TrimTextView(line), name);
}

bool ParseElementLine(QStringView line, QStringView &name)
{
    const QStringView trimmed = TrimTextView(line);
    const qsizetype headEnd = trimmed.indexOf(QLatin1Char('>'));
    if (trimmed.isEmpty() || headEnd < 0)
        return false;
    QStringView headName;
    if (!ParseTrimmedOpenTag(trimmed.first(headEnd + 1), headName))
        return false;
    const QStringView rest = trimmed.sliced(headEnd + 1);
    const qsizetype tailStart = rest.indexOf(QLatin1Char('<'));
    if (tailStart < 0 || !rest.contains(QLatin1Char('>')))
        return false;
    QStringView tailName;
    if (!ParseTrimmedCloseTag(rest.sliced(tailStart), tailName) || tailName != headName)
        return false;
    name = headName;
    return true;
}

bool ParseOpenTag(QStringView line, QString &name)
{
    QStringView view;
    if (!ParseOpenTag(line, view))
        return false;
    name = view.toString();
    return true;
}

bool ParseCloseTag(QStringView line, QString &name)
{
    QStringView view;
    if (!ParseCloseTag(line, view))
        return false;
    name = view.toString();
    return true;
}

bool ParseElementLine(QStringView line, QString &name)
{
    QStringView view;
    if (!ParseElementLine(line, view))
        return false;
    name = view.toString();
    return true;
}

bool IsXmlComment(const QString &line)
{
    const QString trimmed = TrimText(line);
    return trimmed.size() >= 10 && trimmed.startsWith(QLatin1String("<!-- ")) &&
           trimmed.endsWith(QLatin1String(" -->"));
}

bool IsXmlDeclaration(const QString &line)
{
    const QString lower = TrimText(line).toLower();
    return lower.contains(QLatin1String("<?xml")) && lower.contains(QLatin1String(" version=\"1.0\" ")) &&
           lower.contains(QLatin1String(" encoding=\"utf-8\"")) && lower.contains(QLatin1String("?>"));
}

bool ValidateXmlFile(const QString &path, int &status)
{
    status = XmlFileMissing;
    if (!XmlFileIo::FileExists(path))
        return false;

    // Only the ASCII characters of a line decide its kind, so a line that is not valid UTF-8 is judged by them too:
    // a leaf holding a stray byte stays a leaf, and a stray byte alone is a line of no known kind.
    status = XmlFileValid;
    QStringList lines;
    if (!XmlFileIo::ReadLinesRetrying(path, lines, XmlFileIo::BadLines::Replaced))
        return false;

    std::vector<QString> open;
    int n = -1;
    bool declarationSeen = false;
    bool leafPending = true;
    bool afterClose = false;
    QStringView name;
    for (const QString &raw : std::as_const(lines)) {
        const QString line = TrimText(raw);
        if (line.isEmpty())
            continue;
        if (IsXmlDeclaration(line)) {
            if (declarationSeen) {
                declarationSeen = false;
                break;
            }
            declarationSeen = true;
        } else if (IsXmlComment(line)) {
        } else if (ParseTrimmedOpenTag(line, name)) {
            open.push_back(name.toString());
            if (!afterClose)
                ++n;
        } else if (ParseElementLine(line, name)) {
            if (leafPending) {
                ++n;
                leafPending = false;
            }
        } else if (ParseTrimmedCloseTag(line, name)) {
            if (open.empty() || open.back() != name) {
                status = XmlFileBadStructure;
                break;
            }
            open.pop_back();
            --n;
            leafPending = true;
            afterClose = true;
        } else {
            status = XmlFileBadStructure;
            break;
        }
    }
    if (!declarationSeen)
        status = XmlFileNoDeclaration;
    else if (status == XmlFileValid && n != 0)
        status = XmlFileBadStructure;
    return status == XmlFileValid;
}

XmlLines ReformatXmlLines(const XmlLines &input, int indent)
{
    XmlLines output;
    int level = -1;
    bool leafPending = true;
    bool afterClose = false;
    bool inLeafRun = false;
    bool lastWasClose = false;
    QStringView name;
    for (const QString &raw : input) {
        const QString line = TrimText(raw);
        if (line.isEmpty())
            continue;
        if (ParseTrimmedOpenTag(line, name)) {
            if (!afterClose)
                ++level;
            afterClose = false;
            lastWasClose = false;
        }
        if (leafPending && ParseElementLine(line, name)) {
            ++level;
            leafPending = false;
            inLeafRun = true;
            lastWasClose = false;
        }
        if (ParseTrimmedCloseTag(line, name)) {
            afterClose = true;
            if (inLeafRun || lastWasClose)
                --level;
            leafPending = true;
            inLeafRun = false;
            lastWasClose = true;
        }

        if (IsXmlComment(line)) {
            output << QString() << line << QString();
        } else if (IsXmlDeclaration(line)) {
            output << line;
        } else {
            output << QString(qMax(0, level * indent), QLatin1Char(' ')) + line;
        }
    }
    return output;
}

bool ReformatXmlFile(const QString &path, int indent)
{
    if (!XmlFileIo::FileExists(path))
        return false;

    bool refused = false;
    const bool done = XmlFileIo::Retry([&] {
        XmlLines input;
        if (!LoadXmlLines(path, input))
            return false;
        const XmlLines output = ReformatXmlLines(input, indent);
        if (output.isEmpty())
            return true;
        const QByteArray data = XmlFileIo::JoinLines(output);
        // The indentation can take a file past what a load reads; no attempt does better then.
        refused = !XmlFileIo::FitsDataFile(data.size());
        return refused || XmlFileIo::WriteBytesRetrying(path, data);
    });
    return done && !refused;
}
