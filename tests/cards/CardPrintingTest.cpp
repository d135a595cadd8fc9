// Cards printed to PDF files in the real font, read back with pdfinfo and pdftotext; the card editor's "Drukuj"
// and its print mode driven as the card list and the user drive them.

#include "cards/CardPrinting.h"

#include "cards/CardFiles.h"
#include "cards/CardPages.h"
#include "cards/CardWindowOpening.h"
#include "cards/FieldCodes.h"
#include "cards/TarvolimiaCardEditCode.h"
#include "cards/TemplateFiles.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/ui/ImageButton.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "platform/ui/Printer.h"
#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PdfReading.h"

#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// 72 points to the inch over 1200 pixels gives 0.06 points a pixel; 100 pixels, for example, come
// to 6 points.
constexpr double kPointsPerPixel = 72.0 / 1200.0; // the PDF printer's 1200 pixels to the inch

// KPI names of one word each, so pdftotext gives one word per row.
std::vector<NameIdPair> Kpis(int count)
{
    // Names are zero-padded to three digits, so 7 becomes "KPI-007". The id is the bare number.
    std::vector<NameIdPair> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.push_back({QStringLiteral("KPI-%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)});
    return items;
}

int KpiNumber(const PdfWord &word)
{
    // Any word that does not start with "KPI-" gives -1, so callers keep only numbers of at least
    // 0. "KPI-042" cuts to "042" and so to 42.
    return word.text.startsWith(QLatin1String("KPI-")) ? word.text.mid(4).toInt() : -1;
}

class CardPrintingTest : public ::testing::Test
{
protected:
    // Settings and the data folder tree are set up before each test so that SaveCardOf has
    // somewhere to write. The PDF path lies inside the temporary directory and goes when it does.
    void SetUp() override
    {
        LoadDefaultSettings();
        CreateDataFolderTree();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("karta.pdf"));
    }

    // The variable set by PrintTo is cleared so that the next test does not inherit the PDF
    // redirection.
    void TearDown() override { qunsetenv("ZAVO_PRINT_TO_PDF"); }

    // Every printer of the program writes to path from now on.
    static void PrintTo(const QString &path) { qputenv("ZAVO_PRINT_TO_PDF", path.toUtf8()); }

    // A path no file can be written at: under a file.
    QString Unwritable()
    {
        // An ordinary file named "plik" is created here. The returned path needs "plik" to be a
        // directory, so nothing can be written at it. The file stays in dir after blocker goes out
        // of scope.
        QFile blocker(dir.filePath(QStringLiteral("plik")));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        return dir.filePath(QStringLiteral("plik/karta.pdf"));
    }

    // A saved card of a saved template; its id.
    QString SaveCardOf(const QString &name, const QList<int> &codes, const QString &post)
    {
        // The template is stored first, so the card can name it through FormId. The card is
        // started on day 45000 and given its post in code 1100. EXPECT is used instead of ASSERT
        // because the helper returns a value.
        QString templateId;
        EXPECT_TRUE(WriteNewTemplate(templateId, TemplateRecord{StoredText::FromText(QStringLiteral("Wzór")),
                                                                TemplateFields(codes), StoredText()}));
        Card card;
        card.CardName = StoredText::FromText(name);
        card.FormId = templateId;
        card.StartNew(45000);
        card.SetText(1100, post);
        EXPECT_TRUE(SaveCard(card));
        return card.CardId;
    }

    QTemporaryDir dir;
    QString pdf;
};

TEST_F(CardPrintingTest, PagesRepeatTheHeaderAboveAMovedRowAndStayAboveTheLimit)
{
    // There are 90 one-word KPI rows, enough for three pages of the real font.
    Card card;
    card.FieldList = Codes({1000, 1002, 1100, 2300, 2700});
    card.SetCardDate(45000);
    card.SetText(1100, QStringLiteral("Kierownik"));
    card.SetEntryList(2300, Kpis(90));

    // The pages the card takes, worked out on a printer of its own.
    int pageWidth = 0;
    int pageHeight = 0;
    std::size_t expectedPages = 0;
    {
        // A separate printer writing plan.pdf measures with the same font and page as the printed
        // PDF. Its page count is the reference for the real print.
        Platform::Printer planning;
        planning.SetPdfOutput(dir.filePath(QStringLiteral("plan.pdf")));
        pageWidth = planning.PageWidth();
        pageHeight = planning.PageHeight();
        ASSERT_TRUE(planning.BeginDoc());
        const CardMetrics metrics = CardMetrics::ForPaper(pageWidth, pageHeight);
        const CardLayout layout = LayOutCard(card, metrics, CardColours::FromSettings(), planning.PageCanvas());
        expectedPages = PlaceCardOnPages(layout, metrics, pageHeight).size();
        ASSERT_TRUE(planning.EndDoc());
    }
    // Three pages give two breaks, and both are checked below.
    ASSERT_EQ(expectedPages, 3u);

    Platform::Printer printer;
    printer.SetPdfOutput(pdf);
    ASSERT_TRUE(PrintCardPages(printer, card, CardColours::FromSettings()));

    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.pages, 3);
    EXPECT_EQ(info.title, CardPrintTitle());
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    ASSERT_FALSE(words.empty());

    // Half of the gap between the PDF page height and the printable height, in points. top is 0.7
    // % of the page height in pixels; at 7016 pixels it is 7016 × 70 / 10000 = 49.
    const double marginTop = (info.pageHeight - pageHeight * kPointsPerPixel) / 2;
    const int top = pageHeight * 70 / 10000;
    // The limit lies top pixels above the printable bottom, mirroring the top margin, and is
    // converted to points from marginTop.
    const double limit = marginTop + (pageHeight - top) * kPointsPerPixel;
    // Starting at -1 makes the first page begin with KPI-000.
    int lastKpi = -1;
    for (int page = 1; page <= info.pages; ++page) {
        std::vector<PdfWord> onPage;
        std::copy_if(words.begin(), words.end(), std::back_inserter(onPage),
                     [page](const PdfWord &word) { return word.page == page; });
        ASSERT_FALSE(onPage.empty()) << page;
        for (const PdfWord &word : onPage)
            EXPECT_LE(word.yMax, limit) << page << ": " << word.text.toStdString();

        std::vector<PdfWord> kpis;
        std::copy_if(onPage.begin(), onPage.end(), std::back_inserter(kpis),
                     [](const PdfWord &word) { return KpiNumber(word) >= 0; });
        ASSERT_FALSE(kpis.empty()) << page;
        // The rows follow on from the page before: none lost, none printed twice.
        EXPECT_EQ(KpiNumber(kpis.front()), lastKpi + 1) << page;
        lastKpi = KpiNumber(kpis.back());
        if (page == 1)
            continue;
        // The section header again at the top margin, above the first row.
        const auto header = std::find_if(onPage.begin(), onPage.end(),
                                         [](const PdfWord &word) { return word.text == QStringLiteral("KLUCZOWE"); });
        ASSERT_NE(header, onPage.end()) << page;
        EXPECT_LT(header->yMax, kpis.front().yMin) << page;
        // A band of 2.2 % plus 1 % of the page width; at 4960 pixels that is 109 + 49 = 158
        // pixels.
        const int sectionRow = pageWidth * 220 / 10000 + pageWidth * 100 / 10000;
        // The repeated header must lie inside the band that starts at the top margin.
        EXPECT_GT(header->yMin, marginTop + top * kPointsPerPixel) << page;
        EXPECT_LT(header->yMax, marginTop + (top + sectionRow) * kPointsPerPixel) << page;
    }
    // 89 is the last of the 90 rows, so no row is missing at the end.
    EXPECT_EQ(lastKpi, 89);
    const auto footer =
        std::find_if(words.begin(), words.end(), [](const PdfWord &word) { return word.text == Utf8("(podpis"); });
    ASSERT_NE(footer, words.end());
    // The footer's first word is expected on the third page, the last.
    EXPECT_EQ(footer->page, 3);
}

TEST_F(CardPrintingTest, LandscapeChosenStillPrintsPortrait)
{
    Card card;
    card.FieldList = Codes({1000, 1002});
    card.SetCardDate(45000);
    Platform::Printer printer;
    printer.SetPdfOutput(pdf);
    // Landscape is asserted first, so the portrait checks below cannot pass only because the
    // setting was ignored.
    printer.SetOrientation(QPageLayout::Landscape);
    ASSERT_GT(printer.PageWidth(), printer.PageHeight());
    ASSERT_TRUE(PrintCardPages(printer, card, CardColours::FromSettings()));
    const int pageWidth = printer.PageWidth();

    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_TRUE(info.ok);
    // The PDF page is portrait even though landscape was chosen.
    EXPECT_LT(info.pageWidth, info.pageHeight);
    // The title centred on the portrait page: laid out for the width it was printed on.
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    const auto first = std::find_if(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "KARTA"; });
    const auto last = std::find_if(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "PRACY"; });
    ASSERT_NE(first, words.end());
    ASSERT_NE(last, words.end());
    // Read after printing: the printer's own page size is portrait again.
    EXPECT_LT(pageWidth, printer.PageHeight());
    // The title's midpoint, from the first word's left edge to the last word's right edge, must be
    // within 3 points of the page centre.
    EXPECT_NEAR((first->xMin + last->xMax) / 2, info.pageWidth / 2, 3.0);
    EXPECT_LT(last->xMax, info.pageWidth);
}

