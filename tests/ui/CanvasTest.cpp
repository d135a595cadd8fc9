/*
 * Tests PainterCanvas by drawing on white images and comparing pixels. The shape tests use ASCII
 * grids in which every pixel that is not white counts as drawn. The text tests measure ink, font
 * choice and widths against QFontMetrics. The last test replays a RecordingCanvas with an offset.
 */
#include "platform/ui/PainterCanvas.h"

#include "platform/RecordingCanvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Colour numbers hold blue in the high byte and red in the low byte, so 0 is black and 0x0000FF is
// red.
constexpr qint32 kBlack = 0;
// The fields are family, cell height and bold.
const Platform::CanvasFont kArial16{QStringLiteral("ARIAL"), 16, true};

// A white image drawn on through the canvas; the painter is ended before the pixels are read.
QImage Draw(int width, int height, const std::function<void(Platform::Canvas &)> &draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Platform::PainterCanvas canvas(painter);
    draw(canvas);
    // Ends the painter before the pixels are read.
    painter.end();
    return image;
}

// The pixels of the image as rows of '#' (drawn) and '.' (white).
std::vector<std::string> Pixels(const QImage &image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

TEST(CanvasTest, FillLeavesOutTheRightColumnAndBottomRow)
{
    const QImage image = Draw(6, 5, [](Platform::Canvas &canvas) {
        // The right and bottom edges are exclusive: (1, 1, 4, 3) fills columns 1 to 3 and rows 1
        // and 2.
        canvas.FillRect(1, 1, 4, 3, kBlack);
        canvas.FillRect(5, 4, 5, 5, kBlack); // no width: nothing
    });
    const std::vector<std::string> expected = {
        "......", //
        ".###..", //
        ".###..", //
        "......", //
        "......",
    };
    EXPECT_EQ(Pixels(image), expected);
}

TEST(CanvasTest, LineLeavesOutItsEndPointInEitherDirection)
{
    const QImage image = Draw(7, 7, [](Platform::Canvas &canvas) {
        canvas.Line(1, 0, 5, 0, kBlack, 1);
        // Drawn right to left, this line fills columns 5 down to 2 and leaves out its end at
        // column 1.
        canvas.Line(5, 2, 1, 2, kBlack, 1);
        canvas.Line(0, 2, 0, 6, kBlack, 1);
        // Drawn upwards, this line fills rows 6 to 4 and leaves out row 3.
        canvas.Line(6, 6, 6, 3, kBlack, 1);
        canvas.Line(3, 4, 3, 4, kBlack, 1); // start equals end: nothing
    });
    const std::vector<std::string> expected = {
        ".####..", //
        ".......", //
        "#.####.", //
        "#......", //
        "#.....#", //
        "#.....#", //
        "......#",
    };
    EXPECT_EQ(Pixels(image), expected);
}

TEST(CanvasTest, WidePenIsCentredAndCoversItsEnds)
{
    const QImage image = Draw(12, 9, [](Platform::Canvas &canvas) {
        // The 3-pixel pen covers rows 1 to 3 around y = 2 and reaches one pixel past each end,
        // filling columns 2 to 9.
        canvas.Line(3, 2, 8, 2, kBlack, 3);
        // The 2-pixel pen fills columns 9 and 10, and its rows run from 4 to 8.
        canvas.Line(9, 4, 9, 7, kBlack, 2);
    });
    const std::vector<std::string> expected = {
        "............", //
        "..########..", //
        "..########..", //
        "..########..", //
        ".........##.", //
        ".........##.", //
        ".........##.", //
        ".........##.", //
        ".........##.",
    };
    EXPECT_EQ(Pixels(image), expected);
}

TEST(CanvasTest, CellBoxDrawsWhatItsFillAndFourLinesDraw)
{
    // Each cell is drawn once with CellBox and once as a fill plus four lines, and the two images
    // must match pixel for pixel, even for cells narrower than the pen or with no width.
    const struct
    {
        int left, top, right, bottom, pen;
    } cells[] = {
        {4, 4, 20, 14, 1}, {4, 4, 20, 14, 2}, {4, 4, 20, 14, 3},
        {4, 4, 20, 14, 4}, {6, 6, 26, 20, 9}, {6, 6, 9, 10, 9}, // a cell narrower than its frame
        {6, 6, 6, 10, 3},                                       // no width
    };
    for (const auto &c : cells) {
        const auto drawn = [&c](bool asOne) {
            QImage image(32, 28, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            Platform::PainterCanvas canvas(painter);
            if (asOne) {
                canvas.CellBox(c.left, c.top, c.right, c.bottom, 0x0000FF, c.pen, 0x00FF00);
            } else {
                // The fill goes first, so the frame lines lie over it, as CellBox must also draw
                // them.
                canvas.FillRect(c.left, c.top, c.right, c.bottom, 0x00FF00);
                canvas.Line(c.left, c.top, c.right, c.top, 0x0000FF, c.pen);
                canvas.Line(c.left, c.bottom, c.right, c.bottom, 0x0000FF, c.pen);
                canvas.Line(c.left, c.top, c.left, c.bottom, 0x0000FF, c.pen);
                canvas.Line(c.right, c.top, c.right, c.bottom, 0x0000FF, c.pen);
            }
            painter.end();
            return image;
        };
        EXPECT_EQ(drawn(true), drawn(false)) << c.left << "," << c.top << " pen " << c.pen;
    }
}

TEST(CanvasTest, ColourNumbersAreBlueGreenRed)
{
    const QImage image = Draw(2, 1, [](Platform::Canvas &canvas) { canvas.FillRect(0, 0, 1, 1, 0x0000FF); });
    // 0x0000FF comes out as pure red.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
}

// The ink of text drawn with its cell's top-left corner at (x, y): a capital stands on the baseline, ascent below y.
TEST(CanvasTest, TextStandsOnTheBaselineAscentBelowItsOrigin)
{
    // Two origins show that the offset follows the origin, not a fixed place.
    for (const QPoint origin : {QPoint(3, 2), QPoint(10, 17)}) {
        int ascent = 0;
        const QImage image = Draw(60, 50, [&](Platform::Canvas &canvas) {
            ascent = Platform::FontMeasurer().Ascent(kArial16);
            canvas.Text(origin.x(), origin.y(), kArial16, kBlack, "HH");
        });
        int inkTop = -1, inkBottom = -1, inkLeft = 1000;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only dark pixels count as ink, so faint anti-aliased edges do not move the
                // bounds.
                if (qGray(image.pixel(x, y)) >= 128)
                    continue;
                if (inkTop < 0)
                    inkTop = y;
                inkBottom = y;
                inkLeft = qMin(inkLeft, x);
            }
        }
        // The lowest ink row lies just above the baseline; with an ascent of 13 and y = 2, that is
        // row 14.
        EXPECT_EQ(inkBottom, origin.y() + ascent - 1) << origin.y();
        EXPECT_GT(inkTop, origin.y()) << "internal leading above the capital";
        EXPECT_GE(inkLeft, origin.x());
        // Allows up to 2 pixels of left bearing before the first capital.
        EXPECT_LE(inkLeft, origin.x() + 2);
    }
}

