// Opens the card list on a folder of many realistic cards (every text field filled, tasks with actions and roles,
// competences) and sets the time until the list is filled beside the time a plain C++ loop takes to read the same
// files; then the time of one keystroke in the search phrase beside the fill time. The list's time runs from its
// start timer firing to the end of that timer's work. The files are read once before timing, so both sides read
// from the page cache; rounds alternate between the two and the median round counts.
//
// Usage: card_list_bench [cards] [rounds]   (default 10000 and 5; offscreen unless QT_QPA_PLATFORM is set)

#include "cards/Card.h"
#include "cards/CardFiles.h"
#include "cards/CardValues.h"
#include "cards/CompanyFiles.h"
#include "cards/TarvolimiaCardCode.h"

#include "bench/BenchSupport.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/ui/StartTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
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

const char *const kWords[] = {"zarządzanie", "analiza",   "komunikacja", "łączenie",     "planowanie", "ocena",
                              "świadomość",  "rozwój",    "żywotność",   "negocjacje",   "ćwiczenie",  "kontrola",
                              "delegowanie", "myślenie",  "źródło",      "organizacja",  "produkcji",  "jakości",
                              "magazynu",    "sprzedaży", "klientów",    "dokumentacji", "zespołu",    "budżetu"};
const char *const kPosts[] = {"Specjalista", "Kierownik", "Starszy specjalista", "Dyrektor", "Asystent", "Koordynator",
                              "Kontroler",   "Operator",  "Technolog",           "Analityk"};

class Words
{
public:
    explicit Words(quint32 seed) : random_(seed) {}

    QString Text(int words)
    {
        QString text;
        for (int i = 0; i < words; ++i) {
            if (i > 0)
                text += i % 12 == 0 ? QStringLiteral(".\r\n") : QStringLiteral(" ");
            text += QString::fromUtf8(kWords[random_.bounded(static_cast<int>(std::size(kWords)))]);
        }
        return text;
    }
    NameIdPair Pair(int words) { return NameIdPair{Text(words), NewRecordId()}; }
    int Bounded(int limit) { return random_.bounded(limit); }
    QString Post() { return QString::fromUtf8(kPosts[random_.bounded(static_cast<int>(std::size(kPosts)))]); }

private:
    QRandomGenerator random_;
};

// One card file laid out as a save leaves it: every leaf, tasks with actions and roles, competences.
QByteArray CardBytes(Words &words, const QString &firmId, int number)
{
    const auto leaf = [](const QString &name, const QString &value) {
        return "    <" + name.toUtf8() + ">" + XmlEscape(value).toUtf8() + "</" + name.toUtf8() + ">\r\n";
    };
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <card>\r\n";
    for (const CardLeaf &cardLeaf : CardLeafTable()) {
        const QString name = cardLeaf.Name();
        QString value;
        switch (cardLeaf.kind) {
        case CardLeaf::PlainId:
            value = name == QLatin1String("firmid") ? firmId : NewRecordId();
            break;
        case CardLeaf::EncodedName:
            value =
                EncodeText(name == QLatin1String("cardname") ? words.Post() + QStringLiteral(" ds. ") + words.Text(2) +
                                                                   QLatin1Char(' ') + QString::number(number)
                                                             : words.Text(2));
            break;
        case CardLeaf::FieldText: {
            QString text;
            switch (cardLeaf.format) {
            case CardValueFormat::Date:
                text = QStringLiteral("14-03-2024");
                break;
            case CardValueFormat::MultiLineText:
                text = words.Text(40 + words.Bounded(60));
                break;
            case CardValueFormat::EntryList: {
                std::vector<NameIdPair> items;
                items.reserve(6); // at most 6: the bound is drawn again on every pass
                for (int i = 0; i < 3 + words.Bounded(4); ++i)
                    items.push_back(words.Pair(3));
                text = FormatEntryList(items);
                break;
            }
            case CardValueFormat::EntryReference:
                text = FormatNameIdPair(words.Pair(2));
                break;
            case CardValueFormat::CareerPathList:
                text = FormatCareerPaths({{words.Text(3), words.Post()}, {words.Text(3), words.Post()}});
                break;
            case CardValueFormat::CompetenceList: {
                std::vector<CardCompetence> items;
                items.reserve(8);
                for (int i = 0; i < 8; ++i)
                    items.push_back(CardCompetence{words.Pair(2), QString::number(3 + words.Bounded(3))});
                text = FormatCompetenceList(items);
                break;
            }
            default:
                text = words.Text(4);
            }
            value = EncodeText(text);
            break;
        }
        case CardLeaf::TaskList:
            for (int task = 0; task < 6; ++task) {
                TaskLine line{words.Pair(6), {}};
                for (int action = 0; action < 4; ++action)
                    line.actions.push_back(TaskAction{words.Pair(8), words.Pair(1)});
                bytes += leaf(name, EncodeText(FormatTaskLine(line)));
            }
            continue;
        }
        bytes += leaf(name, value);
    }
    return bytes + "  </card>\r\n</body>\r\n";
}

