/*
 * Checks the shared window conventions on a sample dialog that holds one control of each kind the
 * colouring knows. The tests cover colours and bold font from the settings, fixed colours, a
 * readable disabled grey, a fixed size with only the close box, the start timer, close handling
 * and the dimming of the opener. ConventionDialog calls FormShow when the window is shown and
 * FormCloseQuery before it closes. The sample applies the settings colours and starts its timer in
 * FormShow. The contrast helpers are checked against known ratios, and DisabledTextColour over a
 * grid of backgrounds.
 */
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/ConventionDialog.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ColorNumbers.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TextContrast.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace
{

// A window with one of each kind the colouring rule knows.
class SampleDialog : public ConventionDialog
{
public:
    SampleDialog() : ConventionDialog(300, 200, QStringLiteral("Próba"))
    {
        caption = new QLabel(QStringLiteral("Nazwa"), this);
        edit = new QLineEdit(this);
        memo = new Platform::ReadOnlyMemo(this);
        list = new QListWidget(this);
        combo = new Platform::ChoiceCombo(this);
        button = new ImageButton(this, QStringLiteral("SampleOk"), QStringLiteral("Ok"), QStringLiteral("Zatwierdź"),
                                 QPoint(10, 160), QPoint(40, 168));
        // The timer is created stopped, and FormShow starts it.
        timer = new StartTimer(this, QStringLiteral("SampleStartTimer"));
        connect(timer, &QTimer::timeout, this, [this] {
            ++startWorkRuns;
            // Records whether the dialog was visible when the work ran, which the start timer test
            // expects.
            visibleAtStartWork = isVisible();
        });
    }

    QLabel *caption;
    QLineEdit *edit;
    Platform::ReadOnlyMemo *memo;
    QListWidget *list;
    Platform::ChoiceCombo *combo;
    ImageButton *button;
    StartTimer *timer;
    int formShows = 0;
    int startWorkRuns = 0;
    bool visibleAtStartWork = false;
    bool mayClose = true;

protected:
    void FormShow() override
    {
        ++formShows;
        // The colours are applied each time the window is shown, so settings changed before show
        // take effect.
        ApplySettingsColours(this);
        timer->start();
    }
    // Returning false keeps the window open against the close box.
    bool FormCloseQuery() override { return mayClose; }
};

QColor Active(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}

TEST(WindowConventionsTest, ColouringFollowsTheSettingsWhenShown)
{
    for (const quint8 bold : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(bold);
        AppSettings.BackColor = 15780518;
        AppSettings.TextColor = 16711680;
        AppSettings.EditColor = 14155775;
        AppSettings.FontBold = bold;
        // The dialog is built after the settings change, and it takes the colours when shown.
        SampleDialog dialog;
        dialog.show();

        // The same conversion the colouring uses turns the numbers into the expected colours.
        const QColor back = Platform::ColorFromNumber(15780518);
        const QColor text = Platform::ColorFromNumber(16711680);
        const QColor edit = Platform::ColorFromNumber(14155775);
        EXPECT_EQ(Active(&dialog, QPalette::Window), back);
        for (const QLabel *label : {dialog.caption, dialog.button->Label()}) {
            EXPECT_EQ(Active(label, QPalette::WindowText), text);
            EXPECT_EQ(Active(label, QPalette::Window), back);
        }
        // Input and list boxes take the edit colour as their base and the text colour for their
        // text, and all follow the bold setting.
        for (const QWidget *box : {static_cast<QWidget *>(dialog.edit), static_cast<QWidget *>(dialog.memo),
                                   static_cast<QWidget *>(dialog.list), static_cast<QWidget *>(dialog.combo)}) {
            EXPECT_EQ(Active(box, QPalette::Base), edit) << box->metaObject()->className();
            EXPECT_EQ(Active(box, QPalette::Text), text) << box->metaObject()->className();
            EXPECT_EQ(box->font().bold(), bold != 0) << box->metaObject()->className();
        }
        // The drop-down's button face uses the edit colour too.
        EXPECT_EQ(Active(dialog.combo, QPalette::Button), edit);
        dialog.combo->addItem(QStringLiteral("a"));
        // The open list is a separate view, so it is checked while the popup is shown.
        dialog.combo->showPopup();
        EXPECT_EQ(Active(dialog.combo->view(), QPalette::Window), edit) << "the open list too";
        EXPECT_EQ(Active(dialog.combo->view(), QPalette::WindowText), text);
        dialog.combo->hidePopup();
        // The button label stays bold in both passes, whatever FontBold says.
        EXPECT_TRUE(dialog.button->Label()->font().bold());
        // A disabled button keeps the greyed text, whatever the text colour.
        dialog.button->SetEnabled(false);
        EXPECT_NE(dialog.button->Label()->palette().color(QPalette::Disabled, QPalette::WindowText), text);
    }
}

TEST(WindowConventionsTest, ColouringWithFixedColoursIgnoresTheSettings)
{
    AppSettings.BackColor = 15780518;
    SampleDialog dialog;
    // The colours passed here differ from the settings, so the checks prove the settings are
    // ignored; true makes the text bold.
    ApplyWindowColours(&dialog, 0x0000FF, 0x00FF00, 0xFF0000, true);
    EXPECT_EQ(Active(&dialog, QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Active(dialog.caption, QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(Active(dialog.memo, QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(dialog.memo->font().bold());
}

TEST(WindowConventionsTest, DisabledControlsOfEveryKindShowAReadableGrey)
{
    struct Colours
    {
        const char *name;
        qint32 back;
        qint32 text;
        qint32 edit;
    };
    const Colours schemes[] = {
        {"default", 15780518, 16711680, 14155775},
        {"black window, white edits", 0x000000, 0xFFFFFF, 0xFFFFFF},
        {"white window, black edits", 0xFFFFFF, 0x000000, 0x000000},
        {"mid grey", 0x808080, 0x000000, 0x808080},
    };
    for (const Colours &scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        SampleDialog dialog;
        for (QWidget *control :
             std::initializer_list<QWidget *>{dialog.caption, dialog.edit, dialog.memo, dialog.list, dialog.combo})
            control->setEnabled(false);
        dialog.button->SetEnabled(false);
        ApplyWindowColours(&dialog, scheme.back, scheme.text, scheme.edit, false);

        // Each entry carries the grey used, its background and the enabled text colour of that
        // control.
        const std::vector<GreyedText> greyed = GreyedTexts(dialog);
        // The caption, the button label, the edit, the memo, the list, and the drop-down's two text roles.
        EXPECT_EQ(greyed.size(), 7u);
        for (const GreyedText &text : greyed) {
            // The grey must keep at least 3:1 against its background and differ from the enabled
            // text, so it still reads as disabled.
            EXPECT_GE(ContrastRatio(text.text, text.background), 3.0)
                << text.control.toStdString() << ": " << DescribeContrast(text);
            EXPECT_NE(text.text, text.enabledText) << text.control.toStdString();
        }
    }
}

TEST(WindowConventionsTest, TheContrastRatioMatchesKnownFigures)
{
    struct Case
    {
        QRgb first;
        QRgb second;
        double ratio;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0x767676, 4.54},
        {0x0000FF, 0xA6CAF0, 5.04}, // the default text on the default window background
        {0xBEBEBE, 0xA6CAF0, 1.09}, // Qt's own disabled grey there
        {0xBEBEBE, 0xFFFFD7, 1.82}, // and in a default edit box
        {0x808080, 0x808080, 1.0},
    };
    // The figures are given to two decimals, hence the tolerance of 0.005.
    for (const Case &c : cases)
        EXPECT_NEAR(ContrastRatio(QColor(c.first), QColor(c.second)), c.ratio, 0.005) << std::hex << c.first;
}

TEST(WindowConventionsTest, TheDisabledGreyKeepsThreeToOneOnAnyBackgroundAndStaysGrey)
{
    // The default window background and edit colour, white and black.
    const std::pair<QRgb, QRgb> known[] = {
        {0xA6CAF0, 0x6D6D6D}, {0xFFFFD7, 0x939393}, {0xFFFFFF, 0x949494}, {0x000000, 0x5A5A5A}};
    // Exact greys for these four backgrounds fix the colours the function now returns.
    for (const auto &[background, grey] : known)
        EXPECT_EQ(DisabledTextColour(QColor(background)), QColor(grey)) << std::hex << background;

    // The list holds 256 neutral levels plus a cube of 16 steps per channel, 0, 17 and so on up to
    // 255, since 15 × 17 = 255.
    std::vector<QColor> backgrounds;
    backgrounds.reserve(256 + 16 * 16 * 16);
    for (int level = 0; level < 256; ++level)
        backgrounds.emplace_back(level, level, level);
    for (int red = 0; red < 256; red += 17) {
        for (int green = 0; green < 256; green += 17) {
            for (int blue = 0; blue < 256; blue += 17)
                backgrounds.emplace_back(red, green, blue);
        }
    }
    // Only the first ten faults are printed, while the count covers all of them.
    int faults = 0;
    for (const QColor &background : backgrounds) {
        const QColor grey = DisabledTextColour(background);
        const double ratio = ContrastRatio(grey, background);
        // Readable, neutral, neither black nor white, and no stronger than it needs to be, so it reads as greyed.
        const bool good = ratio >= 3.0 && ratio < 3.2 && grey.red() == grey.green() && grey.green() == grey.blue() &&
                          grey.red() >= 32 && grey.red() <= 223;
        if (!good && ++faults <= 10)
            ADD_FAILURE() << background.name().toStdString() << ": " << grey.name().toStdString() << " at " << ratio
                          << ":1";
    }
    EXPECT_EQ(faults, 0);
}

TEST(WindowConventionsTest, DialogHasAFixedClientAreaAndOnlyTheCloseBox)
{
    SampleDialog dialog;
    // The client size is the one passed to the constructor, and it cannot change because the
    // minimum equals the maximum.
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Próba"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST(WindowConventionsTest, StartTimerRunsTheSlowWorkOnceAfterTheWindowIsShown)
{
    SampleDialog dialog;
    EXPECT_FALSE(dialog.timer->isActive());
    EXPECT_TRUE(dialog.timer->isSingleShot());
    // The timer fires once after 100 ms and stays inactive until FormShow starts it.
    EXPECT_EQ(dialog.timer->interval(), 100);
    EXPECT_EQ(dialog.findChild<QTimer *>(QStringLiteral("SampleStartTimer")), dialog.timer);

    dialog.show();
    EXPECT_EQ(dialog.formShows, 1);
    EXPECT_TRUE(dialog.timer->isActive());
    EXPECT_EQ(dialog.startWorkRuns, 0) << "the work waits until the window is painted";
    // The test waits up to 2 s for the work, then 250 ms more to show that it runs only once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.startWorkRuns > 0; }, 2000));
    EXPECT_TRUE(dialog.visibleAtStartWork);
    QTest::qWait(250);
    EXPECT_EQ(dialog.startWorkRuns, 1);
}

TEST(WindowConventionsTest, CloseBoxAsksTheWindowAndEscOrEnterDoNotClose)
{
    SampleDialog dialog;
    dialog.mayClose = false;
    ModalDriver driver;
    driver.Expect<SampleDialog>([](SampleDialog &shown) {
        // With mayClose false, the close box, Esc, Enter, and Esc in the memo all leave the window
        // open.
        ClickCloseBox(shown);
        QTest::keyClick(&shown, Qt::Key_Escape);
        QTest::keyClick(&shown, Qt::Key_Return);
        QTest::keyClick(shown.memo, Qt::Key_Escape);
        EXPECT_TRUE(shown.isVisible());
        shown.mayClose = true;
        ClickCloseBox(shown);
        EXPECT_FALSE(shown.isVisible());
    });
    ExecModal(nullptr, dialog);
    EXPECT_TRUE(driver.Done());
}

TEST(WindowConventionsTest, AlphaKeepsTheByteValues)
{
    QWidget window;
    for (const int alpha : {0, 128, 255}) {
        // The values 0, 128 and 255, the ones used for dimming, come back unchanged.
        SetWindowAlpha(&window, alpha);
        EXPECT_EQ(WindowAlpha(&window), alpha);
    }
}

TEST(WindowConventionsTest, OpenerIsDimmedWhileTheWindowIsOpenAndRestoredAfter)
{
    // A main window is dimmed to alpha 128 and any other opener to 0.
    const std::pair<bool, int> cases[] = {{true, 128}, {false, 0}};
    for (const auto &[main, alpha] : cases) {
        SCOPED_TRACE(main ? "main window" : "other window");
        QWidget opener;
        if (main)
            MarkAsMainWindow(&opener);
        // ExecModal is given the inner widget, yet the step expects its top-level opener to be
        // dimmed and the dialog to have no parent.
        QWidget *inner = new QWidget(&opener); // a component of the opener opens the window
        opener.show();

        SampleDialog dialog;
        ModalDriver driver;
        driver.Expect<SampleDialog>([&, dimmed = alpha](SampleDialog &shown) {
            EXPECT_EQ(WindowAlpha(&opener), dimmed);
            EXPECT_EQ(shown.parentWidget(), nullptr);
            // The result set before closing is what ExecModal returns.
            DialogResult = 1;
            shown.close();
        });
        EXPECT_EQ(ExecModal(inner, dialog), 1);
        // Once the dialog has closed, the opener is back at full alpha, 255.
        EXPECT_EQ(WindowAlpha(&opener), 255);
    }
}

} // namespace
