// Opens the competence list on a folder of many entries and sets the time until the list is filled beside the
// time a plain C++ loop takes to read the same files. The list's time runs from its start timer firing (the
// window is painted by then) to the end of that timer's work: folder scan, sorting and filling the list box.
// The files are read once before timing, so both sides read from the page cache; rounds alternate between the
// two and the median round counts.
//
// Usage: list_bench [entries] [rounds]   (default 10000 and 5; offscreen unless QT_QPA_PLATFORM is set)

#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/TarvolimiaLibraryCompetencesCode.h"

#include "bench/BenchSupport.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/ui/StartTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

const char *const kWords[] = {"zarządzanie", "Analiza",  "komunikacja", "Łączenie",   "planowanie", "ocena",
                              "Świadomość",  "rozwój",   "żywotność",   "negocjacje", "Ćwiczenie",  "kontrola",
                              "delegowanie", "myślenie", "Źródło",      "organizacja"};

// Entry files laid out as the edit dialog writes them, named in random order with names in random order.
bool WriteEntries(const QString &folder, int count)
{
    QRandomGenerator random(20240611);
    for (int i = 0; i < count; ++i) {
        QString name;
        for (int w = 0; w < 3; ++w)
            name += QString::fromUtf8(kWords[random.bounded(16)]) + QLatin1Char(' ');
        name += QString::number(random.bounded(100000));
        const QByteArray bytes =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <competence>\r\n    <name>" +
            EncodeText(name).toUtf8() + "</name>\r\n    <note>" +
            EncodeText(QStringLiteral("Uwaga do wpisu ") + QString::number(i)).toUtf8() +
            "</note>\r\n  </competence>\r\n</body>\r\n";
        QFile file(RecordFilePath(folder, QStringLiteral("comp"), NewRecordId()));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Opens the list and returns the seconds of its start timer's work; count receives the items listed.
double RunList(int &count)
{
    TTarvolimiaLibraryCompetencesForm form;
    QElapsedTimer clock;
    double seconds = -1;
    // The window's own handler was connected first, so this one runs after the list is filled.
    QObject::connect(form.Timer, &QTimer::timeout, &form, [&] {
        seconds = Seconds(clock);
        count = form.List->count();
        form.close();
    });
    FireWatch watch;
    watch.clock = &clock;
    form.Timer->installEventFilter(&watch);
    form.exec();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dir;
    if (!UseFreshDataFolder(dir))
        return 1;
    const QString folder = DictionaryFolder(Dictionary::Competences);
    if (!WriteEntries(folder, entries)) {
        std::fprintf(stderr, "cannot write the entries\n");
        return 1;
    }

    qint64 bytes = 0;
    RunPlainLoop(folder, bytes); // into the page cache
    std::vector<double> listTimes;
    std::vector<double> scanTimes;
    std::vector<double> plainTimes;
    for (int round = 1; round <= rounds; ++round) {
        int count = 0;
        const double list = RunList(count);
        if (count != entries) {
            std::fprintf(stderr, "the list shows %d of %d entries\n", count, entries);
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        std::vector<EntryRow> rows;
        ScanEntries(Dictionary::Competences, rows);
        const double scan = Seconds(clock);
        const double plain = RunPlainLoop(folder, bytes);
        std::printf("round %d: list filled %.3f s (scan alone %.3f s), plain loop %.3f s, ratio %.2f\n", round, list,
                    scan, plain, list / plain);
        listTimes.push_back(list);
        scanTimes.push_back(scan);
        plainTimes.push_back(plain);
    }

    const double list = Median(listTimes);
    const double scan = Median(scanTimes);
    const double plain = Median(plainTimes);
    std::printf("\n%d entries, %lld bytes on average, median of %d rounds\n", entries,
                static_cast<long long>(bytes / entries), rounds);
    std::printf("list window filled              %7.3f s\n", list);
    std::printf("  of which the folder scan      %7.3f s\n", scan);
    std::printf("plain C++ loop reading the files %6.3f s\n", plain);
    std::printf("ratio list / plain loop         %7.2f    (goal: at most 2.00)\n", list / plain);
    return 0;
}
