#include "platform/ui/ColorCombo.h"

#include "core/ui/WindowParts.h"
#include "platform/ui/ColorNumbers.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TextFit.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

constexpr int kStandardCount = 20;
constexpr int kSystemCount = 30;

// Answers the colour dialog: with colour, or cancelled when colour is not valid.
void AnswerColorDialog(ModalDriver &driver, const QColor &colour)
{
    driver.Expect<QColorDialog>([colour](QColorDialog &dialog) {
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        ASSERT_TRUE(buttons);
        if (colour.isValid())
            dialog.setCurrentColor(colour);
        QPushButton *button = buttons->button(colour.isValid() ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

TEST(ColorComboTest, GivesBackTheNumberItWasGivenAndNamesIt)
{
    const struct
    {
        qint32 number;
        bool systemColors;
        const char *text;
    } cases[] = {
        {0, true, "Czarny"},
        {12632256, false, "Srebrny"},
        {16777215, true, "Biały"},
        {15780518, true, "Błękitny"},
        {-16777201, true, "Powierzchnia przycisku"},
        {-16777211, true, "Tło okna"},
        // Numbers the list lacks keep an entry of their own, system numbers included.
        {-16777201, false, "Kolor systemowy 15"},
        {-16777216 + 25, true, "Kolor systemowy 25"},
        {-1, true, "Kolor systemowy 255"},
        {14155775, true, "Kolor własny (255, 255, 215)"},
        {0x123456, false, "Kolor własny (86, 52, 18)"},
    };
    for (const auto &c : cases) {
        Platform::ColorCombo box(nullptr, c.systemColors);
        const int entries = box.count();
        EXPECT_EQ(entries, kStandardCount + (c.systemColors ? kSystemCount : 0) + 1);
        EXPECT_EQ(box.itemText(box.DefineIndex()), QStringLiteral("Zdefiniuj kolor ..."));
        box.SetColorNumber(c.number);
        EXPECT_EQ(box.ColorNumber(), c.number) << c.text;
        EXPECT_EQ(box.currentText(), QString::fromUtf8(c.text)) << c.number;
        EXPECT_EQ(box.currentIndex(), box.IndexOfNumber(c.number)) << c.text;
        EXPECT_LE(box.count(), entries + 1) << c.text;
        EXPECT_EQ(box.itemText(box.DefineIndex()), QStringLiteral("Zdefiniuj kolor ...")) << c.text;
    }
}

TEST(ColorComboTest, OneEntryOfItsOwnAtATime)
{
    Platform::ColorCombo box;
    const int entries = box.count();
    box.SetColorNumber(0x010203);
    box.SetColorNumber(0x040506);
    EXPECT_EQ(box.count(), entries + 1);
    EXPECT_EQ(box.IndexOfNumber(0x010203), -1);
    box.SetColorNumber(0xFF0000);
    EXPECT_EQ(box.currentText(), QStringLiteral("Niebieski"));
    box.SetColorNumber(0x040506);
    EXPECT_EQ(box.ColorNumber(), 0x040506);
    EXPECT_EQ(box.count(), entries + 1);
}

TEST(ColorComboTest, PicksByHandAndFromTheColourDialog)
{
    QWidget window;
    auto *box = new Platform::ColorCombo(&window);
    box->setObjectName(QStringLiteral("box"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(box, &Platform::ColorCombo::ColorChanged);

    PickComboItem(*box, box->IndexOfNumber(-16777201));
    EXPECT_EQ(box->ColorNumber(), -16777201);
    EXPECT_EQ(changed.count(), 1);

    // Picking the entry already chosen changes nothing.
    PickComboItem(*box, box->IndexOfNumber(-16777201));
    EXPECT_EQ(changed.count(), 1);

    ModalDriver driver;
    AnswerColorDialog(driver, QColor(0x56, 0x34, 0x12));
    PickComboItem(*box, box->DefineIndex());
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(box->ColorNumber(), 0x123456);
    EXPECT_EQ(box->currentText(), QStringLiteral("Kolor własny (86, 52, 18)"));
    EXPECT_EQ(changed.count(), 2);

    // Cancelled, the dialog leaves the number and the entry shown as they were.
    AnswerColorDialog(driver, QColor());
    PickComboItem(*box, box->DefineIndex());
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(box->ColorNumber(), 0x123456);
    EXPECT_EQ(box->currentIndex(), box->IndexOfNumber(0x123456));
    EXPECT_EQ(changed.count(), 2);

    // A standard colour defined in the dialog is that colour's entry.
    AnswerColorDialog(driver, QColor(Qt::white));
    PickComboItem(*box, box->DefineIndex());
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(box->ColorNumber(), 16777215);
    EXPECT_EQ(box->currentText(), QStringLiteral("Biały"));
    EXPECT_EQ(changed.count(), 3);

    // Set from code the box reports the change too; windows mute it themselves.
    box->SetColorNumber(0);
    EXPECT_EQ(changed.count(), 4);
}

// In the narrowest box of the program every name can still be read whole: in the open list, which grows to the
// widest name, and for a chosen name longer than the box, in its tooltip.
TEST(ColorComboTest, EveryNameCanBeReadWholeInANarrowBox)
{
    const struct
    {
        qint32 number;
        bool cut;
    } cases[] = {
        {0, false},
        {-16777216 + 28, true}, // "Gradient nieaktywnego paska tytułu"
        {-16777216 + 15, false},
        {-16777216 + 19, true}, // "Tekst nieaktywnego paska tytułu"
        {0x123456, false},
    };
    for (const bool bold : {false, true}) {
        QWidget window;
        auto *box = new Platform::ColorCombo(&window);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(8, 8, 184, 22);
        box->setFont(TahomaFont(11, bold));
        window.show();
        for (const auto &c : cases) {
            box->SetColorNumber(c.number);
            SCOPED_TRACE(box->currentText().toStdString());
            EXPECT_EQ(box->toolTip(), c.cut ? box->currentText() : QString()) << "bold " << bold;
            QStringList misfits;
            AddTextMisfits(window, QStringLiteral("bold %1").arg(bold), misfits);
            EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
