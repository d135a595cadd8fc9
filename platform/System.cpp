#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <chrono>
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

bool ReadWholeFile(const QString &path, QByteArray &data)
{
    // Plain open and read: every list scan reads each record file whole, and QFile adds three status queries to
    // every opening.
    data.clear();
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    bool ok = true;
    qsizetype used = 0;
    data.resize(4096);
    for (;;) {
        if (used == data.size())
            data.resize(data.size() * 2);
        const ssize_t got = ::read(fd, data.data() + used, static_cast<size_t>(data.size() - used));
        if (got > 0) {
            used += got;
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
