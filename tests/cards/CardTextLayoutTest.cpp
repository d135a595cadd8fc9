/*
 * Tests the card text layout against a fixed-width measurer and a recording canvas, so each
 * expected position is plain arithmetic on character counts. BreakCardText and WrapText split text
 * into WrappedLines, and CountWrappedLines counts those lines without drawing. DrawCellLine,
 * DrawWrappedText and DrawWrappedLines record text operations, and DrawCellBox records a fill and
 * four frame lines. Screen and paper layouts differ in the inset and pen width checked here, and
 * each drawing test compares the recorded operations in order.
 */
#include "cards/CardTextLayout.h"

#include "platform/RecordingCanvas.h"
#include "tests/support/FixedWidthMeasurer.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

using Platform::CanvasOperation;

// Lets gtest show a WrappedLine in a failed comparison as its quoted text, with LF added when the
// line ended at a line feed.
inline void PrintTo(const WrappedLine &line, std::ostream *os)
{
    *os << '"' << line.text.toStdString() << '"' << (line.lineFeed ? " LF" : "");
}

namespace
{

// The font each recorded text must carry: the calls below pass size 16 and true, and the recording
// holds this name with them.
const Platform::CanvasFont kFont{QStringLiteral("ARIAL"), 16, true};
// Distinct colours, so a swapped text, frame or background colour shows in the recorded
// operations.
constexpr qint32 kText = 0x102030;
constexpr qint32 kFrame = 0x405060;
constexpr qint32 kBack = 0xFFFFFF;

// Every character is 10 pixels wide.
TEST(CardTextLayoutTest, LineBreakerWalk)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units
    // Each case gives the text, the pixel limit of a line, and the expected lines with whether
    // each ended at a line feed. A line feed that ends the text adds no empty line, CR is dropped,
    // and a space at a break starts the next line.
    const struct
    {
        const char *name;
        QString text;
        int limit;
        WrappedLines lines;
    } cases[] = {
        {"empty text", "", 100, {}},
        {"blanks only", "   ", 100, {{"   ", false}}},
        {"fits", "ab cd", 100, {{"ab cd", false}}},
        {"a CR LF CR LF b", "a\r\n\r\nb", 100, {{"a", true}, {"", true}, {"b", false}}},
        {"final break adds no line", "ab\r\n", 100, {{"ab", true}}},
        {"CR dropped inside a word", "a\rb", 100, {{"ab", false}}},
        {"lone LF", "\n", 100, {{"", true}}},
        {"space moves to the next line", "ab cd", 40, {{"ab", false}, {" cd", false}}},
        {"breaks at the last space", "ab cd ef", 70, {{"ab cd", false}, {" ef", false}}},
        {"over-long word keeps the overflowing character",
         "abcdefghij",
         35,
         {{"abcd", false}, {"efgh", false}, {"ij", false}}},
        {"width equal to the limit fits", "abcd", 40, {{"abcd", false}}},
        // Read literally, the second line gives back everything after its only space, its first character, and
        // yields empty lines for ever.
        {"only space first on the line",
         "x abcdefgh",
         35,
         {{"x", false}, {" abc", false}, {"defg", false}, {"h", false}}},
        {"two spaces first on the line", "  abcdefg", 35, {{" ", false}, {" abc", false}, {"defg", false}}},
        {"surrogate pair at a break", "ab" + emoji + "cd", 25, {{"ab" + emoji, false}, {"cd", false}}},
        {"surrogate pair after a space",
         "ab " + emoji + emoji + "c",
         45,
         {{"ab", false}, {" " + emoji + emoji + "c", false}}},
    };
    // At ten pixels a character, "abcd" at limit 35 is 40 wide, so the character that crosses the
    // limit stays on its line; the emoji counts as one character and its pair is never split.
    const FixedWidthMeasurer measurer(10);
    for (const auto &c : cases)
        EXPECT_EQ(BreakCardText(measurer, kFont, c.limit, c.text), c.lines) << c.name;
}