TEST_F(CardPrintingTest, AFailedPrintIsReportedNeverTakenAsPrinted)
{
    Card card;
    card.FieldList = Codes({1000});
    // Parent for the error form that PrintCard may show.
    QWidget opener;
    const struct
    {
        const char *name;
        bool writable;
    } cases[] = {{"written", true}, {"unwritable", false}};
    for (const auto &c : cases) {
        const QString path = c.writable ? pdf : Unwritable();
        PrintTo(path);
        bool reported = false;
        ModalDriver driver;
        if (!c.writable) {
            // The error form is answered by its close label. reported stays false whenever no
            // error form appears.
            driver.Expect<TTarvolimiaErrorForm>([&](TTarvolimiaErrorForm &error) {
                reported = true;
                ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel"));
            });
        }
        // PrintCard must return true only when the file was written, together with the error and
        // file checks below.
        EXPECT_EQ(PrintCard(&opener, card), c.writable) << c.name;
        EXPECT_EQ(reported, !c.writable) << c.name;
        EXPECT_EQ(QFile::exists(path), c.writable) << c.name;
    }
}

TEST_F(CardPrintingTest, PrintModeLoadsTheCardPrintsItAndCloses)
{
    const QString id = SaveCardOf(QStringLiteral("Księgowa"), {1000, 1002, 1100}, Utf8("Główna księgowa"));
    PrintTo(pdf);
    // No parent is passed. DialogResult is checked to be 0 once the print-mode window has gone.
    StandardCardOpeners().PrintSavedCard(nullptr, id);
    EXPECT_EQ(DialogResult, 0);
    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.pages, 1);
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    // The template's blocks with the card's values.
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const PdfWord &w) { return w.text == Utf8("Główna"); }));
    // "NAZWA" comes from a template block caption and "Główna" from the card's post.
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "NAZWA"; }));
}

