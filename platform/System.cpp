#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform
{

QString UserAppDataFolder()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString NewGuidHex()
{
    return QUuid::createUuid().toString(QUuid::Id128).toLower();
}

bool ReadWholeFile(const QString &path, QByteArray &data, qint64 maxBytes, bool *tooLarge)
{
    // Plain open and read: every list scan reads each record file whole, and QFile adds three status queries to
    // every opening.
    data.clear();
    if (tooLarge)
        *tooLarge = false;
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return false;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        if (tooLarge)
            *tooLarge = true;
        return false;
    }
    bool ok = true;
    qsizetype used = 0;
    // One read takes the whole file when its size is known; the byte more shows the end without a second call.
    data.resize(qMax<qsizetype>(4096, static_cast<qsizetype>(status.st_size) + 1));
    for (;;) {
        if (used == data.size())
            data.resize(data.size() * 2);
        const ssize_t got = ::read(fd, data.data() + used, static_cast<size_t>(data.size() - used));
        if (got > 0) {
            used += got;
            if (used > maxBytes) { // grew while being read
                if (tooLarge)
                    *tooLarge = true;
                ok = false;
                break;
            }
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    data.resize(ok ? used : 0);
    return ok;
}

namespace
{

bool WriteAll(int fd, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t put = ::write(fd, data.constData() + written, static_cast<size_t>(data.size() - written));
        if (put > 0)
            written += put;
        else if (put < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
}

// Puts the written temporary file under the target name. A name still free, which each record of a bulk write finds,
// takes one rename that replaces nothing; only a name in use is looked at first.
bool MoveIntoPlace(const char *temporary, const char *target)
{
    if (::renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
        return true;
    // The name is in use, or the file system knows no such rename: the file there, if any, is looked at first.
    // A file the user made read-only stays as it is, as an in-place write would find it; a replaced file's permission
    // bits carry over (best effort: the default ones still go with the whole new content).
    struct stat old;
    if (::lstat(target, &old) == 0 && S_ISREG(old.st_mode)) {
        if (::access(target, W_OK) != 0)
            return false;
        const int fd = ::open(temporary, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            (void)::fchmod(fd, old.st_mode & 07777);
            ::close(fd);
        }
    }
    // rename() replaces the name itself: a link planted under it is replaced, its target left untouched.
    return ::rename(temporary, target) == 0;
}

// Makes the names in a folder durable, a rename into it included.
bool SyncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &data, bool flushToDisk)
{
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.first(slash + 1);
    const QByteArray name = target.sliced(slash + 1);
    if (name.isEmpty())
        return false;

    // The temporary name starts with a dot: one left behind by a crash is no record to any folder scan, which looks
    // only at names starting with "zavo".
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = WriteAll(fd, data);
    if (ok && flushToDisk)
        ok = ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = MoveIntoPlace(temporary.constData(), target.constData());
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    // Without its folder synced a power loss can undo the rename although the data reached the disk. A folder that
    // cannot be synced fails the write: the caller asked for a save that survives, and the new content being in place
    // already makes a repeated save harmless.
    return !flushToDisk || SyncFolder(folder);
}

bool SyncFileSystems(const QStringList &folders)
{
    bool ok = true;
    std::vector<dev_t> synced;
    for (const QString &folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            continue;
        }
        struct stat status;
        if (::fstat(fd, &status) != 0) {
            ok = false;
        } else if (std::find(synced.begin(), synced.end(), status.st_dev) == synced.end()) {
            synced.push_back(status.st_dev);
            ok = ::syncfs(fd) == 0 && ok;
        }
        ::close(fd);
    }
    return ok;
}

bool ListFolder(const QString &folder, std::vector<FolderEntry> &entries)
{
    entries.clear();
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat status;
            isFile = ::fstatat(dirFd, name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        entries.push_back(FolderEntry{QFile::decodeName(name), isFile});
    }
    ::closedir(dir);
    return true;
}

quint32 TickCount()
{
    // The monotonic clock's milliseconds, truncated: callers rely on the 32-bit wrap, not on the epoch.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

} // namespace Platform
