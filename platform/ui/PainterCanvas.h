#pragma once

// The canvas on a real paint device through an active QPainter: the card's image on screen or a printer page.
// Fills and lines are drawn without antialiasing so that they cover exactly the pixels the rules name; a pen wider
// than 1 (on paper) is centred on the line and covers its ends with square caps of half its width, so the frames
// of neighbouring cells close at their corners.

#include "platform/Canvas.h"
#include "platform/ui/FontMeasurer.h"

class QPainter;

namespace Platform
{

class PainterCanvas : public Canvas
{
public:
    // painter must be active on its device for the canvas's whole life.
    explicit PainterCanvas(QPainter &painter);

    int TextWidth(const CanvasFont &font, const QString &text) const override;
    int TextHeight(const CanvasFont &font, const QString &text) const override;
    void FillRect(int left, int top, int right, int bottom, qint32 color) override;
    void Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth) override;
    void Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text) override;
    void ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text, int clipLeft, int clipTop,
                     int clipRight, int clipBottom) override;
    // The same pixels as the fill and four lines it stands for; a frame wider than 1 (on paper) in two fills.
    void CellBox(int left, int top, int right, int bottom, qint32 frameColor, int penWidth, qint32 backColor) override;

private:
    QPainter &painter_;
    FontMeasurer measurer_;
};

} // namespace Platform
