// Lays out and paints a card with every block filled to its limits (texts of 1024 characters, names of 256, 50
// tasks of 10 actions, 60 competences in each competence list) at panel widths 745 and 1900, as the card editor
// redraws it: the whole card laid out, then the rows the panel shows painted onto an image of the panel's size.
// Beside it, a plain loop draws the same strings at the same positions with QPainter on an image of the same size.
// It also prints how many width measurements the layout makes per character of text, and the memory a redraw
// holds at its peak beyond what was held before it, beside the size of the panel's image.
//
// Usage: card_layout_bench [rounds]   (default 5; offscreen unless QT_QPA_PLATFORM is set)

#include "bench/MaximalCard.h"
#include "cards/CardLayout.h"
#include "core/Config.h"
#include "platform/RecordingCanvas.h"
#include "platform/ui/FontMeasurer.h"
#include "platform/ui/PainterCanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <vector>

// Every allocation of the process is counted, so a redraw's peak can be read. The hooks below pass each call on to
// the C library's own allocator, and name their parameters as the C library's declarations do.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): the C library's own allocator, which the hooks must call by its name
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
// NOLINTEND(bugprone-reserved-identifier)
}

namespace
{

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Count(void *pointer)
{
    if (!pointer)
        return;
    const long long now = liveBytes += static_cast<long long>(malloc_usable_size(pointer));
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

void Uncount(void *pointer)
{
    if (pointer)
        liveBytes -= static_cast<long long>(malloc_usable_size(pointer));
}

} // namespace

extern "C" {
void *malloc(size_t size)
{
    void *pointer = __libc_malloc(size);
    Count(pointer);
    return pointer;
}
void *calloc(size_t nmemb, size_t size)
{
    void *pointer = __libc_calloc(nmemb, size);
    Count(pointer);
    return pointer;
}
void *realloc(void *ptr, size_t size)
{
    Uncount(ptr);
    void *moved = __libc_realloc(ptr, size);
    Count(moved ? moved : (size == 0 ? nullptr : ptr));
    return moved;
}
void free(void *ptr)
{
    Uncount(ptr);
    __libc_free(ptr);
}
void *memalign(size_t alignment, size_t size)
{
    void *pointer = __libc_memalign(alignment, size);
    Count(pointer);
    return pointer;
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void **memptr, size_t alignment, size_t size)
{
    *memptr = memalign(alignment, size);
    return *memptr ? 0 : 12;
}
}

namespace
{

// Measures through the real font and counts the width measurements.
class CountingMeasurer : public Platform::TextMeasurer
{
public:
    int TextWidth(const Platform::CanvasFont &font, const QString &text) const override
    {
        ++widths;
        return font_.TextWidth(font, text);
    }
    int TextHeight(const Platform::CanvasFont &font, const QString &text) const override
    {
        return font_.TextHeight(font, text);
    }

    mutable long long widths = 0;

private:
    Platform::FontMeasurer font_;
};

double Seconds(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What the editor does on a redraw: the layout, then the rows the panel shows onto the panel's image.
QImage Redraw(const Card &card, const Platform::TextMeasurer &measurer, int width, int height, int scroll,
              CardLayout &layout)
{
    layout = LayOutCard(card, CardMetrics::ForScreen(width), CardColours::FromSettings(), measurer);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Platform::PainterCanvas canvas(painter);
    PaintCardRows(layout, canvas, scroll, scroll + height - 1, 0, -scroll);
    return image;
}

// The same strings at the same places, drawn one after another in their fonts.
QImage PlainLoop(const std::vector<Platform::CanvasOperation> &texts, const Platform::FontMeasurer &fonts, int width,
                 int height, int scroll)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const Platform::CanvasOperation &op : texts) {
        painter.setFont(fonts.Font(op.font));
        painter.drawText(QPoint(op.left, op.top - scroll + fonts.Ascent(op.font)), op.text);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    LoadDefaultSettings();
    const Card card = MaximalCard();
    const Platform::FontMeasurer fonts;

    const struct
    {
        int width;
        int height;
    } panels[] = {{745, 517}, {1900, 1000}};
    for (const auto &panel : panels) {
        CardLayout layout;
        CountingMeasurer counting;
        Redraw(card, counting, panel.width, panel.height, 0, layout); // fonts chosen, caches warm
        Platform::RecordingCanvas recording(fonts);
        layout.drawing.Replay(0, layout.drawing.Size(), recording);
        std::vector<Platform::CanvasOperation> texts;
        long long characters = 0;
        for (const Platform::CanvasOperation &op : recording.Operations()) {
            if (op.kind != Platform::CanvasOperation::Kind::Text)
                continue;
            texts.push_back(op);
            characters +=
                QString(op.text).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" ")).size();
        }
        counting.widths = 0;
        Redraw(card, counting, panel.width, panel.height, 0, layout);
        const long long widths = counting.widths;

