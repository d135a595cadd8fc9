#pragma once

// The four operations every cell of the card is drawn with: a framed cell, one clipped line of text, the number of
// lines a text wraps to, and the wrapped text itself, aligned or justified. The card image and the printed page
// share one implementation; they differ only in the canvas, the text inset and the frame pen width (ForScreen,
// ForPaper). Row heights come from the line counts, so counting and drawing break lines through the same walk,
// and a caller that counts first can draw from the same break result (WrapText, DrawWrappedLines).
//
// Coordinates are device pixels; a cell's frame lines lie on its four edges. Font heights are character cell
// heights; the face is always "ARIAL". Horizontal alignment: -1 left, 0 centred, 1 right, 2 justified (wrapped text
// only); vertical: -1 top, 0 middle, 1 bottom.

#include "platform/Canvas.h"

#include <QString>
#include <QtGlobal>

#include <vector>

inline constexpr int kAlignLeft = -1;
inline constexpr int kAlignCentre = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignJustify = 2;
inline constexpr int kAlignTop = -1;
inline constexpr int kAlignMiddle = 0;
inline constexpr int kAlignBottom = 1;

struct WrappedLine
{
    QString text;          // as broken, not yet trimmed
    bool lineFeed = false; // ended by a line feed rather than by the width

    bool operator==(const WrappedLine &) const = default;
};

using WrappedLines = std::vector<WrappedLine>;

// The line breaker. Adds the text's characters one at a time and measures the line after each; once the line
// is wider than limit it ends at its last space, which starts the next line. A word wider than limit is broken
// after the character that overflowed, which stays on its line. A carriage return is dropped wherever it stands; a
// line feed ends the line; a final line break adds no empty line. Guarantees: every line takes at least one
// character of the text (a line whose only space is its first character is broken inside the word), and a
// surrogate pair is never split. An empty text gives no lines.
WrappedLines BreakCardText(const Platform::TextMeasurer &measurer, const Platform::CanvasFont &font, int limit,
                           const QString &text);

int MaxOfThree(int a, int b, int c);

class CardTextLayout
{
public:
    CardTextLayout(Platform::Canvas &canvas, int inset, int penWidth);

    // The card image: inset 5, frame pen 1.
    static CardTextLayout ForScreen(Platform::Canvas &canvas);
    // A printed page pageWidth printer pixels wide: inset and pen in proportion to it, the pen at least 1.
    static CardTextLayout ForPaper(Platform::Canvas &canvas, int pageWidth);
    static int PaperInset(int pageWidth);
    static int PaperPenWidth(int pageWidth);

    int Inset() const { return inset_; }
    int PenWidth() const { return penWidth_; }
    static Platform::CanvasFont Font(int fontHeight, bool bold);

    void DrawCellBox(int left, int top, int right, int bottom, qint32 frameColor, qint32 backColor);
    // An empty text draws nothing; a text wider than the cell is cut at the inner edges, never wrapped.
    void DrawCellLine(int left, int top, int right, int bottom, int fontHeight, bool bold, int horizontalAlign,
                      int verticalAlign, const QString &text, qint32 textColor);
    // At least 1, also for an empty text.
    int CountWrappedLines(int left, int right, int fontHeight, bool bold, const QString &text) const;
    WrappedLines WrapText(int left, int right, int fontHeight, bool bold, const QString &text) const;
    // Never clipped: a text taller than its cell runs past it.
    void DrawWrappedText(int left, int top, int right, int bottom, int fontHeight, bool bold, int horizontalAlign,
                         int verticalAlign, const QString &text, qint32 textColor);
    void DrawWrappedLines(int left, int top, int right, int bottom, int fontHeight, bool bold, int horizontalAlign,
                          int verticalAlign, const WrappedLines &lines, qint32 textColor);

private:
    QString Justified(const Platform::CanvasFont &font, QString line, int innerWidth) const;

    Platform::Canvas &canvas_;
    int inset_;
    int penWidth_;
};