TEST(CanvasTest, ClippedTextStaysInsideItsRectangle)
{
    const QImage image = Draw(80, 30, [](Platform::Canvas &canvas) {
        // The clip covers x from 4 up to but not including 30, as the check below requires.
        canvas.ClippedText(0, 5, kArial16, kBlack, "WWWWWW", 4, 0, 30, 30);
        // The clip's left equals its right, so this call draws nothing and all the ink comes from
        // the first call.
        canvas.ClippedText(40, 5, kArial16, kBlack, "WWWWWW", 40, 0, 40, 30); // empty clip
    });
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            EXPECT_TRUE(x >= 4 && x < 30) << x << ',' << y;
            ++inside;
        }
    }
    // Makes sure the first call drew something at all.
    EXPECT_GT(inside, 0);
}

// Heights are character cells: the chosen pixel size is the largest whose ascent plus descent fits.
TEST(CanvasTest, FontIsChosenByItsCellHeight)
{
    QImage image(10, 10, QImage::Format_RGB32);
    const Platform::FontMeasurer measurer(&image);
    for (const int height : {12, 16, 18, 20, 59, 99, 109, 124}) {
        const Platform::CanvasFont font{QStringLiteral("ARIAL"), height, true};
        const QFont chosen = measurer.Font(font);
        // Checks that the chosen font fits the cell height.
        EXPECT_LE(measurer.TextHeight(font, "x"), height) << height;
        QFont larger = chosen;
        larger.setPixelSize(chosen.pixelSize() + 1);
        const QFontMetrics largerMetrics(larger, &image);
        // Checks that one pixel larger no longer fits, so the choice is the largest size that
        // does.
        EXPECT_GT(largerMetrics.ascent() + largerMetrics.descent(), height) << height;
        EXPECT_TRUE(chosen.bold());
    }
    const QFont arial = measurer.Font(kArial16);
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
    // A 16-pixel cell gets a 14-pixel font.
    EXPECT_EQ(arial.pixelSize(), 14);
    EXPECT_FALSE(measurer.Font({QStringLiteral("ARIAL"), 16, false}).bold());

    // No kerning: a pair is as wide as its two letters.
    const QFontMetricsF metrics(arial, &image);
    EXPECT_NEAR(metrics.horizontalAdvance("AVAVAV"),
                3 * (metrics.horizontalAdvance("A") + metrics.horizontalAdvance("V")), 0.01);
}

