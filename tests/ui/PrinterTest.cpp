/*
 * Checks the printer wrapper by printing to PDF files and reading them back for the page count,
 * title, page size and the position of each word. A document is BeginDoc, then any number of
 * NewPage calls, then EndDoc, with drawing done through PageCanvas in printer pixels. Steps out of
 * that order, or output to an unwritable path, return false. PDF output needs no print dialog, and
 * an environment variable sends every printer to a PDF, while a rejected real dialog makes
 * ExecDialog false.
 */
#include "platform/ui/Printer.h"

#include "tests/support/ModalDriver.h"
#include "tests/support/PdfReading.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The PDF is printed at 1200 printer pixels to the inch.
constexpr double kPointsPerPixel = 72.0 / 1200.0;
// The 99 is the font size in printer pixels, which the first test compares with the height of a
// printed word.
const Platform::CanvasFont kFont{QStringLiteral("ARIAL"), 99, true};

// Returns the first word with exactly that text, or null when none matches; callers assert before
// using the result.
const PdfWord *FindWord(const std::vector<PdfWord> &words, const QString &text)
{
    for (const PdfWord &word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

TEST(PrinterTest, PrintsPagesOfTextsToAPdfFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("card.pdf");
    Platform::Printer printer;
    printer.SetPdfOutput(path);
    // With PDF output set, ExecDialog succeeds without showing any window.
    EXPECT_TRUE(printer.ExecDialog(nullptr)); // no dialog for a file
    printer.SetTitle(QString::fromUtf8("Wydruk karty opisu stanowiska pracy ..."));
    printer.SetOrientation(QPageLayout::Portrait);
    const int width = printer.PageWidth();
    const int height = printer.PageHeight();
    // A4 is 210 mm, about 8.27 in, so its full width is about 9921 pixels at 1200 to the inch; the
    // bound of 9000 leaves room for the margins.
    EXPECT_GT(width, 9000); // A4 at 1200 pixels to the inch, less the margins
    EXPECT_LT(width, height);

    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_TRUE(printer.Printing());
    printer.PageCanvas().Text(0, 0, kFont, 0, "Pierwsza");
    printer.PageCanvas().Text(2400, 1200, kFont, 0, QString::fromUtf8("Żółta"));
    EXPECT_TRUE(printer.NewPage());
    printer.PageCanvas().Text(0, 0, kFont, 0, "Druga");
    // No check reads this band; it only shows that drawing other than text keeps the page intact.
    printer.PageCanvas().FillRect(0, 6000, width, 6100, 0xC0C0C0);
    EXPECT_TRUE(printer.NewPage());
    // The text sits 200 pixels above the printable bottom, inside the clip rectangle, and the test
    // expects it to be printed.
    printer.PageCanvas().ClippedText(600, height - 200, kFont, 0, "Trzecia", 0, 0, width, height);
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_FALSE(printer.Printing());

    const PdfInfo info = ReadPdfInfo(path);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.pages, 3);
    EXPECT_EQ(info.title, QString::fromUtf8("Wydruk karty opisu stanowiska pracy ..."));
    // 595.28 points is 210 mm at 72 points to the inch.
    EXPECT_NEAR(info.pageWidth, 595.28, 0.5); // A4

    const std::vector<PdfWord> words = ReadPdfWords(path);
    const PdfWord *first = FindWord(words, "Pierwsza");
    const PdfWord *yellow = FindWord(words, QString::fromUtf8("Żółta"));
    const PdfWord *second = FindWord(words, "Druga");
    const PdfWord *third = FindWord(words, "Trzecia");
    ASSERT_TRUE(first && yellow && second && third);
    EXPECT_EQ(first->page, 1);
    EXPECT_EQ(yellow->page, 1);
    EXPECT_EQ(second->page, 2);
    EXPECT_EQ(third->page, 3);
    // The origin is the printable area's corner, the same on every page; text is placed by its cell's top.
    const double marginLeft = (info.pageWidth - width * kPointsPerPixel) / 2;
    const double marginTop = (info.pageHeight - height * kPointsPerPixel) / 2;
    EXPECT_NEAR(first->xMin, marginLeft, 0.3);
    EXPECT_NEAR(first->yMin, marginTop, 1.0);
    EXPECT_NEAR(second->xMin, first->xMin, 0.1);
    EXPECT_NEAR(second->yMin, first->yMin, 0.1);
    // 2400 pixels at 0.06 points each is 144 points to the right, and 1200 pixels is 72 points
    // down.
    EXPECT_NEAR(yellow->xMin - first->xMin, 2400 * kPointsPerPixel, 0.3);
    EXPECT_NEAR(yellow->yMin - first->yMin, 1200 * kPointsPerPixel, 0.3);
    EXPECT_NEAR(third->xMin - first->xMin, 600 * kPointsPerPixel, 0.3);
    EXPECT_NEAR(third->yMin - first->yMin, (height - 200) * kPointsPerPixel, 0.3);
    // The cell of a 99-pixel font, less its internal leading above the letters.
    EXPECT_NEAR(first->yMax - first->yMin, 99 * kPointsPerPixel, 1.0);
}

TEST(PrinterTest, OrientationDecidesWhichSideIsTheWidth)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("landscape.pdf");
    Platform::Printer printer;
    printer.SetPdfOutput(path);
    printer.SetOrientation(QPageLayout::Landscape);
    EXPECT_GT(printer.PageWidth(), printer.PageHeight());
    printer.SetOrientation(QPageLayout::Portrait);
    EXPECT_LT(printer.PageWidth(), printer.PageHeight());
    printer.SetOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(printer.BeginDoc());
    printer.PageCanvas().Text(0, 0, kFont, 0, "Poziomo");
    ASSERT_TRUE(printer.EndDoc());
    const PdfInfo info = ReadPdfInfo(path);
    ASSERT_TRUE(info.ok);
    EXPECT_GT(info.pageWidth, info.pageHeight);
}

