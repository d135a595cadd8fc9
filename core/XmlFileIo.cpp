#include "core/XmlFileIo.h"

#include "core/Helpers.h"
#include "platform/System.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace XmlFileIo
{

namespace
{

bool OpensWithBom(QByteArrayView bytes)
{
    return bytes.size() >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF';
}

QString DecodeLine(QByteArrayView bytes, BadLines badLines)
{
    // Most lines are valid and open with no BOM: for them the plain conversion is the decoding, and cheaper.
    if (!OpensWithBom(bytes) && bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() && badLines == BadLines::Empty)
        return QString();
    return text;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name of the element whose open tag starts the line as its decoding would read: after a BOM opening the line
// and any spaces or control characters, "<", an ASCII name, then ">" or a space. Empty when the line starts
// otherwise. Only ASCII bytes make such a start, and they decode to themselves.
QByteArrayView OpeningTagName(QByteArrayView line)
{
    qsizetype at = OpensWithBom(line) ? 3 : 0;
    while (at < line.size() && static_cast<uchar>(line[at]) <= 32)
        ++at;
    if (at + 1 >= line.size() || line[at] != '<' || !IsAsciiLetter(line[at + 1]))
        return QByteArrayView();
    const qsizetype start = at + 1;
    at = start + 1;
    while (at < line.size() && (IsAsciiLetter(line[at]) || (line[at] >= '0' && line[at] <= '9')))
        ++at;
    if (at == line.size() || (line[at] != '>' && line[at] != ' '))
        return QByteArrayView();
    return line.sliced(start, at - start);
}

// Every line without names; with them, all but those opening with the tag of an element named otherwise.
bool LineWanted(QByteArrayView line, const QStringList *names)
{
    if (!names)
        return true;
    const QByteArrayView tagName = OpeningTagName(line);
    if (tagName.isEmpty())
        return true;
    const QLatin1StringView name(tagName.data(), tagName.size());
    return std::any_of(names->begin(), names->end(),
                       [&](const QString &wanted) { return wanted.size() == name.size() && wanted == name; });
}

} // namespace

void WaitBetweenAttempts()
{
    WaitMilliseconds(100);
}

bool FileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

void SplitLines(const QByteArray &data, QStringList &lines, BadLines badLines, const QStringList *names)
{
    // Each line is decoded on its own, so only the bad lines of a damaged file are touched. A valid file gives what
    // decoding it whole would, as a line end is a byte no other character holds; and no copy of the whole text is
    // made, nor searched for a BOM (the line decoder drops one at a line's start).
    const QByteArrayView bytes(data);
    qsizetype start = 0;
    do {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        if (length > 0 && bytes[end - 1] == '\r' && end < bytes.size())
            --length;
        const QByteArrayView line = bytes.sliced(start, length);
        lines.append(LineWanted(line, names) ? DecodeLine(line, badLines) : QString());
        start = next;
    } while (start < bytes.size());
}

QByteArray JoinLines(const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toUtf8();
        data += "\r\n";
    }
    return data;
}

ReadResult ReadLines(const QString &path, QStringList &lines, BadLines badLines, const QStringList *names)
{
    lines.clear();
    QByteArray data;
    bool tooLarge = false;
    if (!Platform::ReadWholeFile(path, data, kMaxDataFileBytes, &tooLarge))
        return tooLarge ? ReadResult::Refused : ReadResult::Failed;
    SplitLines(data, lines, badLines, names);
    return ReadResult::Read;
}

bool ReadLinesRetrying(const QString &path, QStringList &lines, BadLines badLines, const QStringList *names)
{
    bool refused = false;
    const bool done = Retry([&] {
        const ReadResult result = ReadLines(path, lines, badLines, names);
        refused = result == ReadResult::Refused;
        return result != ReadResult::Failed;
    });
    return done && !refused;
}

bool WriteBytes(const QString &path, const QByteArray &data, Flush flush)
{
    // A file its own load refuses would lose the record it replaces, and every later change of it.
    if (!FitsDataFile(data.size()))
        return false;
    return Platform::WriteFileAtomically(path, data, flush == Flush::EachFile);
}

bool WriteBytesRetrying(const QString &path, const QByteArray &data, Flush flush)
{
    if (!FitsDataFile(data.size()))
        return false;
    return Retry([&] { return WriteBytes(path, data, flush); });
}

} // namespace XmlFileIo