TEST(CardTextLayoutTest, CountIsAtLeastOneAndUsesTheInnerWidth)
{
    const FixedWidthMeasurer measurer(10);
    Platform::RecordingCanvas canvas(measurer);
    // The count takes the cell's outer edges, and measures against the inner width left inside the
    // screen inset of 5.
    CardTextLayout layout = CardTextLayout::ForScreen(canvas);
    // Cell 0..99 on screen: inner edges 5 and 94, so lines of up to 90 pixels.
    const struct
    {
        QString text;
        int lines;
    } cases[] = {
        {"", 1},
        {"   ", 1},
        {"a\r\n\r\nb", 3},
        {"abcd\r\n", 1},
        {"abcd efgh", 1},  // 90 pixels
        {"abcd efghi", 2}, // 100 pixels
        {"abcdefghijk", 2},
    };
    // Empty or blank text still counts one line, and "abcd\r\n" is one because its final line feed
    // adds no line.
    for (const auto &c : cases)
        EXPECT_EQ(layout.CountWrappedLines(0, 99, 16, true, c.text), c.lines) << c.text.toStdString();
    // Counting only measures: nothing reaches the canvas.
    EXPECT_TRUE(canvas.Operations().empty());
}

TEST(CardTextLayoutTest, ScreenAndPaperDifferInInsetAndPen)
{
    const FixedWidthMeasurer measurer;
    Platform::RecordingCanvas canvas(measurer);
    const struct
    {
        int pageWidth; // 0 for the screen
        int inset;
        int pen;
    } cases[] = {{0, 5, 1}, {4960, 24, 9}, {499, 2, 1}, {400, 2, 1}, {1000, 5, 2}};
    for (const auto &c : cases) {
        const CardTextLayout layout =
            c.pageWidth ? CardTextLayout::ForPaper(canvas, c.pageWidth) : CardTextLayout::ForScreen(canvas);
        EXPECT_EQ(layout.Inset(), c.inset) << c.pageWidth;
        EXPECT_EQ(layout.PenWidth(), c.pen) << c.pageWidth;
    }
}

TEST(CardTextLayoutTest, CellBoxFillsThenFramesWithTheLayoutsPen)
{
    const FixedWidthMeasurer measurer;
    Platform::RecordingCanvas canvas(measurer);
    CardTextLayout::ForScreen(canvas).DrawCellBox(20, 49, 624, 74, kFrame, kBack);
    CardTextLayout::ForPaper(canvas, 4960).DrawCellBox(49, 100, 4910, 300, kFrame, kBack);
    // Per box the background fill comes first, so the frame lies on top, then the top, bottom,
    // left and right edges, each with that layout's pen: 1 on screen, 9 on the 4960 page.
    const std::vector<CanvasOperation> expected = {
        CanvasOperation::Fill(20, 49, 624, 74, kBack),        CanvasOperation::Line(20, 49, 624, 49, kFrame, 1),
        CanvasOperation::Line(20, 74, 624, 74, kFrame, 1),    CanvasOperation::Line(20, 49, 20, 74, kFrame, 1),
        CanvasOperation::Line(624, 49, 624, 74, kFrame, 1),   CanvasOperation::Fill(49, 100, 4910, 300, kBack),
        CanvasOperation::Line(49, 100, 4910, 100, kFrame, 9), CanvasOperation::Line(49, 300, 4910, 300, kFrame, 9),
        CanvasOperation::Line(49, 100, 49, 300, kFrame, 9),   CanvasOperation::Line(4910, 100, 4910, 300, kFrame, 9),
    };
    EXPECT_EQ(canvas.Operations(), expected);
}

