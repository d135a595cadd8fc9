/*
 * Builds the Qt font and metrics for a canvas font and measures text with them. Find caches one
 * entry per face, height and boldness in fonts_ and tries the last one found first; the pixel size
 * chosen for a key is kept in a static map that every measurer shares. TextWidth sums the
 * per-character advances cached in each entry and falls back to Qt's measure of the whole text for
 * characters it cannot sum.
 */
#include "platform/ui/FontMeasurer.h"

#include <QFontMetricsF>

#include <cmath>

namespace Platform
{

namespace
{

QString FamilyOf(const QString &face)
{
    // The face is matched regardless of case.
    if (face.compare(QLatin1String("ARIAL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return face;
}

QFont MakeFont(const CanvasFont &font, int pixelSize)
{
    QFont made(FamilyOf(font.face));
    made.setPixelSize(pixelSize);
    made.setBold(font.bold);
    made.setKerning(false);
    made.setHintingPreference(QFont::PreferNoHinting);
    return made;
}

} // namespace

const FontMeasurer::Entry &FontMeasurer::Find(const CanvasFont &font) const
{
    // The pointer stays valid because a std::map does not move its elements when others are
    // inserted.
    if (lastEntry_ && font.height == lastFont_.height && font.bold == lastFont_.bold && font.face == lastFont_.face)
        return *lastEntry_;
    const auto key = std::make_tuple(font.face, font.height, font.bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        lastFont_ = font;
        lastEntry_ = &found->second;
        return found->second;
    }

    // A size in pixels measures alike on every device, so the choice is kept for the whole run: a canvas is made
    // for every redraw.
    static std::map<std::tuple<QString, int, bool>, int> pixelSizes;
    auto size = pixelSizes.find(key);
    if (size == pixelSizes.end()) {
        auto cellOf = [&](int pixelSize) {
            const QFontMetrics metrics(MakeFont(font, pixelSize), device_);
            return metrics.ascent() + metrics.descent();
        };
        // The cell grows with the pixel size, so the largest size that fits is found by halving.
        int low = 1;
        int high = qMax(1, font.height);
        while (low < high) {
            // Rounding the middle up makes every step move low or high, so the loop ends.
            const int middle = (low + high + 1) / 2;
            if (cellOf(middle) <= font.height)
                low = middle;
            else
                high = middle - 1;
        }
        size = pixelSizes.emplace(key, low).first;
    }
    const QFont made = MakeFont(font, size->second);
    const Entry &entry = fonts_.emplace(key, Entry{made, QFontMetrics(made, device_), {}}).first->second;
    lastFont_ = font;
    lastEntry_ = &entry;
    return entry;
}

QFont FontMeasurer::Font(const CanvasFont &font) const
{
    return Find(font).font;
}

int FontMeasurer::Ascent(const CanvasFont &font) const
{
    return Find(font).metrics.ascent();
}

int FontMeasurer::TextWidth(const CanvasFont &font, const QString &text) const
{
    const Entry &entry = Find(font);
    qint64 sum = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // A text holding any of these characters is measured by Qt whole, without the cached
        // advances.
        if (code < 0x20 || c.isSurrogate() || code == 0x9c)
            return entry.metrics.horizontalAdvance(text);
        // The table grows up to the highest code seen so far, and new slots are marked -1.
        if (code >= entry.advances.size())
            entry.advances.resize(code + 1u, -1);
        int &advance = entry.advances[code];
        if (advance < 0)
            advance = static_cast<int>(std::lround(QFontMetricsF(entry.font, device_).horizontalAdvance(c) * 64));
        sum += advance;
    }
    // Adding 32 before the shift rounds to the nearest pixel: two advances of 467 give 934, and
    // (934 + 32) >> 6 is 15.
    return static_cast<int>((sum + 32) >> 6);
}

int FontMeasurer::TextHeight(const CanvasFont &font, const QString &) const
{
    const QFontMetrics &metrics = Find(font).metrics;
    // The text is not looked at: every text is one cell high.
    return metrics.ascent() + metrics.descent();
}

} // namespace Platform
