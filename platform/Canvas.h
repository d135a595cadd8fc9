#pragma once

// The drawing operations the card is made of, with the rules it was laid out for:
// - FillRect fills from (left, top) to (right, bottom) with the right column and the bottom row left out;
// - a line leaves out its end point;
// - text is placed by the top-left corner of its character cell; the baseline lies the font's ascent below it;
// - measuring (TextMeasurer) uses the very font that draws.
// Coordinates are device pixels of what is drawn on: image pixels on screen, printer pixels on paper. Colours are
// the platform's colour numbers (platform/ui/ColorNumbers.h).

#include "platform/TextMeasurer.h"

#include <QString>
#include <QtGlobal>

namespace Platform
{

class Canvas : public TextMeasurer
{
public:
    virtual void FillRect(int left, int top, int right, int bottom, qint32 color) = 0;

    // Only lines along a row or a column are drawn. A pen wider than 1 is centred on the line.
    virtual void Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth) = 0;

    // Text on a transparent background with its cell's top-left corner at (x, y).
    virtual void Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text) = 0;

    // The same, clipped to the rectangle from (clipLeft, clipTop) to (clipRight, clipBottom), right column and
    // bottom row left out as FillRect leaves them out.
    virtual void ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text, int clipLeft,
                             int clipTop, int clipRight, int clipBottom) = 0;

    // A framed cell: filled, then its four edges drawn. A canvas that keeps operations may keep it as one.
    virtual void CellBox(int left, int top, int right, int bottom, qint32 frameColor, int penWidth, qint32 backColor)
    {
        FillRect(left, top, right, bottom, backColor);
        Line(left, top, right, top, frameColor, penWidth);
        Line(left, bottom, right, bottom, frameColor, penWidth);
        Line(left, top, left, bottom, frameColor, penWidth);
        Line(right, top, right, bottom, frameColor, penWidth);
    }
};

} // namespace Platform
