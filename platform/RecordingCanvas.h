#pragma once

// A canvas that draws nothing and keeps the operations it is given, measuring text through another measurer (the
// real font, or a fixed-width stand-in in tests). A layout pass records once; the operations are then replayed on
// the screen's image or on printer pages, and tests compare them instead of pixels.

#include "platform/Canvas.h"

#include <QString>
#include <QtGlobal>

#include <ostream>
#include <span>
#include <vector>

namespace Platform
{

struct CanvasOperation
{
    enum class Kind
    {
        Fill, // left, top, right, bottom as FillRect takes them
        Line, // from (left, top) to (right, bottom), end point left out
        Text, // cell origin (left, top); right and bottom 0
    };

    Kind kind = Kind::Fill;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    qint32 color = 0;
    int penWidth = 0; // lines only
    CanvasFont font;  // texts only
    QString text;
    bool clipped = false; // texts only; the clip edges as ClippedText takes them
    int clipLeft = 0;
    int clipTop = 0;
    int clipRight = 0;
    int clipBottom = 0;

    static CanvasOperation Fill(int left, int top, int right, int bottom, qint32 color);
    static CanvasOperation Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth);
    static CanvasOperation Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text);
    static CanvasOperation ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text,
                                       int clipLeft, int clipTop, int clipRight, int clipBottom);

    bool operator==(const CanvasOperation &) const = default;
};

void PrintTo(const CanvasOperation &operation, std::ostream *os);

class RecordingCanvas : public Canvas
{
public:
    explicit RecordingCanvas(const TextMeasurer &measurer) : measurer_(measurer) {}

    const std::vector<CanvasOperation> &Operations() const { return operations_; }
    std::vector<CanvasOperation> TakeOperations();

    int TextWidth(const CanvasFont &font, const QString &text) const override;
    int TextHeight(const CanvasFont &font, const QString &text) const override;
    void FillRect(int left, int top, int right, int bottom, qint32 color) override;
    void Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth) override;
    void Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text) override;
    void ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text, int clipLeft, int clipTop,
                     int clipRight, int clipBottom) override;

private:
    const TextMeasurer &measurer_;
    std::vector<CanvasOperation> operations_;
};

// Draws recorded operations on another canvas, shifted by (dx, dy).
void ReplayOperations(std::span<const CanvasOperation> operations, Canvas &canvas, int dx = 0, int dy = 0);

} // namespace Platform
