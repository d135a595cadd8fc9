#include "launcher/FileReplacing.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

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
