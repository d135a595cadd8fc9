/*
 * Records drawing calls as CanvasOperation values and plays them back. The factories build on each
 * other: Line and Text start from Fill, and ClippedText from Text. Each kind therefore sets only
 * its own fields and leaves the rest zero or empty, which keeps the defaulted equality exact for
 * tests. RecordingCanvas appends one operation per call and hands measuring to its measurer.
 * ReplayOperations maps each kind back to the matching Canvas call, shifted by an offset.
 */
#include "platform/RecordingCanvas.h"

#include <utility>

namespace Platform
{

CanvasOperation CanvasOperation::Fill(int left, int top, int right, int bottom, qint32 color)
{
    CanvasOperation operation;
    operation.kind = Kind::Fill;
    operation.left = left;
    operation.top = top;
    operation.right = right;
    operation.bottom = bottom;
    operation.color = color;
    return operation;
}

CanvasOperation CanvasOperation::Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth)
{
    // Reuses Fill for the coordinates and colour; only the kind and the pen width differ.
    CanvasOperation operation = Fill(x1, y1, x2, y2, color);
    operation.kind = Kind::Line;
    operation.penWidth = penWidth;
    return operation;
}

CanvasOperation CanvasOperation::Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text)
{
    // Right and bottom stay 0 for text, so two texts compare equal by origin, font, colour and
    // string alone.
    CanvasOperation operation = Fill(x, y, 0, 0, color);
    operation.kind = Kind::Text;
    operation.font = font;
    operation.text = text;
    return operation;
}

CanvasOperation CanvasOperation::ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text,
                                             int clipLeft, int clipTop, int clipRight, int clipBottom)
{
    // The clip edges are stored unshifted; ReplayOperations moves them together with the origin.
    CanvasOperation operation = Text(x, y, font, color, text);
    operation.clipped = true;
    operation.clipLeft = clipLeft;
    operation.clipTop = clipTop;
    operation.clipRight = clipRight;
    operation.clipBottom = clipBottom;
    return operation;
}

// Gives tests readable failure messages; the text and the font face are printed through
// toStdString, which converts to UTF-8.
void PrintTo(const CanvasOperation &operation, std::ostream *os)
{
    switch (operation.kind) {
    case CanvasOperation::Kind::Fill:
        *os << "Fill(" << operation.left << ", " << operation.top << ", " << operation.right << ", " << operation.bottom
            << ", colour " << operation.color << ")";
        break;
    case CanvasOperation::Kind::Line:
        *os << "Line(" << operation.left << ", " << operation.top << " -> " << operation.right << ", "
            << operation.bottom << ", colour " << operation.color << ", pen " << operation.penWidth << ")";
        break;
    case CanvasOperation::Kind::Text:
        *os << "Text(" << operation.left << ", " << operation.top << ", \"" << operation.text.toStdString() << "\", "
            << operation.font.face.toStdString() << ' ' << operation.font.height << (operation.font.bold ? " bold" : "")
            << ", colour " << operation.color;
        if (operation.clipped)
            *os << ", clip " << operation.clipLeft << ", " << operation.clipTop << ", " << operation.clipRight << ", "
                << operation.clipBottom;
        *os << ")";
        break;
    }
}

std::vector<CanvasOperation> RecordingCanvas::TakeOperations()
{
    // Hands over the recorded list and leaves the canvas empty, so the next layout pass starts
    // fresh; Operations() reads without clearing.
    return std::exchange(operations_, {});
}

int RecordingCanvas::TextWidth(const CanvasFont &font, const QString &text) const
{
    // Measuring records nothing, so layout code gets the measurer's widths while drawing is only
    // recorded.
    return measurer_.TextWidth(font, text);
}

int RecordingCanvas::TextHeight(const CanvasFont &font, const QString &text) const
{
    return measurer_.TextHeight(font, text);
}

// CellBox is not overridden, so a framed cell is recorded as this fill followed by four lines.
void RecordingCanvas::FillRect(int left, int top, int right, int bottom, qint32 color)
{
    operations_.push_back(CanvasOperation::Fill(left, top, right, bottom, color));
}

void RecordingCanvas::Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth)
{
    operations_.push_back(CanvasOperation::Line(x1, y1, x2, y2, color, penWidth));
}

void RecordingCanvas::Text(int x, int y, const CanvasFont &font, qint32 color, const QString &text)
{
    operations_.push_back(CanvasOperation::Text(x, y, font, color, text));
}

void RecordingCanvas::ClippedText(int x, int y, const CanvasFont &font, qint32 color, const QString &text, int clipLeft,
                                  int clipTop, int clipRight, int clipBottom)
{
    operations_.push_back(
        CanvasOperation::ClippedText(x, y, font, color, text, clipLeft, clipTop, clipRight, clipBottom));
}

// E.g. Fill(0, 0, 10, 5) replayed with dx 100 and dy 20 becomes FillRect(100, 20, 110, 25); every
// coordinate, clip edges included, moves by the same offset.
void ReplayOperations(std::span<const CanvasOperation> operations, Canvas &canvas, int dx, int dy)
{
    for (const CanvasOperation &op : operations) {
        switch (op.kind) {
        case CanvasOperation::Kind::Fill:
            canvas.FillRect(op.left + dx, op.top + dy, op.right + dx, op.bottom + dy, op.color);
            break;
        case CanvasOperation::Kind::Line:
            canvas.Line(op.left + dx, op.top + dy, op.right + dx, op.bottom + dy, op.color, op.penWidth);
            break;
        case CanvasOperation::Kind::Text:
            // A recorded ClippedText goes back through ClippedText, so the clipping is done by the
            // target canvas.
            if (op.clipped)
                canvas.ClippedText(op.left + dx, op.top + dy, op.font, op.color, op.text, op.clipLeft + dx,
                                   op.clipTop + dy, op.clipRight + dx, op.clipBottom + dy);
            else
                canvas.Text(op.left + dx, op.top + dy, op.font, op.color, op.text);
            break;
        }
    }
}

} // namespace Platform
