#include "core/XmlFileIo.h"

#include "core/Helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace XmlFileIo
{

namespace
{

QString DecodeLine(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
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

bool ReadLines(const QString &path, QStringList &lines)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    qsizetype start = 0;
    do {
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0)
            end = data.size();
        qsizetype length = end - start;
        if (length > 0 && data[end - 1] == '\r' && end < data.size())
            --length;
        lines.append(DecodeLine(QByteArrayView(data).sliced(start, length)));
        start = next;
    } while (start < data.size());
    return true;
}

bool WriteLines(const QString &path, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines) {
        data += line.toUtf8();
        data += "\r\n";
    }

    // A file that does not exist yet has no previous content to protect: it is written in place and removed again
    // when the write fails, which leaves the folder as it was without the temporary file, disk flush and rename
    // that replacing a file needs. Any failure to create it (it exists, or cannot be made) takes the replace path.
    QFile fresh(path);
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (fresh.write(data) == data.size()) {
            fresh.close();
            if (fresh.error() == QFileDevice::NoError)
                return true;
        }
        fresh.close();
        fresh.remove();
        return false;
    }

    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, file size limit) shows in write()'s count; a buffered device
    // flushes at commit, drops the short count there and reports success over a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace XmlFileIo
