#include "platform/ui/FontMeasurer.h"

#include <QFontMetricsF>

#include <cmath>

namespace Platform
{

namespace
{

QString FamilyOf(const QString &face)
{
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
    if (m_lastEntry && font.height == m_lastFont.height && font.bold == m_lastFont.bold && font.face == m_lastFont.face)
        return *m_lastEntry;
    const auto key = std::make_tuple(font.face, font.height, font.bold);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) {
        m_lastFont = font;
        m_lastEntry = &found->second;
        return found->second;
    }

    // A size in pixels measures alike on every device, so the choice is kept for the whole run: a canvas is made
    // for every redraw.
    static std::map<std::tuple<QString, int, bool>, int> pixelSizes;
    auto size = pixelSizes.find(key);
    if (size == pixelSizes.end()) {
        auto cellOf = [&](int pixelSize) {
            const QFontMetrics metrics(MakeFont(font, pixelSize), m_device);
            return metrics.ascent() + metrics.descent();
        };
        // The cell grows with the pixel size, so the largest size that fits is found by halving.
        int low = 1;
        int high = qMax(1, font.height);
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (cellOf(middle) <= font.height)
                low = middle;
            else
                high = middle - 1;
        }
        size = pixelSizes.emplace(key, low).first;
    }
    const QFont made = MakeFont(font, size->second);
    const Entry &entry = m_fonts.emplace(key, Entry{made, QFontMetrics(made, m_device), {}}).first->second;
    m_lastFont = font;
    m_lastEntry = &entry;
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
        if (code < 0x20 || c.isSurrogate() || code == 0x9c)
            return entry.metrics.horizontalAdvance(text);
        if (code >= entry.advances.size())
            entry.advances.resize(code + 1u, -1);
        int &advance = entry.advances[code];
        if (advance < 0)
            advance = static_cast<int>(std::lround(QFontMetricsF(entry.font, m_device).horizontalAdvance(c) * 64));
        sum += advance;
    }
    return static_cast<int>((sum + 32) >> 6);
}

int FontMeasurer::TextHeight(const CanvasFont &font, const QString &) const
{
    const QFontMetrics &metrics = Find(font).metrics;
    return metrics.ascent() + metrics.descent();
}

} // namespace Platform
