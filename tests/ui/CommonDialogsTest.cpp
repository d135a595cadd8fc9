/*
 * Checks the program's stock message, warning, critical-error, question, choice and progress
 * forms: their caption, fixed size, child positions, picture, help text and initial focus. It also
 * checks how the global bold-font setting reaches their boxes, and what DialogResult, AskQuestion
 * and AskChoice give back for every way of closing them. One table from Layouts() drives several
 * tests, each entry describing one form that its make function builds afresh. The closing tests
 * hand the shown form to a ModalDriver handler, which is registered before the form is opened.
 */
#include "core/ui/CommonDialogs.h"

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/Pictures.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaProgressCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/TarvolimiaSelectCode.h"
#include "core/ui/TarvolimiaWarningCode.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Expected help texts: the message form has its own, while the warning and error forms share
// kUnexpectedHelp.
const QString kInformationHelp =
    QStringLiteral("Okienko pojawia się zawsze, kiedy program zamierza przekazać użytkownikowi ważny komunikat.");
const QString kUnexpectedHelp = QStringLiteral("Okienko pojawia się zawsze, kiedy w programie wystąpi sytuacja "
                                               "niespodziewana, o której należy poinformować użytkownika.");
const QString kQuestionHelp =
    QStringLiteral("Okienko pojawia się zawsze, kiedy należy dokonać wyboru lub potwierdzić czynność do wykonania.");
const QString kChoiceHelp =
    QStringLiteral("Okienko pojawia się zawsze, kiedy należy dokonać wyboru spośród kilku opcji.");
const QString kProgressHelp = QStringLiteral("Okienko pojawia się w sytuacji, kiedy program będzie przez chwilę "
                                             "zajęty wykonywaniem określonych operacji.");
// Fixed text of the critical-error form, which is made with no message; the tests require it to
// fit its box without scrolling in both regular and bold fonts.
const QString kErrorText = QStringLiteral(
    "Nastąpił błąd krytyczny odczytu/zapisu danych z/na dysk(u) (nośnik danych) lub struktura danych jest błędna "
    "(uszkodzona). Może to być spowodowane błędem sprzętowym dostępu do dysku (nośnika danych). Błąd struktury danych "
    "może być spowodowany błędami zapisu lub ingerencji. Aktualnie odczytane/zapisane dane mogą być błędne. Proszę o "
    "zaistniałej sytuacji poinformować Państwa dział IT.");

// One row of the layout table: name labels the trace and make builds a fresh form. picture is the
// name passed to LoadPicture, while pictureName is the QLabel that shows it. helpName is the
// ReadOnlyMemo holding the help text, focusName is the child expected to have focus after showing,
// and parts are the child rectangles checked by ExpectLayout.
struct Layout
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char *caption;
    QSize size;
    const char *picture;
    const char *pictureName;
    const char *helpName;
    QString help;
    const char *focusName;
    std::vector<LayoutPart> parts;
};

// Builds a form of type Form and stores text in whichever of MessageText, QuestionText or
// OptionsText it has; each requires-expression is decided at compile time, so a form with none of
// them still compiles and gets no text.
template <class Form> std::unique_ptr<QWidget> Make(const QString &text = QString())
{
    auto form = std::make_unique<Form>();
    if constexpr (requires { form->MessageText; })
        form->MessageText = text;
    if constexpr (requires { form->QuestionText; })
        form->QuestionText = text;
    if constexpr (requires { form->OptionsText; })
        form->OptionsText = text;
    return form;
}

// The three notice forms share one layout and differ only in the prefix of their child names, e.g.
// "TarvolimiaWarning" + "Image1" gives "TarvolimiaWarningImage1".
std::vector<LayoutPart> NoticeParts(const char *prefix)
{
    const auto name = [prefix](const char *part) { return std::string(prefix) + part; };
    return {
        {name("Image1"), QRect(8, 8, 48, 48)},         {name("Bevel1"), QRect(61, 8, 3, 50)},
        {name("HelpText"), QRect(70, 8, 316, 50)},     {name("Bevel2"), QRect(8, 64, 378, 2)},
        {name("InfoText"), QRect(8, 72, 378, 113)},    {name("Bevel9"), QRect(8, 191, 378, 2)},
        {name("CloseImage"), QRect(306, 199, 24, 24)}, {name("CloseLabel"), QRect(336, 208, 0, 0), "Zamknij"},
    };
}

