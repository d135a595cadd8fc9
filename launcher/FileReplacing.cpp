#include "launcher/FileReplacing.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

QString NewFileBeside(const QString &path)
{
    // QTemporaryFile creates its file exclusively, so a link already under the chosen name is never followed.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

bool ReplaceFile(const QString &from, const QString &to)
{
    // QFile::rename refuses an existing target; rename(2) replaces it in one step and never follows a link there.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool WriteFileReplacing(const QString &path, const QByteArray &data)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    if (file.write(data) != data.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError || !ReplaceFile(file.fileName(), path))
        return false;
    // Renamed away: nothing is left for the temporary file to remove.
    file.setAutoRemove(false);
    return true;
}
