/*
 * Records drawing operations as fixed-size ops, keeping equal fonts once in an index table and
 * packing every text into shared string blocks, so a drawing can be replayed onto a canvas later
 * with an offset. Add appends the op that AddBox, AddFill, AddLine and the text adders then
 * complete, StoreText fills in a text op's font and text fields, and TopOf, BottomOf and IsText
 * let callers measure ops by index. Replay draws a range of ops whole, while ReplayRows draws only
 * the part of each op that lies in a vertical band.
 */
#include "cards/CardDrawing.h"

#include <algorithm>

namespace
{

// The usual size of a text block in characters; a longer text gets a block of its own size.
constexpr qsizetype kBlockCharacters = 8LL * 1024;

} // namespace

CardDrawing::Op &CardDrawing::Add(Kind kind, int left, int top, int right, int bottom, qint32 color)
{
    // Unused fields start as zero; the returned reference lets the caller set the rest right
    // after, before the next Add.
    return ops_.emplace_back(Op{kind, 0, 0, color, 0, left, top, right, bottom, 0, 0, 0, 0, 0});
}

void CardDrawing::AddBox(int left, int top, int right, int bottom, qint32 frameColor, int penWidth, qint32 backColor)
{
    Op &op = Add(Kind::Box, left, top, right, bottom, frameColor);
    op.penWidth = static_cast<quint16>(penWidth);
    op.back = backColor;
}

void CardDrawing::AddFill(int left, int top, int right, int bottom, qint32 color)
{
    Add(Kind::Fill, left, top, right, bottom, color);
}

void CardDrawing::AddLine(int x1, int y1, int x2, int y2, qint32 color, int penWidth)
{
    Add(Kind::Line, x1, y1, x2, y2, color).penWidth = static_cast<quint16>(penWidth);
}

void CardDrawing::AddText(int x, int y, const Platform::CanvasFont &font, qint32 color, const QString &text)
{
    // A Text op keeps its position in x and y and leaves the rectangle zero; a ClippedText op uses
    // the rectangle for its clip.
    Op &op = Add(Kind::Text, 0, 0, 0, 0, color);
    op.x = x;
    op.y = y;
    StoreText(op, font, text);
}

void CardDrawing::AddClippedText(int x, int y, const Platform::CanvasFont &font, qint32 color, const QString &text,
                                 int clipLeft, int clipTop, int clipRight, int clipBottom)
{
    Op &op = Add(Kind::ClippedText, clipLeft, clipTop, clipRight, clipBottom, color);
    op.x = x;
    op.y = y;
    StoreText(op, font, text);
}

void CardDrawing::StoreText(Op &op, const Platform::CanvasFont &font, const QString &text)
{
    // Equal fonts share one index into fonts_, stored in the op's 8-bit font field.
    auto found = std::find(fonts_.begin(), fonts_.end(), font);
    if (found == fonts_.end())
        found = fonts_.insert(fonts_.end(), font);
    op.font = static_cast<quint8>(found - fonts_.begin());

    // A card's texts are at most a few thousand characters; a longer one is cut rather than overflow the block.
    const QString stored = text.left(0xFFFF);
    // A new block is opened when none exists or the text would pass the last block's capacity;
    // since the block reserves at least the text's size, a text always lies within one block.
    // Example: with 8000 of 8192 characters used, a 300-character text starts a new block.
    if (blocks_.empty() || blocks_.back().size() + stored.size() > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockCharacters, stored.size()));
    }
    QString &block = blocks_.back();
    // The op finds its text by block index, offset and length, which TextOf reads back.
    op.textBlock = static_cast<quint16>(blocks_.size() - 1);
    op.textOffset = static_cast<quint32>(block.size());
    op.textLength = static_cast<quint16>(stored.size());
    block += stored;
}

QString CardDrawing::TextOf(const Op &op) const
{
    // A copy, so a canvas that keeps its texts does not outlive them.
    return blocks_[op.textBlock].mid(op.textOffset, op.textLength);
}

int CardDrawing::TopOf(int index) const
{
    // Text ops measure from y down by the font's height; shapes use the smaller and larger of top
    // and bottom, so a line drawn upward measures the same as one drawn downward.
    const Op &op = ops_[static_cast<std::size_t>(index)];
    switch (op.kind) {
    case Kind::Text:
    case Kind::ClippedText:
        return op.y;
    default:
        return std::min(op.top, op.bottom);
    }
}