// Order matters: BoxesAreBoldOnlyWithTheBoldSettingButtonLabelsAlways pairs its boxes table with
// this list by index, so both must list the same six forms in the same order. Question and choice
// forms expect focus on their help label, the others on their info box.
std::vector<Layout> Layouts()
{
    return {
        {"information", [] { return Make<TTarvolimiaMessageForm>(QStringLiteral("Komunikat")); }, "Informacja",
         QSize(394, 230), "Information", "TarvolimiaMessageImage1", "TarvolimiaMessageHelpText", kInformationHelp,
         "TarvolimiaMessageInfoText", NoticeParts("TarvolimiaMessage")},
        {"warning", [] { return Make<TTarvolimiaWarningForm>(QStringLiteral("Komunikat")); }, "Ostrzeżenie",
         QSize(394, 230), "Warning", "TarvolimiaWarningImage1", "TarvolimiaWarningHelpText", kUnexpectedHelp,
         "TarvolimiaWarningInfoText", NoticeParts("TarvolimiaWarning")},
        {"critical error", [] { return Make<TTarvolimiaErrorForm>(); }, "Błąd krytyczny", QSize(394, 230), "Error",
         "TarvolimiaErrorImage1", "TarvolimiaErrorHelpText", kUnexpectedHelp, "TarvolimiaErrorInfoText",
         NoticeParts("TarvolimiaError")},
        {"question",
         [] { return Make<TTarvolimiaQuestionForm>(QStringLiteral("Pytanie")); },
         "Decyzja",
         QSize(394, 230),
         "Question",
         "TarvolimiaQuestionIconImage",
         "TarvolimiaQuestionHelpLabel",
         kQuestionHelp,
         "TarvolimiaQuestionHelpLabel",
         {
             {"TarvolimiaQuestionIconImage", QRect(8, 8, 48, 48)},
             {"TarvolimiaQuestionHelpLabel", QRect(70, 8, 316, 50)},
             {"TarvolimiaQuestionInfoText", QRect(8, 72, 378, 113)},
             {"TarvolimiaQuestionOkImage", QRect(192, 199, 24, 24)},
             {"TarvolimiaQuestionOkLabel", QRect(222, 207, 0, 0), "Zatwierdź"},
             {"TarvolimiaQuestionCancelImage", QRect(294, 198, 24, 24)},
             {"TarvolimiaQuestionCancelLabel", QRect(324, 206, 0, 0), "Rezygnuj"},
         }},
        {"choice",
         [] { return Make<TTarvolimiaSelectForm>(QStringLiteral("a\tb\t")); },
         "Wybór",
         QSize(394, 140),
         "Choice",
         "TarvolimiaSelectIconImage",
         "TarvolimiaSelectHelpLabel",
         kChoiceHelp,
         "TarvolimiaSelectHelpLabel",
         {
             {"TarvolimiaSelectIconImage", QRect(8, 8, 48, 48)},
             {"TarvolimiaSelectHelpLabel", QRect(70, 8, 316, 50)},
             {"TarvolimiaSelectBevel2", QRect(8, 64, 378, 2)},
             {"TarvolimiaSelectInfoText", QRect(8, 72, 378, 21)},
             {"TarvolimiaSelectBevel9", QRect(8, 100, 378, 2)},
             {"TarvolimiaSelectOkImage", QRect(192, 109, 24, 24)},
             {"TarvolimiaSelectOkLabel", QRect(222, 117, 0, 0), "Zatwierdź"},
             {"TarvolimiaSelectCancelImage", QRect(294, 108, 24, 24)},
             {"TarvolimiaSelectCancelLabel", QRect(324, 116, 0, 0), "Rezygnuj"},
         }},
        {"progress",
         [] { return Make<TTarvolimiaProgressForm>(QStringLiteral("Praca")); },
         "Postęp operacji",
         QSize(394, 230),
         "Progress",
         "TarvolimiaProgressImage1",
         "TarvolimiaProgressHelpText",
         kProgressHelp,
         "TarvolimiaProgressInfoText",
         {
             {"TarvolimiaProgressImage1", QRect(8, 8, 48, 48)},
             {"TarvolimiaProgressHelpText", QRect(70, 8, 316, 50)},
             {"TarvolimiaProgressInfoText", QRect(8, 72, 378, 113)},
             {"TarvolimiaProgressBar", QRect(8, 199, 378, 23)},
         }},
    };
}