        // Peak memory of one redraw beyond what was held before it: painted into the panel's image as the window
        // paints into its backing store, which exists before and after; and, stricter, into a new image.
        const long long imageBytes = static_cast<long long>(panel.width) * panel.height * 4;
        long long peak = 0;
        long long kept = 0;
        {
            QImage backing(panel.width, panel.height, QImage::Format_RGB32);
            const long long before = liveBytes.load();
            peakBytes = before;
            CardLayout next = LayOutCard(card, CardMetrics::ForScreen(panel.width), CardColours::FromSettings(), fonts);
            {
                backing.fill(Qt::white);
                QPainter painter(&backing);
                Platform::PainterCanvas canvas(painter);
                PaintCardRows(next, canvas, 0, panel.height - 1);
            }
            peak = peakBytes.load() - before;
            kept = liveBytes.load() - before;
        }
        long long strictPeak = 0;
        {
            const long long before = liveBytes.load();
            peakBytes = before;
            CardLayout next;
            const QImage image = Redraw(card, fonts, panel.width, panel.height, 0, next);
            strictPeak = peakBytes.load() - before;
        }

        CardLayout next;
        std::vector<double> redraws;
        std::vector<double> layouts;
        std::vector<double> plains;
        for (int round = 0; round < rounds; ++round) {
            const int scroll = (round * 997) % std::max(1, layout.height - panel.height);
            QElapsedTimer clock;
            clock.start();
            LayOutCard(card, CardMetrics::ForScreen(panel.width), CardColours::FromSettings(), fonts);
            layouts.push_back(Seconds(clock));
            clock.restart();
            Redraw(card, fonts, panel.width, panel.height, scroll, next);
            redraws.push_back(Seconds(clock));
            clock.restart();
            PlainLoop(texts, fonts, panel.width, panel.height, scroll);
            plains.push_back(Seconds(clock));
        }
        const double redraw = Median(redraws);
        const double plain = Median(plains);
        std::printf("panel %d x %d: card %d px high, %d operations, %zu texts, %zu hit records\n", panel.width,
                    panel.height, layout.height, layout.drawing.Size(), texts.size(), layout.fieldMap.size());
        std::printf("  redraw (layout + paint of the panel)   %8.2f ms   (layout alone %.2f ms)\n", redraw * 1e3,
                    Median(layouts) * 1e3);
        std::printf("  plain loop drawing the same strings     %8.2f ms\n", plain * 1e3);
        std::printf("  ratio redraw / plain loop               %8.2f      (goal: at most 1.50)\n", redraw / plain);
        std::printf("  width measurements per character        %8.2f      (%lld for %lld characters; goal: at most "
                    "3)\n",
                    static_cast<double>(widths) / static_cast<double>(characters), widths, characters);
        std::printf("  panel image                             %8.2f MB\n", static_cast<double>(imageBytes) / 1e6);
        std::printf("  redraw peak memory                      %8.2f MB   (ratio to the image %.2f, goal: at most 2; "
                    "the layout keeps %.2f MB)\n",
                    static_cast<double>(peak) / 1e6, static_cast<double>(peak) / static_cast<double>(imageBytes),
                    static_cast<double>(kept) / 1e6);
        std::printf("  the same with a new panel image         %8.2f MB   (ratio %.2f)\n\n",
                    static_cast<double>(strictPeak) / 1e6,
                    static_cast<double>(strictPeak) / static_cast<double>(imageBytes));
    }
    return 0;
}
