#pragma once

// A stand-in for a real font in layout tests: every character is the same width (a surrogate pair is one
// character), the space has a width of its own, and a line is as high as the font's cell.

#include "platform/TextMeasurer.h"

class FixedWidthMeasurer : public Platform::TextMeasurer
{
public:
    explicit FixedWidthMeasurer(int charWidth = 10, int spaceWidth = 10)
        : charWidth_(charWidth), spaceWidth_(spaceWidth)
    {}

    int TextWidth(const Platform::CanvasFont &, const QString &text) const override
    {
        int width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
                continue;
            width += text[i] == QLatin1Char(' ') ? spaceWidth_ : charWidth_;
        }
        return width;
    }

    int TextHeight(const Platform::CanvasFont &font, const QString &) const override { return font.height; }

private:
    int charWidth_;
    int spaceWidth_;
};
