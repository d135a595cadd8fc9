#pragma once

// Real fonts for the canvas, measured in the pixels of the device they draw on. The rules, fixed once:
// - the face "ARIAL" is Liberation Sans, which has Arial's metrics, so lines break where they did on the form;
// - the height asked for is the character cell (ascent plus descent, internal leading included): the pixel (em)
//   size is the largest whole one whose ascent plus descent is not above it;
// - no kerning, as the platform the card was laid out on measured and drew without it;
// - no hinting, so widths grow with the size alone and do not depend on the screen's font settings.
// Without kerning a text is as wide as its characters' advances together, so widths are summed from advances
// measured once per character (in 64ths of a pixel, rounded as Qt rounds a whole text); a text holding a control
// character or a surrogate pair is measured by Qt whole.

#include "platform/TextMeasurer.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <tuple>
#include <vector>

class QPaintDevice;

namespace Platform
{

class FontMeasurer : public TextMeasurer
{
public:
    // device: what the sizes count the pixels of (an image, a printer); null for the screen.
    explicit FontMeasurer(QPaintDevice *device = nullptr) : device_(device) {}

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
        mutable std::vector<int> advances; // 64ths of a pixel by character code; -1 not measured yet
    };

    const Entry &Find(const CanvasFont &font) const;

    QPaintDevice *device_;
    mutable std::map<std::tuple<QString, int, bool>, Entry> fonts_;
    // The layout measures line after line in one font: the last one found is tried first.
    mutable CanvasFont lastFont_;
    mutable const Entry *lastEntry_ = nullptr;
};

} // namespace Platform
