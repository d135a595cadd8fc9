// Fills the twelve dictionary folders of a fresh data folder through the default writers and sets the time beside
// that of a plain C++ loop doing the same file operations for as many files of the same average size: create,
// read, atomic rewrite, read, atomic rewrite. An atomic rewrite writes a temporary file, flushes it to disk and
// renames it over the old one, as every save of the store does. Rounds alternate between the two so that a slow
// spell of the disk hits both; the median round counts.
//
// Usage: dictionary_bench [rounds]   (default 3)

#include "dictionaries/DefaultWriters.h"
#include "dictionaries/DictionaryEntries.h"

#include "core/ProgramState.h"
#include "core/RecordFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

struct WriterRun
{
    double seconds = 0;
    bool ok = true;
    qint64 files = 0;
    qint64 bytes = 0;
};

WriterRun RunWriters(const QString &dataDir)
{
    ResetProgramState();
    ProgramDir = dataDir;
    DataDir = dataDir;
    CreateDataFolderTree();

    WriterRun run;
    QElapsedTimer timer;
    timer.start();
    for (const DefaultDictionaryFill &fill : DefaultDictionaryFills()) {
        for (const auto write : fill.writers)
            run.ok = write(DictionaryFolder(fill.dictionary)) && run.ok;
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    for (const QString &folder : DataFolderTree()) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            ++run.files;
            run.bytes += file.size();
        }
    }
    return run;
}

bool ReadAll(const std::string &path, std::string &data)
{
    std::ifstream in(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

bool WriteFile(const std::string &path, const std::string &data, bool flushToDisk)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    if (flushToDisk)
        ok = ::fdatasync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

bool AtomicRewrite(const std::string &path, const std::string &data, bool flushToDisk)
{
    const std::string temporary = path + ".tmp";
    return WriteFile(temporary, data, flushToDisk) && std::rename(temporary.c_str(), path.c_str()) == 0;
}

double RunPlainLoop(const QString &folder, qint64 files, std::size_t bytes, bool flushToDisk, bool &ok)
{
    const std::string skeleton = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n</body>\r\n";
    const std::string record(bytes, 'x');
    const std::string base = folder.toStdString();
    std::string data;
    ok = true;
    QElapsedTimer timer;
    timer.start();
    for (qint64 i = 0; i < files; ++i) {
        const std::string path = base + "zavo.bench." + std::to_string(i) + ".xml";
        ok = WriteFile(path, skeleton, false) && ReadAll(path, data) && AtomicRewrite(path, record, flushToDisk) &&
             ReadAll(path, data) && AtomicRewrite(path, record, flushToDisk) && ok;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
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

    std::vector<double> writerTimes;
    std::vector<double> plainTimes;
    std::vector<double> unflushedTimes;
    qint64 files = 0;
    qint64 bytes = 0;
    for (int round = 1; round <= rounds; ++round) {
        QTemporaryDir writersDir;
        QTemporaryDir plainDir;
        QTemporaryDir unflushedDir;
        if (!writersDir.isValid() || !plainDir.isValid() || !unflushedDir.isValid()) {
            std::fprintf(stderr, "cannot create temporary folders\n");
            return 1;
        }
        const WriterRun writers = RunWriters(writersDir.path() + QLatin1Char('/'));
        if (!writers.ok || writers.files == 0) {
            std::fprintf(stderr, "the writers failed\n");
            return 1;
        }
        files = writers.files;
        bytes = writers.bytes;
        const auto average = static_cast<std::size_t>(bytes / files);
        bool ok = true;
        const double plain = RunPlainLoop(plainDir.path() + QLatin1Char('/'), files, average, true, ok);
        bool unflushedOk = true;
        const double unflushed =
            RunPlainLoop(unflushedDir.path() + QLatin1Char('/'), files, average, false, unflushedOk);
        if (!ok || !unflushedOk) {
            std::fprintf(stderr, "the plain loop failed\n");
            return 1;
        }
        std::printf("round %d: writers %.3f s, plain loop %.3f s, ratio %.2f\n", round, writers.seconds, plain,
                    writers.seconds / plain);
        writerTimes.push_back(writers.seconds);
        plainTimes.push_back(plain);
        unflushedTimes.push_back(unflushed);
    }

    const double writers = Median(writerTimes);
    const double plain = Median(plainTimes);
    const double unflushed = Median(unflushedTimes);
    std::printf("\n%lld files, %lld bytes on average, median of %d rounds\n", static_cast<long long>(files),
                static_cast<long long>(bytes / files), rounds);
    std::printf("writers                        %7.3f s  %7.0f files/s\n", writers, files / writers);
    std::printf("plain C++ loop                 %7.3f s  %7.0f files/s\n", plain, files / plain);
    std::printf("ratio writers / plain loop     %7.2f    (goal: at most 1.50)\n", writers / plain);
    std::printf("plain loop without disk flush  %7.3f s  %7.0f files/s\n", unflushed, files / unflushed);
    return 0;
}