TEST_F(CardPrintingTest, PrintModeWithTheDialogCancelledClosesWithoutPrinting)
{
    const QString id = SaveCardOf(QStringLiteral("Księgowa"), {1000, 1100}, Utf8("Główna księgowa"));
    bool asked = false;
    ModalDriver driver;
    // The editor is left to its start timer, which loads the card, shows it and opens the print dialog.
    driver.Expect<TTarvolimiaCardEditForm>(
        [&](TTarvolimiaCardEditForm &) { EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)); });
    // Setting asked ends the wait in the editor's handler above. Rejecting the dialog cancels
    // printing.
    driver.Expect<QPrintDialog>([&](QPrintDialog &dialog) {
        asked = true;
        // Over the card, loaded and named.
        auto *form = qobject_cast<TTarvolimiaCardEditForm *>(dialog.parentWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->TarvolimiaCardEditEdit->text(), QStringLiteral("Księgowa"));
        EXPECT_FALSE(form->FieldMap().empty());
        dialog.reject();
    });
    StandardCardOpeners().PrintSavedCard(nullptr, id);
    EXPECT_TRUE(asked);
    // Both expected windows appeared in the expected order.
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(DialogResult, 0);
}

TEST_F(CardPrintingTest, PrintModeAfterAFailedLoadPrintsNothing)
{
    PrintTo(pdf);
    int reports = 0;
    ModalDriver driver;
    driver.Expect<TTarvolimiaErrorForm>([&](TTarvolimiaErrorForm &error) {
        ++reports;
        ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel"));
    });
    TTarvolimiaCardEditForm form;
    // Mode 2 with ViewOnly 1 is the print mode that PrintSavedCard opens.
    form.CardEditMode = 2;
    form.ViewOnly = 1;
    form.CardId = QStringLiteral("0123456789abcdef0123456789abcdef"); // no such card
    form.show();
    // The form closes itself after the failed load. Up to 5 seconds are allowed, and the driver
    // closes the one error form meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(DialogResult, 0);
    // A failed load must not lead to any PDF.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(CardPrintingTest, DrukujPrintsTheCardHeldAndReportsAFailure)
{
    const struct
    {
        const char *name;
        bool writable;
    } cases[] = {{"written", true}, {"unwritable", false}};
    for (const auto &c : cases) {
        const QString path = c.writable ? pdf : Unwritable();
        PrintTo(path);
        TTarvolimiaCardEditForm form;
        form.CardEditMode = 0;
        // Interaction waits for the first CardPainted, so the form has finished setting up.
        QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return painted.count() > 0; }, 2000)) << c.name;
        // Printing stays off until the card has a name.
        EXPECT_FALSE(form.TarvolimiaCardEditPrint->IsEnabled()) << c.name; // no name yet
        form.TarvolimiaCardEditEdit->setText(QStringLiteral("Magazynier"));
        // UpdateButtons is called explicitly after setText, before enablement is checked.
        form.UpdateButtons();
        ASSERT_TRUE(form.TarvolimiaCardEditPrint->IsEnabled()) << c.name;

        bool reported = false;
        ModalDriver driver;
        if (!c.writable) {
            driver.Expect<TTarvolimiaErrorForm>([&](TTarvolimiaErrorForm &error) {
                reported = true;
                ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel"));
            });
        }
        ClickChild(form, QStringLiteral("TarvolimiaCardEditPrintLabel"));
        EXPECT_EQ(reported, !c.writable) << c.name;
        // ReadPdfInfo is expected to give 0 pages for the path that could not be written.
        EXPECT_EQ(ReadPdfInfo(path).pages, c.writable ? 1 : 0) << c.name;
        // The window stays open either way.
        EXPECT_TRUE(form.isVisible()) << c.name;
        EXPECT_EQ(DialogResult, 0) << c.name;
        // The form is closed before the next case builds a new one.
        form.close();
    }
}

} // namespace
