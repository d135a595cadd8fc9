#include "launcher/UpdateFiles.h"

#include "core/TextCoding.h"
#include "core/UserFiles.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "launcher/FileReplacing.h"

#include <QFile>

bool WriteStartFile()
{
    // Written complete under a new name of its own and then renamed over the start file, so a link planted under
    // the start file's name is replaced and never written through.
    const QString path = StartFilePath();
    const QString temporary = NewFileBeside(path);
    if (temporary.isEmpty())
        return false;
    XmlLines lines;
    const bool written = CreateXmlFile(temporary, QStringLiteral("body")) && LoadXmlLines(temporary, lines) &&
                         SetXmlValue(lines, QStringLiteral("body/parameter"), EncodeText(StartFileHandshake())) &&
                         SaveXmlLines(temporary, lines) && ReformatXmlFile(temporary, 2) &&
                         ReplaceFile(temporary, path);
    if (!written)
        QFile::remove(temporary);
    return written;
}

bool UnscrambleInstaller(const QString &package, const QString &installer)
{
    constexpr qint64 kKeySize = 256;
    constexpr qint64 kChunkSize = 65536;

    QFile in(package);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = in.size();
    if (size == 0)
        return true;

    const QByteArray key = in.read(kKeySize);
    if (key.size() != qMin(size, kKeySize))
        return false;
    QFile out(installer);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;

    // The counter runs on across chunks, so chunking never changes which key byte meets which payload byte.
    quint32 counter = 0;
    QByteArray chunk;
    while (in.pos() < size) {
        const qint64 wanted = qMin(kChunkSize, size - in.pos());
        chunk = in.read(wanted);
        if (chunk.size() != wanted)
            return false;
        for (char &byte : chunk) {
            ++counter;
            byte = static_cast<char>(byte ^ key[counter % kKeySize]);
        }
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.flush();
}
