/*
 * Shuts a folder by dropping every write permission, then checks with a probe file whether it
 * really is shut. Only when it is not, as for root, is the immutable attribute also set. Usable
 * reports the final probe.
 */
#include "tests/support/ReadOnlyFolder.h"

#include "tests/support/ImmutableFile.h"

#include <QDir>
#include <QFile>

namespace
{

constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : path_(path)
{
    QFile::setPermissions(path_, kReadOnly);
    if (CanCreateFile())
        immutable_ = SetImmutableAttribute(path_, true);
    usable_ = !CanCreateFile();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (immutable_)
        SetImmutableAttribute(path_, false);
    // The attribute is cleared first, or the permission change would be refused; owner write comes
    // back so the folder can be cleaned up.
    QFile::setPermissions(path_, kReadOnly | QFile::WriteOwner);
}

bool ReadOnlyFolder::CanCreateFile() const
{
    // A probe that opens is closed and removed at once, so the folder is left as it was.
    QFile probe(QDir(path_).filePath(QStringLiteral("probe.tmp")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}
