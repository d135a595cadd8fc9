// Fills the twelve dictionary folders of a fresh data folder through the default writers, as the first start does
// (no file flushed on its own, then one sync of the folders' file system), and sets the time beside that of a plain
// C++ loop writing as many files of the same average size into the same folders the same way: each file whole into
// a temporary file renamed to its name, without a flush; its time is given without and with the same one sync at
// the end. A last loop flushes every file to disk, as each file of the fill once was, for comparison.
//
// The folders stay until the end: deleting thousands of files between two runs slows the file creation of the
// next one. The fill and the plain loop take turns at going first; the median round counts. Before each timed
// run the file system is synced, untimed: otherwise the one sync of the run after the flushing loop (or after an
// earlier program's clean-up) also writes what those left unwritten, up to several times the fill's own.
//
// Usage: dictionary_bench [rounds]   (default 3)

#include "dictionaries/DefaultWriters.h"
#include "dictionaries/DictionaryEntries.h"

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

struct Run
{
    double seconds = 0;     // the whole run, its sync included
    double syncSeconds = 0; // the one sync at its end
    bool ok = true;
};

double Seconds(qint64 nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e9;
}

// How many files the fill wrote into each folder of the data tree, and their average size.
struct FillShape
{
    std::vector<std::pair<QString, qint64>> folders; // relative to the data folder
    qint64 files = 0;
    qint64 bytes = 0;
};

void MakeFolderTree(const QString &dataDir)
{
    ResetProgramState();
    ProgramDir = dataDir;
    DataDir = dataDir;
    CreateDataFolderTree();
    (void)Platform::SyncFileSystems({dataDir});
}

Run RunFill(const QString &dataDir, FillShape &shape)
{
    MakeFolderTree(dataDir);
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (const DefaultDictionaryFill &fill : DefaultDictionaryFills()) {
        for (const auto write : fill.writers)
            run.ok = write(DictionaryFolder(fill.dictionary)) && run.ok;
    }
    const qint64 beforeSync = timer.nsecsElapsed();
    run.ok = SyncDefaultDictionaries() && run.ok;
    run.seconds = Seconds(timer.nsecsElapsed());
    run.syncSeconds = Seconds(timer.nsecsElapsed() - beforeSync);

    shape = FillShape();
    for (const QString &folder : DataFolderTree()) {
        const QFileInfoList written = QDir(folder).entryInfoList(QDir::Files);
        if (!written.isEmpty())
            shape.folders.emplace_back(folder.sliced(dataDir.size()), written.size());
        for (const QFileInfo &file : written) {
            ++shape.files;
            shape.bytes += file.size();
        }
    }
    return run;
}

bool WriteFile(const std::string &path, const std::string &data, bool flushToDisk)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    if (flushToDisk)
        ok = ::fdatasync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

// Each file whole into a temporary file renamed to its name; flushed one by one, or synced once at the end.
Run RunPlainLoop(const QString &dataDir, const FillShape &shape, bool flushEachFile)
{
    MakeFolderTree(dataDir);
    const std::string record(static_cast<std::size_t>(shape.bytes / shape.files), 'x');
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (const auto &[folder, files] : shape.folders) {
        const std::string base = (dataDir + folder).toStdString();
        for (qint64 i = 0; i < files; ++i) {
            // Names as long as the records' ones: 32 digits of id, and a temporary name with 8 digits more.
            char id[33];
            std::snprintf(id, sizeof id, "%032lld", static_cast<long long>(i));
            const std::string name = std::string("zavo.bench.") + id + ".xml";
            std::string temporary = base;
            temporary += '.';
            temporary += name;
            temporary += ".0000000";
            temporary += std::to_string(i % 10);
            temporary += ".tmp";
            run.ok = WriteFile(temporary, record, flushEachFile) &&
                     std::rename(temporary.c_str(), (base + name).c_str()) == 0 && run.ok;
        }
    }
    const qint64 beforeSync = timer.nsecsElapsed();
    if (!flushEachFile)
        run.ok = Platform::SyncFileSystems({dataDir}) && run.ok;
    run.seconds = Seconds(timer.nsecsElapsed());
    run.syncSeconds = Seconds(timer.nsecsElapsed() - beforeSync);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    const auto newFolder = [&]() -> QString {
        folders.push_back(std::make_unique<QTemporaryDir>());
        return folders.back()->isValid() ? folders.back()->path() + QLatin1Char('/') : QString();
    };

    std::vector<double> fillTimes, fillSyncTimes, plainTimes, plainSyncedTimes, flushedTimes;
    FillShape shape;
    for (int round = 1; round <= rounds; ++round) {
        const QString fillFolder = newFolder();
        const QString plainFolder = newFolder();
        const QString flushedFolder = newFolder();
        if (fillFolder.isEmpty() || plainFolder.isEmpty() || flushedFolder.isEmpty()) {
            std::fprintf(stderr, "cannot create temporary folders\n");
            return 1;
        }

        // The plain loop needs the fill's file count and size, so the fill goes first in the first round.
        const bool fillFirst = round % 2 == 1;
        Run plain;
        if (!fillFirst)
            plain = RunPlainLoop(plainFolder, shape, false);
        const Run fill = RunFill(fillFolder, shape);
        if (!fill.ok || shape.files == 0) {
            std::fprintf(stderr, "the fill failed\n");
            return 1;
        }
        if (fillFirst)
            plain = RunPlainLoop(plainFolder, shape, false);
        const Run flushed = RunPlainLoop(flushedFolder, shape, true);
        if (!plain.ok || !flushed.ok) {
            std::fprintf(stderr, "the plain loop failed\n");
            return 1;
        }

        const double plainWrites = plain.seconds - plain.syncSeconds;
        std::printf("round %d: fill %.3f s (sync %.3f s); plain loop %.3f s, with one sync %.3f s; "
                    "flushing each file %.3f s\n",
                    round, fill.seconds, fill.syncSeconds, plainWrites, plain.seconds, flushed.seconds);
        fillTimes.push_back(fill.seconds);
        fillSyncTimes.push_back(fill.syncSeconds);
        plainTimes.push_back(plainWrites);
        plainSyncedTimes.push_back(plain.seconds);
        flushedTimes.push_back(flushed.seconds);
    }

    const double fill = Median(fillTimes);
    const double plain = Median(plainTimes);
    const double plainSynced = Median(plainSyncedTimes);
    const double flushed = Median(flushedTimes);
    const auto rate = [&](double seconds) { return static_cast<double>(shape.files) / seconds; };
    std::printf("\n%lld files in %zu folders, %lld bytes on average, median of %d rounds\n",
                static_cast<long long>(shape.files), shape.folders.size(),
                static_cast<long long>(shape.bytes / shape.files), rounds);
    std::printf("default fill, one sync at the end         %7.3f s  %7.0f files/s  (the sync %.3f s)\n", fill,
                rate(fill), Median(fillSyncTimes));
    std::printf("plain C++ loop without flushes            %7.3f s  %7.0f files/s\n", plain, rate(plain));
    std::printf("plain C++ loop, one sync at the end       %7.3f s  %7.0f files/s\n", plainSynced, rate(plainSynced));
    std::printf("ratio fill / plain loop without flushes   %7.2f    (goal: at most 2.00)\n", fill / plain);
    std::printf("ratio fill / plain loop with its one sync %7.2f\n", fill / plainSynced);
    std::printf("plain C++ loop flushing each file         %7.3f s  %7.0f files/s\n", flushed, rate(flushed));
    return 0;
}