TEST(CardTextLayoutTest, CellLineIsPlacedByAlignmentAndClippedToTheInnerEdges)
{
    const FixedWidthMeasurer measurer;
    // Cell 20..220 by 20..46 on screen: inner edges 25 and 215; "abc" is 30 wide and 16 high.
    const struct
    {
        int horizontal;
        int vertical;
        int x;
        int y;
    } cases[] = {
        {kAlignLeft, kAlignTop, 25, 20},
        {kAlignCentre, kAlignMiddle, 105, 25},
        {kAlignRight, kAlignBottom, 185, 30},
        {7, 7, 105, 25}, // any other code centres
    };
    // Inner width 215 - 25 + 1 = 191: centred x is 25 + (191 - 30) / 2 = 105 and right x is 215 -
    // 30 = 185; middle y is 20 + (46 - 20 - 16) / 2 = 25 and bottom y is 46 - 16 = 30.
    for (const auto &c : cases) {
        Platform::RecordingCanvas canvas(measurer);
        CardTextLayout layout = CardTextLayout::ForScreen(canvas);
        layout.DrawCellLine(20, 20, 220, 46, 16, true, c.horizontal, c.vertical, "abc", kText);
        // Empty text records nothing, so each case expects one operation.
        layout.DrawCellLine(20, 20, 220, 46, 16, true, c.horizontal, c.vertical, "", kText);
        const std::vector<CanvasOperation> expected = {
            CanvasOperation::ClippedText(c.x, c.y, kFont, kText, "abc", 25, 20, 215, 46)};
        EXPECT_EQ(canvas.Operations(), expected) << c.horizontal << ' ' << c.vertical;
    }

    // A text wider than the cell starts left of the inner edge when centred and is cut by the clip.
    Platform::RecordingCanvas canvas(measurer);
    // Inner edges 5 and 45 give width 41; (41 - 80) / 2 truncates to -19, so the text starts at
    // -14 and the clip keeps only 5..45.
    CardTextLayout::ForScreen(canvas).DrawCellLine(0, 0, 50, 20, 16, true, kAlignCentre, kAlignMiddle, "abcdefgh",
                                                   kText);
    const std::vector<CanvasOperation> expected = {
        CanvasOperation::ClippedText(-14, 2, kFont, kText, "abcdefgh", 5, 0, 45, 20)};
    EXPECT_EQ(canvas.Operations(), expected);
}

struct WrappedCase
{
    const char *name;
    QString text;
    int horizontal;
    int vertical;
    std::vector<CanvasOperation> expected;
};

// Wrapped text is recorded as plain text at x, y, with no clip.
CanvasOperation At(int x, int y, const QString &text)
{
    return CanvasOperation::Text(x, y, kFont, kText, text);
}

// Cell 0..110 by 0..41 on screen: inner edges 5 and 105, lines of up to 101 pixels, justified to 100.
TEST(CardTextLayoutTest, WrappedTextIsAlignedLineByLine)
{
    // "aa bb cc dd" is 110 and breaks, so the first line is "aa bb cc" (80); justifying adds one
    // space per gap from the left up to 100. Centred lines start at 5 + (101 - width) / 2, right
    // ones at 105 - width. Unknown codes give left and top here, unlike DrawCellLine, which
    // centres.
    const WrappedCase cases[] = {
        {"justified: only the first of two lines widened",
         "aa bb cc dd ee",
         kAlignJustify,
         kAlignTop,
         {At(5, 0, "aa  bb  cc"), At(5, 16, "dd ee")}},
        {"justified one line is left as it is", "aa bb", kAlignJustify, kAlignTop, {At(5, 0, "aa bb")}},
        {"line before a line feed is not widened",
         "aa bb\ncc",
         kAlignJustify,
         kAlignTop,
         {At(5, 0, "aa bb"), At(5, 16, "cc")}},
        {"widening passes again from the left",
         "a bbbbbb ccc",
         kAlignJustify,
         kAlignTop,
         {At(5, 0, "a   bbbbbb"), At(5, 16, "ccc")}},
        {"left, middle", "aa bb cc dd ee", kAlignLeft, kAlignMiddle, {At(5, 5, "aa bb cc"), At(5, 21, "dd ee")}},
        {"centred, bottom",
         "aa bb cc dd ee",
         kAlignCentre,
         kAlignBottom,
         {At(15, 10, "aa bb cc"), At(30, 26, "dd ee")}},
        {"right, top", "aa bb cc dd ee", kAlignRight, kAlignTop, {At(25, 0, "aa bb cc"), At(55, 16, "dd ee")}},
        {"other codes: left and top", "aa", 5, 5, {At(5, 0, "aa")}},
        {"ends trimmed, empty lines skipped",
         " aa\r\n\r\n\tbb ",
         kAlignLeft,
         kAlignTop,
         {At(5, 0, "aa"), At(5, 32, "bb")}},
        {"blanks only draw nothing", "   ", kAlignLeft, kAlignTop, {}},
        {"empty text draws nothing", "", kAlignJustify, kAlignMiddle, {}},
        // Three lines of 16 in a 21-pixel cell: (21 - 48) / 2 rounds toward zero.
        {"taller than the cell, middle",
         "aaaa\nbb\ncc",
         kAlignLeft,
         kAlignMiddle,
         {At(5, -13 + 0, "aaaa"), At(5, 3, "bb"), At(5, 19, "cc")}},
    };
    const FixedWidthMeasurer measurer(10);
    for (const auto &c : cases) {
        Platform::RecordingCanvas canvas(measurer);
        // Height counts both edges: bottom 41 gives 42, so two 16-pixel lines sit at 5 when middle
        // and 10 when bottom. A skipped empty line still takes its row, so "bb" lands at 32.
        const int bottom = QString(c.name).startsWith("taller") ? 20 : 41;
        CardTextLayout::ForScreen(canvas).DrawWrappedText(0, 0, 110, bottom, 16, true, c.horizontal, c.vertical, c.text,
                                                          kText);
        EXPECT_EQ(canvas.Operations(), c.expected) << c.name;
    }
}

