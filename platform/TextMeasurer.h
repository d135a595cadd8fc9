#pragma once

// Text measuring without a paint device, so that line breaking and row heights can be worked out by code that
// draws nothing (and, in tests, with a fixed-width stand-in for the real font).

#include <QString>

namespace Platform
{

// A font as the card names it: a face, a cell height in device pixels (the full line height, internal leading
// included, not the em size) and bold or not.
struct CanvasFont
{
    QString face;
    int height = 0;
    bool bold = false;

    bool operator==(const CanvasFont &) const = default;
};

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;

    // Width in device pixels of text drawn on one line in font.
    virtual int TextWidth(const CanvasFont &font, const QString &text) const = 0;

    // Height in device pixels of a line of text in font: the font's ascent plus descent.
    virtual int TextHeight(const CanvasFont &font, const QString &text) const = 0;
};

} // namespace Platform