bool WriteCards(int count, const std::vector<QString> &firms)
{
    Words words(20240611);
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes = CardBytes(words, firms[static_cast<std::size_t>(i) % firms.size()], i);
        QFile file(RecordFilePath(CardFolder(), QStringLiteral("card"), NewRecordId()));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

struct ListRun
{
    double fill = -1;
    double keystroke = 0; // the slowest of the keystrokes typed
    int count = 0;
};

// Opens the list, times its start timer's work, then types a phrase one character at a time.
ListRun RunList()
{
    TTarvolimiaCardForm form;
    ListRun run;
    QElapsedTimer clock;
    // The window's own handler was connected first, so this one runs after the list is filled.
    QObject::connect(form.TarvolimiaCardStartTimer, &QTimer::timeout, &form, [&] {
        run.fill = Seconds(clock);
        run.count = form.TarvolimiaCardEdit2->count();
        QString phrase;
        for (const QChar letter : QStringLiteral("spec")) {
            phrase += letter;
            QElapsedTimer key;
            key.start();
            form.TarvolimiaCardEdit3->setText(phrase);
            run.keystroke = std::max(run.keystroke, Seconds(key));
        }
        // And back to every card: the longest list to fill.
        QElapsedTimer key;
        key.start();
        form.TarvolimiaCardEdit3->setText(QStringLiteral("."));
        run.keystroke = std::max(run.keystroke, Seconds(key));
        form.close();
    });
    FireWatch watch;
    watch.clock = &clock;
    form.TarvolimiaCardStartTimer->installEventFilter(&watch);
    form.exec();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int cards = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dir;
    if (!UseFreshDataFolder(dir))
        return 1;
    std::vector<QString> firms;
    for (const char *name : {"Huta Szkła", "Bank Spółdzielczy", "Zakład Energetyczny", "Szpital Miejski"}) {
        QString id;
        if (!WriteNewCompany(id, CompanyRecord{StoredText::FromText(QString::fromUtf8(name)), StoredText()}))
            return 1;
        firms.push_back(id);
    }
    if (!WriteCards(cards, firms)) {
        std::fprintf(stderr, "cannot write the cards\n");
        return 1;
    }

    qint64 bytes = 0;
    int files = 0;
    RunPlainLoop(CardFolder(), bytes, files); // into the page cache
    std::vector<double> fills;
    std::vector<double> keys;
    std::vector<double> plains;
    std::vector<double> scans;
    for (int round = 1; round <= rounds; ++round) {
        const ListRun run = RunList();
        if (run.count != cards) {
            std::fprintf(stderr, "the list shows %d of %d cards\n", run.count, cards);
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        std::vector<CardRow> rows;
        ScanCards(rows);
        const double scan = Seconds(clock);
        const double plain = RunPlainLoop(CardFolder(), bytes, files);
        if (files != cards || rows.size() != static_cast<std::size_t>(cards)) {
            std::fprintf(stderr, "the plain loop read %d files, the scan listed %zu, of %d cards\n", files, rows.size(),
                         cards);
            return 1;
        }
        std::printf("round %d: list filled %.3f s (card scan alone %.3f s), slowest keystroke %.4f s, plain loop "
                    "%.3f s, ratio %.2f\n",
                    round, run.fill, scan, run.keystroke, plain, run.fill / plain);
        scans.push_back(scan);
        fills.push_back(run.fill);
        keys.push_back(run.keystroke);
        plains.push_back(plain);
    }

    const double fill = Median(fills);
    const double key = Median(keys);
    const double plain = Median(plains);
    std::printf("\n%d cards, %lld bytes on average, median of %d rounds\n", cards,
                static_cast<long long>(bytes / cards), rounds);
    std::printf("card list filled                  %7.3f s\n", fill);
    std::printf("  of which the card folder scan   %7.3f s\n", Median(scans));
    std::printf("plain C++ loop reading the files  %7.3f s\n", plain);
    std::printf("ratio list / plain loop           %7.2f    (goal: at most 2.00)\n", fill / plain);
    std::printf("slowest keystroke in the phrase   %7.4f s\n", key);
    std::printf("ratio keystroke / fill            %7.3f    (goal: at most 0.100)\n", key / fill);
    return 0;
}