TEST(CommonDialogsTest, EachDialogHasItsCaptionGeometryPartsAndHelpText)
{
    // Each form is shown and events processed before any check, so that its geometry and focus are
    // in place when read.
    for (const Layout &layout : Layouts()) {
        SCOPED_TRACE(layout.name);
        std::unique_ptr<QWidget> form = layout.make();
        form->show();
        QApplication::processEvents();

        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(layout.caption));
        EXPECT_EQ(form->size(), layout.size);
        // Equal minimum and maximum sizes mean the form cannot be resized.
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        ExpectLayout(*form, layout.parts);
        const auto *picture = form->findChild<QLabel *>(QString::fromLatin1(layout.pictureName));
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->pixmap().isNull());
        // Compares decoded images rather than pixmap objects, so the same picture loaded twice
        // still matches.
        EXPECT_EQ(picture->pixmap().toImage(), LoadPicture(QString::fromLatin1(layout.picture)).toImage());
        const auto *help = form->findChild<Platform::ReadOnlyMemo *>(QString::fromLatin1(layout.helpName));
        ASSERT_TRUE(help);
        EXPECT_EQ(help->toPlainText(), layout.help);
        // A vertical scroll-bar maximum of 0 means the whole text shows without scrolling.
        EXPECT_EQ(help->verticalScrollBar()->maximum(), 0) << "the help text fits its box";
        EXPECT_EQ(form->focusWidget(), form->findChild<QWidget *>(QString::fromLatin1(layout.focusName)));
    }
}

TEST(CommonDialogsTest, TextBoxesShowTheirTextAndTheErrorTextFits)
{
    {
        TTarvolimiaMessageForm form;
        // MessageText set before show() is what the info box shows once the form is shown.
        form.MessageText = QStringLiteral("Brak uprawnień.");
        form.show();
        EXPECT_EQ(form.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaMessageInfoText"))->toPlainText(),
                  QStringLiteral("Brak uprawnień."));
    }
    {
        TTarvolimiaQuestionForm form;
        form.QuestionText = QStringLiteral("Czy usunąć?");
        form.show();
        EXPECT_EQ(form.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaQuestionInfoText"))->toPlainText(),
                  QStringLiteral("Czy usunąć?"));
    }
    // AppSettings.FontBold is global and stays at the last value set here, 1, after the loop; the
    // error form is rebuilt for each value so its fonts follow it.
    for (const quint8 bold : {quint8(0), quint8(1)}) {
        AppSettings.FontBold = bold;
        TTarvolimiaErrorForm form;
        form.show();
        QApplication::processEvents();
        const auto *box = form.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaErrorInfoText"));
        EXPECT_EQ(box->toPlainText(), kErrorText);
        EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "the fixed text fits without scrolling, bold " << bold;
    }
}