TEST(CardTextLayoutTest, JustificationStopsWhenASpaceHasNoWidth)
{
    // Spaces of no width: widening could never reach the edge, so the line is drawn as broken.
    const FixedWidthMeasurer measurer(10, 0);
    Platform::RecordingCanvas canvas(measurer);
    CardTextLayout::ForScreen(canvas).DrawWrappedText(0, 0, 95, 41, 16, true, kAlignJustify, kAlignTop,
                                                      "aa bb cc dd ee", kText);
    // Inner width 86: "aa bb cc dd" is 80 with spaces of 0, " ee" would make 100, and no added
    // space can bring 80 to the edge.
    const std::vector<CanvasOperation> expected = {At(5, 0, "aa bb cc dd"), At(5, 16, "ee")};
    EXPECT_EQ(canvas.Operations(), expected);
}

TEST(CardTextLayoutTest, CountAndDrawingShareOneBreak)
{
    const FixedWidthMeasurer measurer(7, 3);
    Platform::RecordingCanvas canvas(measurer);
    CardTextLayout layout = CardTextLayout::ForPaper(canvas, 4960); // inset 24
    const QString text = "Przygotowanie i prowadzenie dokumentacji\r\nzgodnie z procedurami obowiązującymi w firmie "
                         "oraz nadzór nad terminowością";
    // WrapText breaks once; the count and both drawing calls must agree with that break.
    const WrappedLines lines = layout.WrapText(100, 400, 99, true, text);
    EXPECT_EQ(layout.CountWrappedLines(100, 400, 99, true, text), static_cast<int>(lines.size()));
    layout.DrawWrappedLines(100, 0, 400, 2000, 99, true, kAlignLeft, kAlignTop, lines, kText);
    // TakeOperations must leave the record empty, or the second draw would be compared with both
    // draws.
    const auto drawn = canvas.TakeOperations();
    layout.DrawWrappedText(100, 0, 400, 2000, 99, true, kAlignLeft, kAlignTop, text, kText);
    EXPECT_EQ(canvas.Operations(), drawn);
    ASSERT_EQ(drawn.size(), lines.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].top, static_cast<int>(i) * 99);
        // Inner edges 124 and 376 leave 253 pixels counting both edges, the width each drawn line
        // must stay within.
        EXPECT_LE(measurer.TextWidth(kFont, drawn[i].text), 400 - 24 - (100 + 24) + 1) << i;
    }
}

TEST(CardTextLayoutTest, MaxOfThree)
{
    EXPECT_EQ(MaxOfThree(1, 2, 3), 3);
    EXPECT_EQ(MaxOfThree(3, 2, 1), 3);
    EXPECT_EQ(MaxOfThree(1, 3, 2), 3);
    EXPECT_EQ(MaxOfThree(-5, -7, -6), -5);
}

} // namespace
