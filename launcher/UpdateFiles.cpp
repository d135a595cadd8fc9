#include "launcher/UpdateFiles.h"

#include "core/RecordWrite.h"
#include "core/UserFiles.h"

#include <QFile>

bool WriteStartFile()
{
    // The leaf stands directly under "body"; the file replaces whatever stood under its name, a planted link too.
    return WriteNewRecord(StartFilePath(), QString(),
                          {RecordLeaf::Encoded(QStringLiteral("parameter"), StartFileHandshake())});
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