TEST(CanvasTest, MeasuresInTheFontItDraws)
{
    const QString text = QString::fromUtf8("Zażółć gęślą jaźń");
    const Platform::CanvasFont font{QStringLiteral("ARIAL"), 16, false};
    int width = 0, height = 0;
    const QImage image = Draw(200, 30, [&](Platform::Canvas &canvas) {
        width = canvas.TextWidth(font, text);
        height = canvas.TextHeight(font, text);
        canvas.Text(0, 0, font, kBlack, text);
    });
    // The canvas measures just as a FontMeasurer without a device does.
    EXPECT_EQ(width, Platform::FontMeasurer(nullptr).TextWidth(font, text));
    // TextHeight is the cell height, not the height of the ink.
    EXPECT_EQ(height, 16);
    int inkRight = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                inkRight = qMax(inkRight, x);
    // The ink must end within a few pixels of the measured width, so measuring and drawing use the
    // same font.
    EXPECT_GT(inkRight, width - 5);
    EXPECT_LE(inkRight, width + 1);
}

// Widths are summed from each character's advance; they must be what Qt gives for the whole text, or lines would
// break where the drawn text does not end.
TEST(CanvasTest, SummedWidthsAreQtsWidthsOfTheWholeText)
{
    // These texts cover Polish letters, ligature and kerning pairs, a control character and a
    // surrogate pair.
    const QString texts[] = {
        QString::fromUtf8("Zażółć gęślą jaźń"),
        QStringLiteral("office flow fi fl ffi AV WAVE To Ty"),
        QString::fromUtf8("Przygotowanie i prowadzenie dokumentacji kadrowej (1/2), nadzór; \"BHP\"."),
        QStringLiteral("tab\there"), // a control character: measured by Qt whole
        QString::fromUtf8("emoji \U0001F600 pair"),
    };
    QImage image(10, 10, QImage::Format_RGB32);
    for (const int height : {12, 16, 18, 20, 99}) {
        for (const bool bold : {false, true}) {
            const Platform::CanvasFont font{QStringLiteral("ARIAL"), height, bold};
            const Platform::FontMeasurer measurer(&image);
            const QFontMetrics metrics(measurer.Font(font), &image);
            for (const QString &text : texts) {
                // Every prefix is checked, from the empty one up to the whole text, including the
                // one that splits the surrogate pair; ASSERT stops at the first mismatch.
                for (qsizetype length = 0; length <= text.size(); ++length) {
                    const QString prefix = text.left(length);
                    ASSERT_EQ(measurer.TextWidth(font, prefix), metrics.horizontalAdvance(prefix))
                        << height << ' ' << bold << " \"" << prefix.toStdString() << '"';
                }
            }
        }
    }
}

TEST(CanvasTest, ReplayDrawsTheRecordedOperationsShifted)
{
    const Platform::FontMeasurer measurer;
    Platform::RecordingCanvas recording(measurer);
    recording.FillRect(0, 0, 3, 2, kBlack);
    recording.Line(0, 3, 4, 3, kBlack, 1);
    recording.ClippedText(0, 0, kArial16, kBlack, "W", 0, 0, 0, 0); // empty clip: nothing
    // Replayed at (1, 1): the fill of columns 0 to 2, rows 0 and 1, lands on columns 1 to 3, rows
    // 1 and 2, and the line on row 3 lands on row 4, columns 1 to 4.
    const QImage image =
        Draw(6, 5, [&](Platform::Canvas &canvas) { Platform::ReplayOperations(recording.Operations(), canvas, 1, 1); });
    const std::vector<std::string> expected = {
        "......", //
        ".###..", //
        ".###..", //
        "......", //
        ".####.",
    };
    EXPECT_EQ(Pixels(image), expected);
}

} // namespace
