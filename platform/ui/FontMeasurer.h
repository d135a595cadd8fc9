#pragma once

// Real fonts for the canvas, measured in the pixels of the device they draw on. The rules, fixed once:
// - the face "ARIAL" is Liberation Sans, which has Arial's metrics, so lines break where they did on the form;
// - the height asked for is the character cell (ascent plus descent, internal leading included): the pixel (em)
//   size is the largest whole one whose ascent plus descent is not above it;
// - no kerning, as the platform the card was laid out on measured and drew without it;
// - no hinting, so widths grow with the size alone and do not depend on the screen's font settings.

#include "platform/TextMeasurer.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <tuple>

class QPaintDevice;

namespace Platform
{

class FontMeasurer : public TextMeasurer
{
public:
    // device: what the sizes count the pixels of (an image, a printer); null for the screen.
    explicit FontMeasurer(QPaintDevice *device = nullptr) : m_device(device) {}

    QFont Font(const CanvasFont &font) const;
    // Distance from the top of the character cell to the baseline.
    int Ascent(const CanvasFont &font) const;

    int TextWidth(const CanvasFont &font, const QString &text) const override;
    int TextHeight(const CanvasFont &font, const QString &text) const override;

private:
    struct Entry
    {
        QFont font;
        QFontMetrics metrics;
    };

    const Entry &Find(const CanvasFont &font) const;

    QPaintDevice *m_device;
    mutable std::map<std::tuple<QString, int, bool>, Entry> m_fonts;
};

} // namespace Platform
