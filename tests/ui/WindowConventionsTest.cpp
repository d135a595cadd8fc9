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

#include <gtest/gtest.h>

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
        timer = new StartTimer(this, QStringLiteral("SampleStartTimer"));
        connect(timer, &QTimer::timeout, this, [this] {
            ++startWorkRuns;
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
        ApplySettingsColours(this);
        timer->start();
    }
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
        SampleDialog dialog;
        dialog.show();

        const QColor back = Platform::ColorFromNumber(15780518);
        const QColor text = Platform::ColorFromNumber(16711680);
        const QColor edit = Platform::ColorFromNumber(14155775);
        EXPECT_EQ(Active(&dialog, QPalette::Window), back);
        for (const QLabel *label : {dialog.caption, dialog.button->Label()}) {
            EXPECT_EQ(Active(label, QPalette::WindowText), text);
            EXPECT_EQ(Active(label, QPalette::Window), back);
        }
        for (const QWidget *box : {static_cast<QWidget *>(dialog.edit), static_cast<QWidget *>(dialog.memo),
                                   static_cast<QWidget *>(dialog.list), static_cast<QWidget *>(dialog.combo)}) {
            EXPECT_EQ(Active(box, QPalette::Base), edit) << box->metaObject()->className();
            EXPECT_EQ(Active(box, QPalette::Text), text) << box->metaObject()->className();
            EXPECT_EQ(box->font().bold(), bold != 0) << box->metaObject()->className();
        }
        EXPECT_EQ(Active(dialog.combo, QPalette::Button), edit);
        dialog.combo->addItem(QStringLiteral("a"));
        dialog.combo->showPopup();
        EXPECT_EQ(Active(dialog.combo->view(), QPalette::Window), edit) << "the open list too";
        EXPECT_EQ(Active(dialog.combo->view(), QPalette::WindowText), text);
        dialog.combo->hidePopup();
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
    ApplyWindowColours(&dialog, 0x0000FF, 0x00FF00, 0xFF0000, true);
    EXPECT_EQ(Active(&dialog, QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Active(dialog.caption, QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(Active(dialog.memo, QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(dialog.memo->font().bold());
}

TEST(WindowConventionsTest, DialogHasAFixedClientAreaAndOnlyTheCloseBox)
{
    SampleDialog dialog;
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
    EXPECT_EQ(dialog.timer->interval(), 100);
    EXPECT_EQ(dialog.findChild<QTimer *>(QStringLiteral("SampleStartTimer")), dialog.timer);

    dialog.show();
    EXPECT_EQ(dialog.formShows, 1);
    EXPECT_TRUE(dialog.timer->isActive());
    EXPECT_EQ(dialog.startWorkRuns, 0) << "the work waits until the window is painted";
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
        SetWindowAlpha(&window, alpha);
        EXPECT_EQ(WindowAlpha(&window), alpha);
    }
}

TEST(WindowConventionsTest, OpenerIsDimmedWhileTheWindowIsOpenAndRestoredAfter)
{
    const std::pair<bool, int> cases[] = {{true, 128}, {false, 0}};
    for (const auto &[main, alpha] : cases) {
        SCOPED_TRACE(main ? "main window" : "other window");
        QWidget opener;
        if (main)
            MarkAsMainWindow(&opener);
        QWidget *inner = new QWidget(&opener); // a component of the opener opens the window
        opener.show();

        SampleDialog dialog;
        ModalDriver driver;
        driver.Expect<SampleDialog>([&](SampleDialog &shown) {
            EXPECT_EQ(WindowAlpha(&opener), alpha);
            EXPECT_EQ(shown.parentWidget(), nullptr);
            DialogResult = 1;
            shown.close();
        });
        EXPECT_EQ(ExecModal(inner, dialog), 1);
        EXPECT_EQ(WindowAlpha(&opener), 255);
    }
}

} // namespace
