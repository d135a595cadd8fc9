#include "platform/ui/PainterCanvas.h"

#include "platform/ui/ColorNumbers.h"

#include <QPainter>

#include <algorithm>

namespace Platform
{

PainterCanvas::PainterCanvas(QPainter &painter) : painter_(painter), measurer_(painter.device())
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

int PainterCanvas::TextWidth(const CanvasFont &font, const QString &text) const
{
    return measurer_.TextWidth(font, text);
}

int PainterCanvas::TextHeight(const CanvasFont &font, const QString &text) const
{
    return measurer_.TextHeight(font, text);
}

void PainterCanvas::FillRect(int left, int top, int right, int bottom, qint32 color)
{
    if (right <= left || bottom <= top)
        return;
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ColorFromNumber(color));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth)
{
    const QColor colour = ColorFromNumber(color);
    if (x1 != x2 && y1 != y2) {
        // The card draws none of these; Qt's own line is near enough for anything else.
        painter_.setPen(QPen(colour, qMax(1, penWidth), Qt::SolidLine, Qt::SquareCap));
        painter_.drawLine(x1, y1, x2, y2);
        return;
    }
    if (penWidth <= 1) {
        // The pixels from the start up to the end point, which is left out.
        if (x1 == x2 && y1 == y2)
            return;
        const int stepX = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
        const int stepY = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
        const int lastX = x2 - stepX;
        const int lastY = y2 - stepY;
        const QRect pixels(QPoint(std::min(x1, lastX), std::min(y1, lastY)),
                           QPoint(std::max(x1, lastX), std::max(y1, lastY)));
        painter_.fillRect(pixels, colour);
        return;
    }
    const int before = (penWidth - 1) / 2;
    const int after = penWidth / 2;
    painter_.fillRect(QRect(QPoint(std::min(x1, x2) - before, std::min(y1, y2) - before),
                            QPoint(std::max(x1, x2) + after, std::max(y1, y2) + after)),
                      colour);
}

void PainterCanvas::CellBox(int left, int top, int right, int bottom, qint32 frameColor, int penWidth, qint32 backColor)
{
    // A one-pixel frame leaves out its bottom-right corner, which two fills cannot draw.
    if (penWidth <= 1 || right <= left || bottom <= top) {
        Canvas::CellBox(left, top, right, bottom, frameColor, penWidth, backColor);
        return;
    }
    // The four wide lines cover the band around the edges, half a pen out and half in; the fill shows only
    // inside that band. A printed page holds thousands of cells, so each is two fills instead of five.
    const int before = (penWidth - 1) / 2;
    const int after = penWidth / 2;
    painter_.fillRect(QRect(QPoint(left - before, top - before), QPoint(right + after, bottom + after)),
                      ColorFromNumber(frameColor));
    const QRect inside(QPoint(left + after + 1, top + after + 1), QPoint(right - before - 1, bottom - before - 1));
    if (inside.isValid())
        painter_.fillRect(inside, ColorFromNumber(backColor));
}

void PainterCanvas::Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text)
{
    if (text.isEmpty())
        return;
    painter_.setFont(measurer_.Font(font));
    painter_.setPen(ColorFromNumber(color));
    painter_.drawText(QPoint(x, y + measurer_.Ascent(font)), text);
}

void PainterCanvas::ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text, int clipLeft,
                                int clipTop, int clipRight, int clipBottom)
{
    if (clipRight <= clipLeft || clipBottom <= clipTop)
        return;
    painter_.save();
    painter_.setClipRect(QRect(clipLeft, clipTop, clipRight - clipLeft, clipBottom - clipTop), Qt::IntersectClip);
    Text(x, y, font, color, text);
    painter_.restore();
}

} // namespace Platform
