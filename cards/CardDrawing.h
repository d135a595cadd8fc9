#pragma once

// The drawing operations of a laid-out card, kept compact: a long card holds tens of thousands of lines of text,
// and the editor keeps its drawing for as long as it shows it. A framed cell is one operation, a text's characters
// lie in large shared blocks, its font is an index. Replaying gives the canvas the very calls that were recorded.

#include "platform/Canvas.h"

#include <QString>
#include <QtGlobal>

#include <deque>
#include <vector>

class CardDrawing
{
public:
    int Size() const { return static_cast<int>(ops_.size()); }

    void AddBox(int left, int top, int right, int bottom, qint32 frameColor, int penWidth, qint32 backColor);
    void AddFill(int left, int top, int right, int bottom, qint32 color);
    void AddLine(int x1, int y1, int x2, int y2, qint32 color, int penWidth);
    void AddText(int x, int y, const Platform::CanvasFont &font, qint32 color, const QString &text);
    void AddClippedText(int x, int y, const Platform::CanvasFont &font, qint32 color, const QString &text, int clipLeft,
                        int clipTop, int clipRight, int clipBottom);

    // The rows operation index touches; a text its font's cell high.
    int TopOf(int index) const;
    int BottomOf(int index) const;
    bool IsText(int index) const;

    // Draws count operations from first on canvas, moved by (dx, dy).
    void Replay(int first, int count, Platform::Canvas &canvas, int dx = 0, int dy = 0) const;

    // The part of those operations that lies in the rows from to to, for a unit split across pages: each cell cut
    // at the two rows and framed again, and the texts whose cell ends below from and not below to, so every text
    // falls into exactly one of the parts that rows cut at the same places make.
    void ReplayRows(int first, int count, Platform::Canvas &canvas, int from, int to, int dx, int dy) const;

private:
    enum class Kind : quint8
    {
        Box,
        Fill,
        Line,
        Text,
        ClippedText,
    };

    struct Op
    {
        Kind kind;
        quint8 font; // texts: index into fonts_
        quint16 penWidth;
        qint32 color; // text, frame, fill or line colour
        qint32 back;  // boxes
        int left;     // box, fill, line; the clip of a clipped text
        int top;
        int right;
        int bottom;
        int x; // texts
        int y;
        quint32 textOffset;
        quint16 textBlock;
        quint16 textLength;
    };

    Op &Add(Kind kind, int left, int top, int right, int bottom, qint32 color);
    void StoreText(Op &op, const Platform::CanvasFont &font, const QString &text);
    QString TextOf(const Op &op) const;

    std::deque<Op> ops_;
    std::vector<QString> blocks_; // reserved once, so appending never moves the texts already stored
    std::vector<Platform::CanvasFont> fonts_;
};
