// Prints the maximal card of the layout benchmark to a PDF file at 600 pixels to the inch, as "Drukuj" prints it:
// the layout for the page, the pages placed, every page drawn. Beside it, a plain loop draws the same strings at
// the same positions on the same pages with QPainter on a QPdfWriter of the same resolution.
//
// Usage: card_print_bench [rounds] [kept.pdf]   (default 3 rounds; offscreen unless QT_QPA_PLATFORM is set; the
// card's PDF is written to kept.pdf when given, to a temporary folder otherwise)

#include "bench/MaximalCard.h"
#include "cards/CardPages.h"
#include "cards/CardPrinting.h"
#include "core/Config.h"
#include "platform/RecordingCanvas.h"
#include "platform/ui/FontMeasurer.h"
#include "platform/ui/Printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int kResolution = 600;

double Seconds(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool PrintToPdf(const Card &card, const QString &path)
{
    Platform::Printer printer;
    printer.SetPdfOutput(path);
    printer.SetResolution(kResolution);
    return PrintCardPages(printer, card, CardColours::FromSettings());
}

struct PageSize
{
    int width = 0;
    int height = 0;
};

// The texts of every page as printing draws them.
std::vector<std::vector<Platform::CanvasOperation>> PageTexts(const Card &card, const QString &path, PageSize &size)
{
    Platform::Printer printer;
    printer.SetPdfOutput(path);
    printer.SetResolution(kResolution);
    printer.SetOrientation(QPageLayout::Portrait);
    size = {printer.PageWidth(), printer.PageHeight()};
    std::vector<std::vector<Platform::CanvasOperation>> pages;
    if (!printer.BeginDoc())
        return pages;
    const CardMetrics metrics = CardMetrics::ForPaper(size.width, size.height);
    const CardLayout layout = LayOutCard(card, metrics, CardColours::FromSettings(), printer.PageCanvas());
    for (const CardPage &page : PlaceCardOnPages(layout, metrics, size.height)) {
        Platform::RecordingCanvas recording(printer.PageCanvas());
        PaintCardPage(layout, page, metrics, CardColours::FromSettings(), recording);
        std::vector<Platform::CanvasOperation> texts;
        for (const Platform::CanvasOperation &op : recording.Operations()) {
            if (op.kind == Platform::CanvasOperation::Kind::Text)
                texts.push_back(op);
        }
        pages.push_back(std::move(texts));
    }
    (void)printer.EndDoc();
    return pages;
}

// The same strings at the same places, page after page, in their fonts.
bool PlainLoop(const std::vector<std::vector<Platform::CanvasOperation>> &pages, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const Platform::FontMeasurer fonts(&writer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const Platform::CanvasOperation &op : pages[i]) {
            painter.setFont(fonts.Font(op.font));
            painter.drawText(QPoint(op.left, op.top + fonts.Ascent(op.font)), op.text);
        }
    }
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    LoadDefaultSettings();
    const Card card = MaximalCard();
    QTemporaryDir dir;
    const QString cardPdf = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("card.pdf"));
    const QString plainPdf = dir.filePath(QStringLiteral("plain.pdf"));

    PageSize size;
    const auto pages = PageTexts(card, dir.filePath(QStringLiteral("texts.pdf")), size);
    std::size_t texts = 0;
    for (const auto &page : pages)
        texts += page.size();
    if (pages.empty() || !PrintToPdf(card, cardPdf) || !PlainLoop(pages, plainPdf)) {
        std::fprintf(stderr, "printing failed\n");
        return 1;
    }

    std::vector<double> prints;
    std::vector<double> plains;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        PrintToPdf(card, cardPdf);
        prints.push_back(Seconds(clock));
        clock.restart();
        PlainLoop(pages, plainPdf);
        plains.push_back(Seconds(clock));
    }
    const double print = Median(prints);
    const double plain = Median(plains);
    std::printf("page %d x %d printer pixels (%d to the inch): %zu pages, %zu texts\n", size.width, size.height,
                kResolution, pages.size(), texts);
    std::printf("  card printed (layout, pages, drawing, PDF)  %8.1f ms   (%.0f KB)\n", print * 1e3,
                static_cast<double>(QFileInfo(cardPdf).size()) / 1024);
    std::printf("  plain loop drawing the same strings         %8.1f ms   (%.0f KB)\n", plain * 1e3,
                static_cast<double>(QFileInfo(plainPdf).size()) / 1024);
    std::printf("  ratio printed / plain loop                  %8.2f      (goal: at most 1.50)\n", print / plain);
    // The machine may be busy with other work; the fastest rounds show the work itself.
    const double fastestPrint = *std::min_element(prints.begin(), prints.end());
    const double fastestPlain = *std::min_element(plains.begin(), plains.end());
    std::printf("  fastest rounds: printed %.1f ms, plain loop %.1f ms, ratio %.2f\n", fastestPrint * 1e3,
                fastestPlain * 1e3, fastestPrint / fastestPlain);
    return 0;
}
