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

// Lines end at LF or CR LF; a lone CR stays in its line. An empty text gives one empty line, a final line end
// no empty line after it.
template <typename View, typename Decode> void SplitView(View data, QStringList &lines, Decode decode)
{
    qsizetype start = 0;
    do {
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0)
            end = data.size();
        qsizetype length = end - start;
        if (length > 0 && data[end - 1] == '\r' && end < data.size())
            --length;
        lines.append(decode(data.sliced(start, length)));
        start = next;
    } while (start < data.size());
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
    // A file of valid UTF-8 is decoded in one go. Otherwise each line is decoded on its own, so that only the bad
    // lines are touched; so is a text with a BOM inside, which the line decoder drops at a line's start.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (!decoder.hasError() && !text.contains(QChar(0xFEFF))) {
        SplitView(QStringView(text), lines, [](QStringView line) { return line.toString(); });
        return;
    }
    SplitView(QByteArrayView(data), lines, [&](QByteArrayView line) { return DecodeLine(line, badLines); });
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