TEST(PrinterTest, UnwritableFileFailsEveryStep)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Platform::Printer printer;
    // dir/file is a plain file, so nothing can be created under it. BeginDoc fails, and with no
    // open document every later step fails too.
    printer.SetPdfOutput(dir.filePath("file/card.pdf")); // a file where a folder should be
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(printer.NewPage());
    EXPECT_FALSE(printer.EndDoc());
}

TEST(PrinterTest, StepsOutOfOrderFail)
{
    QTemporaryDir dir;
    Platform::Printer printer;
    printer.SetPdfOutput(dir.filePath("order.pdf"));
    // Before BeginDoc there is no page to add and no document to end. A second BeginDoc fails
    // while one is open, and EndDoc succeeds only once.
    EXPECT_FALSE(printer.NewPage());
    EXPECT_FALSE(printer.EndDoc());
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_FALSE(printer.EndDoc());
}

TEST(PrinterTest, EnvironmentSendsEveryPrinterToAPdfWithoutADialog)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("headless.pdf");
    // The variable names the PDF path. It is set for the printer's whole life and removed
    // afterwards so it cannot reach other tests.
    qputenv("ZAVO_PRINT_TO_PDF", path.toUtf8());
    {
        Platform::Printer printer;
        EXPECT_TRUE(printer.ExecDialog(nullptr));
        ASSERT_TRUE(printer.BeginDoc());
        printer.PageCanvas().Text(100, 100, kFont, 0, "Bez okna");
        EXPECT_TRUE(printer.EndDoc());
    }
    qunsetenv("ZAVO_PRINT_TO_PDF");
    EXPECT_EQ(ReadPdfInfo(path).pages, 1);
    // FindWord matches whole words, so the two-word text is found by its second word.
    EXPECT_TRUE(FindWord(ReadPdfWords(path), "okna"));
}

TEST(PrinterTest, CancelledDialogGivesFalse)
{
    Platform::Printer printer;
    ModalDriver driver;
    // Rejecting the dialog from the step makes ExecDialog return false.
    driver.Expect<QPrintDialog>([](QPrintDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(printer.ExecDialog(nullptr));
}

} // namespace
