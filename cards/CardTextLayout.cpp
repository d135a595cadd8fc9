/*
 * Implements the line breaker and the cell drawing shared by the card image and the printed page.
 * BreakCardText walks a text one character at a time and measures the growing line. CardTextLayout
 * calls it with a cell's inner width, and its draw methods place the resulting lines by alignment.
 * Counting and drawing both go through WrapText, so a row sized by CountWrappedLines holds exactly
 * the lines DrawWrappedText draws.
 */
#include "cards/CardTextLayout.h"

#include "core/Helpers.h"

using Platform::CanvasFont;

namespace
{

constexpr int kScreenInset = 5;

qsizetype CharacterLength(const QString &text, qsizetype at)
{
    // A high surrogate followed by a low one counts as one character of two code units; a lone
    // surrogate counts as one.
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

} // namespace

WrappedLines BreakCardText(const Platform::TextMeasurer &measurer, const CanvasFont &font, int limit,
                           const QString &text)
{
    WrappedLines lines;
    const qsizetype size = text.size();
    qsizetype next = 0; // where the rest of the text starts
    QString line;
    std::vector<qsizetype> source; // for each code unit of line, where its character starts in text
    while (next < size) {
        line.clear();
        source.clear();
        // Stored as the length just after the space, so a space at index 0 gives 1, which the
        // backtrack below refuses.
        qsizetype lastSpace = 0; // length of line just after its last space; 0 for none
        bool lineFeed = false;
        int width = 0;
        for (;;) {
            const qsizetype start = next;
            const QChar first = text[start];
            next += CharacterLength(text, start);
            // The line feed is consumed but not added, so the next line starts after it; a text
            // ending in one adds no empty line because the outer loop stops at size.
            if (first == QLatin1Char('\n')) {
                lineFeed = true;
                break;
            }
            // A carriage return is consumed without being added or measured, so width keeps its
            // previous value.
            if (first != QLatin1Char('\r')) {
                for (qsizetype i = start; i < next; ++i) {
                    line += text[i];
                    source.push_back(start);
                }
                if (first == QLatin1Char(' '))
                    lastSpace = line.size();
                width = measurer.TextWidth(font, line);
            }
            // The character that overflowed stays on the line, so every line takes at least one
            // character, even one wider than limit.
            if (width > limit || next >= size)
                break;
        }
        // Back to the last space, unless that would leave the line empty: then the word is broken instead.
        if (lastSpace > 1 && width > limit) {
            // For "ab cd" overflowing at 'd', lastSpace is 3, next goes back to the space at index
            // 2 and the line becomes "ab"; the next line starts with that space.
            next = source[lastSpace - 1];
            line.truncate(lastSpace - 1);
        }
        lines.push_back({line, lineFeed});
    }
    return lines;
}

int MaxOfThree(int a, int b, int c)
{
    int largest = a;
    if (b > largest)
        largest = b;
    if (c > largest)
        largest = c;
    return largest;
}

CardTextLayout::CardTextLayout(Platform::Canvas &canvas, int inset, int penWidth)
    : canvas_(canvas), inset_(inset), penWidth_(penWidth)
{}

CardTextLayout CardTextLayout::ForScreen(Platform::Canvas &canvas)
{
    return CardTextLayout(canvas, kScreenInset, 1);
}

CardTextLayout CardTextLayout::ForPaper(Platform::Canvas &canvas, int pageWidth)
{
    return CardTextLayout(canvas, PaperInset(pageWidth), PaperPenWidth(pageWidth));
}

int CardTextLayout::PaperInset(int pageWidth)
{
    // A page 4960 pixels wide gives inset 24 and pen 9.
    return pageWidth * 50 / 10000;
}

int CardTextLayout::PaperPenWidth(int pageWidth)
{
    return qMax(1, pageWidth * 20 / 10000);
}

CanvasFont CardTextLayout::Font(int fontHeight, bool bold)
{
    return CanvasFont{QStringLiteral("ARIAL"), fontHeight, bold};
}

void CardTextLayout::DrawCellBox(int left, int top, int right, int bottom, qint32 frameColor, qint32 backColor)
{
    canvas_.CellBox(left, top, right, bottom, frameColor, penWidth_, backColor);
}

void CardTextLayout::DrawCellLine(int left, int top, int right, int bottom, int fontHeight, bool bold,
                                  int horizontalAlign, int verticalAlign, const QString &text, qint32 textColor)
{
    if (text.isEmpty())
        return;
    const int innerLeft = left + inset_;
    const int innerRight = right - inset_;
    const CanvasFont font = Font(fontHeight, bold);
    const int width = canvas_.TextWidth(font, text);
    const int height = canvas_.TextHeight(font, text);
    // Any value other than left or right centres; the +1 gives the odd leftover pixel to the left
    // side.
    int dx = (innerRight - innerLeft - width + 1) / 2;
    if (horizontalAlign == kAlignLeft)
        dx = 0;
    else if (horizontalAlign == kAlignRight)
        dx = innerRight - innerLeft - width;
    int dy = (bottom - top - height + 1) / 2;
    if (verticalAlign == kAlignTop)
        dy = 0;
    else if (verticalAlign == kAlignBottom)
        dy = bottom - top - height;
    // Clipped to the inner width and the full cell height.
    canvas_.ClippedText(innerLeft + dx, top + dy, font, textColor, text, innerLeft, top, innerRight, bottom);
}

WrappedLines CardTextLayout::WrapText(int left, int right, int fontHeight, bool bold, const QString &text) const
{
    // Both inner edges count as usable pixels: a cell from 0 to 100 with inset 5 gives limit 91.
    const int limit = (right - inset_) - (left + inset_) + 1;
    return BreakCardText(canvas_, Font(fontHeight, bold), limit, text);
}

int CardTextLayout::CountWrappedLines(int left, int right, int fontHeight, bool bold, const QString &text) const
{
    // An empty text breaks into no lines but still counts as one, so its row keeps one line's
    // height.
    return qMax<int>(1, static_cast<int>(WrapText(left, right, fontHeight, bold, text).size()));
}

void CardTextLayout::DrawWrappedText(int left, int top, int right, int bottom, int fontHeight, bool bold,
                                     int horizontalAlign, int verticalAlign, const QString &text, qint32 textColor)
{
    DrawWrappedLines(left, top, right, bottom, fontHeight, bold, horizontalAlign, verticalAlign,
                     WrapText(left, right, fontHeight, bold, text), textColor);
}

void CardTextLayout::DrawWrappedLines(int left, int top, int right, int bottom, int fontHeight, bool bold,
                                      int horizontalAlign, int verticalAlign, const WrappedLines &lines,
                                      qint32 textColor)
{
    if (lines.empty())
        return;
    const int count = static_cast<int>(lines.size());
    const int innerLeft = left + inset_;
    const int innerRight = right - inset_;
    const CanvasFont font = Font(fontHeight, bold);
    int y = top;
    if (verticalAlign == kAlignMiddle)
        y = top + (bottom - top + 1 - count * fontHeight) / 2;
    else if (verticalAlign == kAlignBottom)
        y = bottom + 1 - count * fontHeight;
    for (int i = 0; i < count; ++i, y += fontHeight) {
        // The space a line was broken at is trimmed here; a line that trims to nothing still takes
        // its slot because y advances in the loop header.
        QString line = TrimText(lines[i].text);
        if (line.isEmpty())
            continue;
        int x = innerLeft;
        if (horizontalAlign == kAlignJustify) {
            // The last line and lines ended by a line feed keep their natural width.
            if (i < count - 1 && !lines[i].lineFeed)
                line = Justified(font, line, innerRight - innerLeft);
        } else if (horizontalAlign == kAlignCentre) {
            x = innerLeft + (innerRight - innerLeft - canvas_.TextWidth(font, line)) / 2;
        } else if (horizontalAlign == kAlignRight) {
            x = innerRight - canvas_.TextWidth(font, line);
        }
        canvas_.Text(x, y, font, textColor, line);
    }
}

// Widens the line by doubling its spaces from left to right, pass after pass, until it is innerWidth wide (it may
// end up to one space wider). A font whose space has no width leaves the line as it is.
QString CardTextLayout::Justified(const CanvasFont &font, QString line, int innerWidth) const
{
    if (!line.contains(QLatin1Char(' ')) || canvas_.TextWidth(font, QStringLiteral(" ")) <= 0)
        return line;
    int width = canvas_.TextWidth(font, line);
    qsizetype p = 0;
    while (width <= innerWidth - 1) {
        // The pass restarts before the last character, so a space in that position is never
        // doubled.
        if (p >= line.size() - 1)
            p = 0;
        if (line[p] == QLatin1Char(' ')) {
            line.insert(p, QLatin1Char(' '));
            // Steps past the inserted space here and past the original one below, so each space is
            // doubled at most once per pass.
            ++p;
            width = canvas_.TextWidth(font, line);
        }
        ++p;
    }
    return line;
}