TEST(CommonDialogsTest, BoxesAreBoldOnlyWithTheBoldSettingButtonLabelsAlways)
{
    // One entry per form in Layouts() order: the button label expected bold under both settings
    // (none for the progress form, which has no button), and the boxes whose boldness follows the
    // setting.
    const std::vector<std::pair<const char *, std::vector<const char *>>> boxes = {
        {"TarvolimiaMessageCloseLabel", {"TarvolimiaMessageHelpText", "TarvolimiaMessageInfoText"}},
        {"TarvolimiaWarningCloseLabel", {"TarvolimiaWarningHelpText", "TarvolimiaWarningInfoText"}},
        {"TarvolimiaErrorCloseLabel", {"TarvolimiaErrorHelpText", "TarvolimiaErrorInfoText"}},
        {"TarvolimiaQuestionOkLabel", {"TarvolimiaQuestionHelpLabel", "TarvolimiaQuestionInfoText"}},
        {"TarvolimiaSelectOkLabel", {"TarvolimiaSelectHelpLabel", "TarvolimiaSelectInfoText"}},
        {nullptr, {"TarvolimiaProgressHelpText", "TarvolimiaProgressInfoText"}},
    };
    // Runs bold first and regular last, leaving AppSettings.FontBold at 0; Layouts() is rebuilt on
    // each pass and every form is made after the setting changes.
    for (const quint8 bold : {quint8(1), quint8(0)}) {
        AppSettings.FontBold = bold;
        const std::vector<Layout> layouts = Layouts();
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            SCOPED_TRACE(std::string(layouts[i].name) + (bold ? " bold" : " regular"));
            std::unique_ptr<QWidget> form = layouts[i].make();
            form->show();
            QApplication::processEvents();
            for (const char *name : boxes[i].second) {
                const QWidget *box = form->findChild<QWidget *>(QString::fromLatin1(name));
                EXPECT_EQ(box->font().bold(), bold != 0) << name;
                // A box that is not a ReadOnlyMemo skips the scroll check.
                if (const auto *memo = qobject_cast<const Platform::ReadOnlyMemo *>(box)) {
                    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << name << " fits its text";
                }
            }
            if (boxes[i].first) {
                EXPECT_TRUE(form->findChild<QLabel *>(QString::fromLatin1(boxes[i].first))->font().bold());
            }
        }
    }
}

TEST(CommonDialogsTest, ResultsOfEachWayOfClosing)
{
    // -5 is a value none of these calls returns here, so a row expecting -5 shows that selected
    // was not written; only the choice rows assign it.
    int selected = -5;
    bool confirmed = false;
    const struct
    {
        const char *name;
        std::function<void()> open;
        const char *click; // nullptr: the title-bar close box
        int result;
        int selected;
        bool confirmed;
    } cases[] = {
        {"information Zamknij", [] { ShowInformation(nullptr, "x"); }, "TarvolimiaMessageCloseLabel", 0, -5, false},
        {"information picture", [] { ShowInformation(nullptr, "x"); }, "TarvolimiaMessageCloseImage", 0, -5, false},
        {"information close box", [] { ShowInformation(nullptr, "x"); }, nullptr, 0, -5, false},
        {"warning Zamknij", [] { ShowWarning(nullptr, "x"); }, "TarvolimiaWarningCloseLabel", 0, -5, false},
        {"warning close box", [] { ShowWarning(nullptr, "x"); }, nullptr, 0, -5, false},
        {"error Zamknij", [] { ShowCriticalError(nullptr); }, "TarvolimiaErrorCloseImage", 0, -5, false},
        {"error close box", [] { ShowCriticalError(nullptr); }, nullptr, 0, -5, false},
        {"question Zatwierdź", [&] { confirmed = AskQuestion(nullptr, "?"); }, "TarvolimiaQuestionOkLabel", 1, -5,
         true},
        {"question picture", [&] { confirmed = AskQuestion(nullptr, "?"); }, "TarvolimiaQuestionOkImage", 1, -5, true},
        {"question Rezygnuj", [&] { confirmed = AskQuestion(nullptr, "?"); }, "TarvolimiaQuestionCancelLabel", 0, -5,
         false},
        {"question close box", [&] { confirmed = AskQuestion(nullptr, "?"); }, nullptr, 0, -5, false},
        {"choice Zatwierdź", [&] { selected = AskChoice(nullptr, "a\tb\t"); }, "TarvolimiaSelectOkLabel", 1, 0, false},
        {"choice Zatwierdź on nothing", [&] { selected = AskChoice(nullptr, ""); }, "TarvolimiaSelectOkImage", 1, -1,
         false},
        {"choice Rezygnuj", [&] { selected = AskChoice(nullptr, "a\tb\t"); }, "TarvolimiaSelectCancelLabel", 0, -1,
         false},
        {"choice close box", [&] { selected = AskChoice(nullptr, "a\tb\t"); }, nullptr, 0, -1, false},
    };
    // Each case starts with DialogResult at 7 so the handler's check for 0 proves that showing the
    // form resets it; selected and confirmed go back to their starting values too.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DialogResult = 7;
        selected = -5;
        confirmed = false;
        ModalDriver driver;
        // The handler is registered before c.open() because the form it closes is the one open()
        // shows; it also checks that the form is hidden right after the click.
        driver.Expect([&](QWidget &form) {
            EXPECT_EQ(DialogResult, 0) << "reset when shown";
            if (c.click)
                ClickChild(form, QString::fromLatin1(c.click));
            else
                ClickCloseBox(form);
            EXPECT_FALSE(form.isVisible());
        });
        c.open();
        // Worked cases: Zatwierdź on "a\tb\t" gives DialogResult 1 and index 0, the first item
        // being current after show; Rezygnuj or the close box give 0 and -1 even though items
        // exist, and Zatwierdź on an empty list gives 1 and -1.
        EXPECT_EQ(DialogResult, c.result);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(confirmed, c.confirmed);
    }
}

