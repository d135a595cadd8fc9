#include "platform/ui/FontMeasurer.h"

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
    const auto key = std::make_tuple(font.face, font.height, font.bold);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;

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
    return m_fonts.emplace(key, Entry{made, QFontMetrics(made, m_device)}).first->second;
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
    return Find(font).metrics.horizontalAdvance(text);
}

int FontMeasurer::TextHeight(const CanvasFont &font, const QString &) const
{
    const QFontMetrics &metrics = Find(font).metrics;
    return metrics.ascent() + metrics.descent();
}

} // namespace Platform