int CardDrawing::BottomOf(int index) const
{
    const Op &op = ops_[static_cast<std::size_t>(index)];
    switch (op.kind) {
    case Kind::Text:
    case Kind::ClippedText:
        return op.y + fonts_[op.font].height;
    default:
        return std::max(op.top, op.bottom);
    }
}

bool CardDrawing::IsText(int index) const
{
    const Kind kind = ops_[static_cast<std::size_t>(index)].kind;
    return kind == Kind::Text || kind == Kind::ClippedText;
}

void CardDrawing::Replay(int first, int count, Platform::Canvas &canvas, int dx, int dy) const
{
    // Draws the ops from first to first + count, each moved by dx and dy; the range must lie
    // within the recorded ops.
    for (auto op = ops_.begin() + first; op != ops_.begin() + first + count; ++op) {
        switch (op->kind) {
        case Kind::Box:
            canvas.CellBox(op->left + dx, op->top + dy, op->right + dx, op->bottom + dy, op->color, op->penWidth,
                           op->back);
            break;
        case Kind::Fill:
            canvas.FillRect(op->left + dx, op->top + dy, op->right + dx, op->bottom + dy, op->color);
            break;
        case Kind::Line:
            canvas.Line(op->left + dx, op->top + dy, op->right + dx, op->bottom + dy, op->color, op->penWidth);
            break;
        case Kind::Text:
            canvas.Text(op->x + dx, op->y + dy, fonts_[op->font], op->color, TextOf(*op));
            break;
        case Kind::ClippedText:
            canvas.ClippedText(op->x + dx, op->y + dy, fonts_[op->font], op->color, TextOf(*op), op->left + dx,
                               op->top + dy, op->right + dx, op->bottom + dy);
            break;
        }
    }
}

void CardDrawing::ReplayRows(int first, int count, Platform::Canvas &canvas, int from, int to, int dx, int dy) const
{
    for (auto op = ops_.begin() + first; op != ops_.begin() + first + count; ++op) {
        switch (op->kind) {
        case Kind::Box:
        case Kind::Fill: {
            // from and to are in drawing coordinates, before dx and dy; boxes and fills are cut to
            // the band, so a box from 100 to 300 in the band 200 to 400 is drawn from 200 to 300,
            // and one outside it is skipped.
            const int top = std::max(op->top, from);
            const int bottom = std::min(op->bottom, to);
            if (top >= bottom)
                break;
            if (op->kind == Kind::Box)
                canvas.CellBox(op->left + dx, top + dy, op->right + dx, bottom + dy, op->color, op->penWidth, op->back);
            else
                canvas.FillRect(op->left + dx, top + dy, op->right + dx, bottom + dy, op->color);
            break;
        }
        case Kind::Line: {
            // A horizontal line is drawn when its y lies in the band, both ends included, so a
            // line on a band edge is drawn in both neighbouring bands.
            if (op->top == op->bottom) {
                if (op->top >= from && op->top <= to)
                    canvas.Line(op->left + dx, op->top + dy, op->right + dx, op->bottom + dy, op->color, op->penWidth);
                break;
            }
            // Any other line has its vertical span cut to the band; its x ends stay as recorded.
            const int top = std::max(std::min(op->top, op->bottom), from);
            const int bottom = std::min(std::max(op->top, op->bottom), to);
            if (top < bottom)
                canvas.Line(op->left + dx, top + dy, op->right + dx, bottom + dy, op->color, op->penWidth);
            break;
        }
        case Kind::Text:
        case Kind::ClippedText: {
            // A text is drawn whole, in the band that holds its bottom edge, after from and up to
            // to: a 20-high text at y 190 ends at 210 and is drawn in the band 200 to 400, not in
            // 0 to 200.
            const int bottom = op->y + fonts_[op->font].height;
            if (bottom <= from || bottom > to)
                break;
            if (op->kind == Kind::Text)
                canvas.Text(op->x + dx, op->y + dy, fonts_[op->font], op->color, TextOf(*op));
            else
                canvas.ClippedText(op->x + dx, op->y + dy, fonts_[op->font], op->color, TextOf(*op), op->left + dx,
                                   op->top + dy, op->right + dx, op->bottom + dy);
            break;
        }
        }
    }
}
