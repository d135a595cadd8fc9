/*
 * Tells a single line apart as an open tag, a close tag or a one-line element, using a narrow
 * grammar. Names are an ASCII letter followed by ASCII letters or digits, and attributes are
 * name="value" pairs split by single spaces. The public parsers trim the line with TrimTextView
 * and pass it to the trimmed rules. ParseElementLine applies the open-tag rule to the head up to
 * the first ">" and the close-tag rule to the tail from the next "<", and requires the two names
 * to match. The QString overloads wrap the view overloads.
 */
#include "core/XmlTagLines.h"

#include "core/Helpers.h"

namespace
{

// ASCII only, so an accented letter ends a name.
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
    // "<a>" is the shortest open tag. "</a>" and "<a>x</a>" fail below, because their inner text
    // ("/a", "a>x</a"), or its part before the first space, is no name.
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
    // Attributes are split at single spaces. A double space gives an empty token, which no
    // attribute matches. One trailing space leaves rest empty and is accepted, as in "<a >" or "<a
    // b="c" >".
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
    // "</a>" is the shortest close tag. No space is allowed, so "</a >" is not a close tag.
    if (line.size() <= 3 || !line.startsWith(QLatin1String("</")) || !line.endsWith(QLatin1Char('>')))
        return false;
    const QStringView inner = line.sliced(2, line.size() - 3);
    if (!IsXmlName(inner))
        return false;
    name = inner;
    return true;
}

} // namespace

// "body2" passes; "_x", "a-b" and "ns:a" fail.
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
    // These are the five characters XmlEscape replaces. Since "&" is one of them, a value can hold
    // neither these characters nor entities.
    for (QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\'') || c == QLatin1Char('"') ||
            c == QLatin1Char('&'))
            return false;
    }
    return true;
}

bool IsXmlAttribute(QStringView text)
{
    // a="x" is the shortest attribute at five characters. An empty value, a="", has four and is
    // refused.
    if (text.size() <= 4)
        return false;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || !IsXmlName(text.first(equals)))
        return false;
    const QStringView value = text.sliced(equals + 1);
    // Only double quotes delimit a value; single quotes fail.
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
    // The text runs up to the first "<" after the head, so it may hold ">" but never "<".
    // "<a>x</a>" gives head "<a>", text "x" and tail "</a>". "<a></a>" passes with empty text.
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