TEST(CommonDialogsTest, ChoiceListIsBuiltFromTheTabEndedOptions)
{
    const struct
    {
        const char *options;
        QStringList items;
    } cases[] = {
        {"a\tb\t", {"a", "b"}},
        {"", {}},
        {"Jedna opcja\t", {"Jedna opcja"}},
        {"a\tb", {"a", "b"}}, // the last option without its TAB still counts
        {"\t\t", {"", ""}},
        {"ą ę\tź\t", {QStringLiteral("ą ę"), QStringLiteral("ź")}},
    };
    // SelectedIndex is preset to 5 so its check after show() proves showing resets it to -1,
    // whatever the list holds.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        TTarvolimiaSelectForm form;
        form.OptionsText = QString::fromUtf8(c.options);
        form.SelectedIndex = 5;
        form.show();
        const auto *list = form.findChild<Platform::ChoiceCombo *>(QStringLiteral("TarvolimiaSelectInfoText"));
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, c.items);
        // A non-empty list starts on its first item, an empty one on none.
        EXPECT_EQ(list->currentIndex(), c.items.isEmpty() ? -1 : 0);
        EXPECT_EQ(form.SelectedIndex, -1);
        EXPECT_FALSE(list->isEditable());
    }
}

TEST(CommonDialogsTest, ChoiceGivesTheOptionPicked)
{
    ModalDriver driver;
    // The handler moves the list to its third option, "Usuń" of the three tab-ended options, and
    // confirms; AskChoice returns that index and DialogResult is 1.
    driver.Expect<TTarvolimiaSelectForm>([](TTarvolimiaSelectForm &form) {
        auto *list = form.findChild<Platform::ChoiceCombo *>(QStringLiteral("TarvolimiaSelectInfoText"));
        ASSERT_EQ(list->count(), 3);
        list->setCurrentIndex(2);
        ClickChild(form, QStringLiteral("TarvolimiaSelectOkLabel"));
    });
    EXPECT_EQ(AskChoice(nullptr, QStringLiteral("Dopisz\tWstaw\tUsuń\t")), 2);
    EXPECT_EQ(DialogResult, 1);
}

} // namespace
