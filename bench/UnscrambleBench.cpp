// Unscrambles a large installer package and prints the throughput and how much the peak memory grew, which stays
// near one chunk because the package is processed piece by piece.

#include "launcher/UpdateFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace
{

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 256;
    QTemporaryDir folder;
    const QString package = folder.filePath(QStringLiteral("package"));
    const QString installer = folder.filePath(QStringLiteral("installer"));
    {
        QFile file(package);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1024LL * 1024, '\0');
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 7 + 3);
        for (qint64 i = 0; i < megabytes; ++i)
            file.write(block);
    }

    const long before = PeakKilobytes();
    QElapsedTimer timer;
    timer.start();
    const bool ok = UnscrambleInstaller(package, installer);
    const qint64 elapsed = qMax<qint64>(1, timer.elapsed());
    const long after = PeakKilobytes();

    std::printf("unscramble %lld MB: %s, %lld ms, %.0f MB/s, peak memory grew by %ld KB\n",
                static_cast<long long>(megabytes), ok ? "ok" : "FAILED", static_cast<long long>(elapsed),
                static_cast<double>(megabytes) * 1000.0 / static_cast<double>(elapsed), after - before);
    return ok ? 0 : 1;
}
