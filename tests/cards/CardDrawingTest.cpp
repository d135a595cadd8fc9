// The card's cell operations on the real canvas: an image for the screen, a PDF for paper, the real font.

#include "cards/CardTextLayout.h"

#include "platform/RecordingCanvas.h"
#include "platform/ui/FontMeasurer.h"
#include "platform/ui/PainterCanvas.h"
#include "platform/ui/Printer.h"
#include "tests/support/PdfReading.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Long enough to wrap to several lines at each width the tests use, with Polish letters to
// exercise the real font's widths.
const QString kLongText = QString::fromUtf8(
    "Przygotowanie i prowadzenie dokumentacji kadrowej pracowników zgodnie z obowiązującymi przepisami prawa "
    "pracy, wewnętrznymi regulaminami oraz zarządzeniami kierownika działu; nadzór nad terminowością badań "
    "okresowych i szkoleń z zakresu bezpieczeństwa i higieny pracy.");

TEST(CardDrawingTest, CellBoxOnAnImage)
{
    // Small enough to check every pixel. RGB32 keeps colours exact, so pixel() can be compared
    // with qRgb values.
    QImage image(8, 7, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Platform::PainterCanvas canvas(painter);
        // The frame runs from (1,1) to (6,5), drawn in black with a C0C0C0 fill.
        CardTextLayout::ForScreen(canvas).DrawCellBox(1, 1, 6, 5, 0x000000, 0xC0C0C0);
    }
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // '#' stands for the frame colour, '+' for the fill, '.' for any other pixel.
            row += pixel == qRgb(0, 0, 0) ? '#' : pixel == qRgb(0xC0, 0xC0, 0xC0) ? '+' : '.';
        }
        rows.push_back(row);
    }
    // Each line leaves out its end point, so the bottom-right corner is left to the next cell down or across.
    const std::vector<std::string> expected = {
        "........", //
        ".######.", //
        ".#++++#.", //
        ".#++++#.", //
        ".#++++#.", //
        ".#####..", //
        "........",
    };
    EXPECT_EQ(rows, expected);
}

TEST(CardDrawingTest, RealFontJustifiesEveryLineButTheLastToTheInnerWidth)
{
    // The recording canvas stores each text operation instead of painting it. The same measurer
    // gives the widths of what was recorded, so the checks use the font the layout used.
    const Platform::FontMeasurer measurer;
    Platform::RecordingCanvas canvas(measurer);
    CardTextLayout layout = CardTextLayout::ForScreen(canvas);
    // Height 16, bold: the same values passed to the layout calls below.
    const Platform::CanvasFont font = CardTextLayout::Font(16, true);
    const int spaceWidth = measurer.TextWidth(font, " ");
    ASSERT_GT(spaceWidth, 0);
    for (const int right : {200, 345, 624}) {
        // The inset is 5 at each side, so a right edge of 200 gives an inner width of 200 - 5 - 5
        // = 190.
        const int inner = right - 5 - (0 + 5);
        // The lines are counted first, then drawn; each wrapped line must come out as exactly one
        // recorded operation.
        const int count = layout.CountWrappedLines(0, right, 16, true, kLongText);
        layout.DrawWrappedText(0, 0, right, 1000, 16, true, kAlignJustify, kAlignTop, kLongText, 0);
        const auto operations = canvas.TakeOperations();
        ASSERT_EQ(static_cast<int>(operations.size()), count) << right;
        ASSERT_GT(count, 1) << right;
        for (int i = 0; i < count; ++i) {
            const int width = measurer.TextWidth(font, operations[i].text);
            EXPECT_EQ(operations[i].left, 5);
            EXPECT_EQ(operations[i].top, 16 * i);
            // Justifying widens a line's text until its measured width reaches the inner width. It
            // may overshoot by at most one space width, because whole spaces are added.
            if (i < count - 1 && operations[i].text.contains(' ')) {
                EXPECT_GE(width, inner) << right << ": " << operations[i].text.toStdString();
                EXPECT_LE(width, inner + spaceWidth) << right << ": " << operations[i].text.toStdString();
            } else {
                EXPECT_LE(width, inner + 1) << right; // a line of one word or the last line, as broken
            }
        }
    }
}

TEST(CardDrawingTest, PaperCellsPrintAtTheirPositions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cells.pdf");
    Platform::Printer printer;
    printer.SetPdfOutput(path);
    // The page size is in printer units. The layout for paper is scaled from the page width.
    const int pageWidth = printer.PageWidth();
    const int pageHeight = printer.PageHeight();
    ASSERT_TRUE(printer.BeginDoc());
    CardTextLayout layout = CardTextLayout::ForPaper(printer.PageCanvas(), pageWidth);
    // The font height is 2% of the page width and the side margins 1%. For example, a page width
    // of 9000 gives a font height of 180, a left edge of 90 and a right edge of 8909.
    const int fontHeight = pageWidth * 200 / 10000;
    const int left = pageWidth * 100 / 10000;
    const int right = pageWidth - 1 - left;
    const int lines = layout.CountWrappedLines(left, right, fontHeight, true, kLongText);
    ASSERT_GE(lines, 2);
    // The cell is as tall as its wrapped lines, plus 10 units below them.
    const int bottom = 1000 + lines * fontHeight + 10;
    layout.DrawCellBox(left, 1000, right, bottom, 0, 0xFFFFFF);
    layout.DrawWrappedText(left, 1000, right, bottom, fontHeight, true, kAlignJustify, kAlignTop, kLongText, 0);
    // A separate right-aligned, vertically centred cell, checked against the inner right edge at
    // the end.
    layout.DrawCellLine(left, 3000, right, 3200, fontHeight, true, kAlignRight, kAlignMiddle, "Koniec", 0);
    ASSERT_TRUE(printer.EndDoc());

    const std::vector<PdfWord> words = ReadPdfWords(path);
    ASSERT_FALSE(words.empty());
    const PdfInfo info = ReadPdfInfo(path);
    // Printer units are converted to PDF points at 72/1200, as if each unit were 1/1200 of an
    // inch.
    const double scale = 72.0 / 1200.0;
    // The printed area sits in the middle of the PDF page, so each margin is half of the leftover
    // width or height.
    const double marginLeft = (info.pageWidth - pageWidth * scale) / 2;
    const double marginTop = (info.pageHeight - pageHeight * scale) / 2;
    // Each line's first word at the inner left edge, one font height under the one before.
    int line = 0;
    for (const PdfWord &word : words) {
        // A word starting right of the inner left edge (with half a point of slack) is not the
        // first word of a line and is skipped. "Przygotowanie", the text's first word, is always
        // checked.
        if (word.text != "Przygotowanie" && word.xMin > marginLeft + (left + layout.Inset()) * scale + 0.5)
            continue;
        // "Koniec" is right-aligned, so it is checked against the right edge instead.
        if (word.text == "Koniec")
            continue;
        EXPECT_NEAR(word.xMin, marginLeft + (left + layout.Inset()) * scale, 0.3) << word.text.toStdString();
        // The vertical tolerance is one point, looser than the 0.3 allowed across.
        EXPECT_NEAR(word.yMin, marginTop + (1000 + line * fontHeight) * scale, 1.0) << word.text.toStdString();
        ++line;
    }
    // Exactly one first word was checked for each wrapped line.
    EXPECT_EQ(line, lines);
    const auto end = std::find_if(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "Koniec"; });
    ASSERT_NE(end, words.end());
    // The right-aligned word ends at the inner right edge, the cell's right edge less the inset.
    EXPECT_NEAR(end->xMax, marginLeft + (right - layout.Inset()) * scale, 0.5);
}

} // namespace
