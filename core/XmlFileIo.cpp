#include "core/XmlFileIo.h"

#include "core/Helpers.h"
#include "platform/System.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace XmlFileIo
{

namespace
{

QString DecodeLine(QByteArrayView bytes, BadLines badLines)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() && badLines == BadLines::Empty)
        return QString();
    return text;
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

void SplitLines(const QByteArray &data, QStringList &lines, BadLines badLines)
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
        lines.append(DecodeLine(bytes.sliced(start, length), badLines));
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

ReadResult ReadLines(const QString &path, QStringList &lines, BadLines badLines)
{
    lines.clear();
    QByteArray data;
    bool tooLarge = false;
    if (!Platform::ReadWholeFile(path, data, kMaxDataFileBytes, &tooLarge))
        return tooLarge ? ReadResult::Refused : ReadResult::Failed;
    SplitLines(data, lines, badLines);
    return ReadResult::Read;
}

bool ReadLinesRetrying(const QString &path, QStringList &lines, BadLines badLines)
{
    bool refused = false;
    const bool done = Retry([&] {
        const ReadResult result = ReadLines(path, lines, badLines);
        refused = result == ReadResult::Refused;
        return result != ReadResult::Failed;
    });
    return done && !refused;
}

bool WriteBytes(const QString &path, const QByteArray &data, Flush flush)
{
    return Platform::WriteFileAtomically(path, data, flush == Flush::EachFile);
}

} // namespace XmlFileIo
