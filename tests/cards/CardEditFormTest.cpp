// The card editor in preview: opened on a field list as the template editor opens it, driven through its
// scroll bar, mouse wheel and resizing; the card is checked through the hit map and the image's geometry.

#include "cards/TarvolimiaCardEditCode.h"

#include "cards/CardImage.h"
#include "cards/FieldCodes.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/WindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{

QString EveryCode()
{
    QStringList codes;
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << QString::number(row.code);
    return FieldListOf(codes);
}

class CardEditFormTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadDefaultSettings(); }

    // Shows the preview of fieldList and waits for its start timer's drawing.
    void OpenPreview(const QString &fieldList, int viewOnly = 1)
    {
        form.CardEditMode = 1;
        form.ViewOnly = viewOnly;
        form.FieldList = fieldList;
        QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
        form.show();
        auto *timer = form.findChild<QTimer *>(QStringLiteral("TarvolimiaCardEditStartTimer"));
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive() && painted.count() > 0; }, 2000));
        QCoreApplication::processEvents();
    }

    void ResizeAndDraw(int width, int height)
    {
        QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
        form.resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return painted.count() > 0; }, 2000));
    }

    void MoveOverCard(QPoint position)
    {
        QMouseEvent move(QEvent::MouseMove, position, form.TarvolimiaCardEditImage->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.TarvolimiaCardEditImage, &move);
    }

    void Wheel(QWidget *over, int angle)
    {
        const QPoint position(10, 10);
        QWheelEvent wheel(position, over->mapToGlobal(position), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }

    int Position() const { return form.TarvolimiaCardEditScrollBar->value(); }

    TTarvolimiaCardEditForm form;
};

TEST_F(CardEditFormTest, PreviewShowsOnlyTheCardAndRezygnuj)
{
    OpenPreview(EveryCode());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Podgląd karty opisu stanowiska pracy"));
    EXPECT_FALSE(form.TarvolimiaCardEditEdit->isEnabled());
    EXPECT_FALSE(form.TarvolimiaCardEditPrint->IsEnabled());
    EXPECT_FALSE(form.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_TRUE(form.TarvolimiaCardEditClose->IsEnabled());
    EXPECT_EQ(form.minimumSize(), QSize(784, 662));
    EXPECT_EQ(form.size(), QSize(784, 662));

    // The blank card of every block: today's date is its one filled value, every list an empty row.
    ASSERT_FALSE(form.FieldMap().empty());
    EXPECT_EQ(form.FieldMap().front().code, 1002);
    const int panelWidth = form.TarvolimiaCardEditPanel->width();
    EXPECT_EQ(form.FieldMap().front().right, panelWidth - 21);

    // The image is as tall as the card, not a fixed bitmap, and the scroll range covers the rest.
    const CardImage *image = form.TarvolimiaCardEditImage;
    const int panelHeight = form.TarvolimiaCardEditPanel->height();
    EXPECT_GT(image->height(), panelHeight);
    EXPECT_LT(image->height(), 5000);
    EXPECT_EQ(image->width(), panelWidth);
    QScrollBar *bar = form.TarvolimiaCardEditScrollBar;
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), image->height() - panelHeight);
    EXPECT_EQ(bar->pageStep(), bar->maximum() / 10);

    // No hand over a value cell in the preview.
    const FieldMapRecord date = form.FieldMap().front();
    MoveOverCard(QPoint(date.left + 5, date.top + 5));
    EXPECT_TRUE(form.MouseOverCard);
    EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);

    ClickChild(form, "TarvolimiaCardEditCloseLabel");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(DialogResult, 0);
}

TEST_F(CardEditFormTest, EmptyFieldListGivesAWhiteCardAndNoScrolling)
{
    OpenPreview(QString());
    EXPECT_EQ(form.TarvolimiaCardEditImage->height(), 41);
    EXPECT_FALSE(form.TarvolimiaCardEditScrollBar->isEnabled());
    EXPECT_EQ(Position(), 0);
    EXPECT_TRUE(form.FieldMap().empty());
}

TEST_F(CardEditFormTest, HandOverHitsWhenTheCardCanBeEdited)
{
    OpenPreview(FieldListOf({QStringLiteral("1000"), QStringLiteral("1002")}), 0);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Edycja karty opisu stanowiska pracy"));
    const FieldMapRecord date = form.FieldMap().front();
    const CardImage *image = form.TarvolimiaCardEditImage;
    MoveOverCard(QPoint(date.left, date.bottom)); // edges belong to the cell
    EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form.MouseX, date.left);
    EXPECT_EQ(form.MouseY, date.bottom);
    MoveOverCard(QPoint(date.left - 1, date.bottom));
    EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);
    MoveOverCard(QPoint(date.left + 5, date.bottom + 1)); // below what is drawn
    EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CardEditFormTest, WheelScrolls25PixelsANotchOnlyOverTheCard)
{
    OpenPreview(EveryCode());
    QWidget *image = form.TarvolimiaCardEditImage;
    QScrollBar *bar = form.TarvolimiaCardEditScrollBar;

    Wheel(image, -120); // the mouse has not been over the card yet
    EXPECT_EQ(Position(), 0);

    MoveOverCard(QPoint(100, 100));
    Wheel(image, -120);
    EXPECT_EQ(Position(), 25);
    EXPECT_EQ(image->y(), -25);
    // Parts of a notch add up to one.
    Wheel(image, -40);
    Wheel(image, -40);
    EXPECT_EQ(Position(), 25);
    Wheel(image, -40);
    EXPECT_EQ(Position(), 50);
    Wheel(image, 240);
    EXPECT_EQ(Position(), 0);
    Wheel(image, 120); // at the top already
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(image->y(), 0);

    // Not over the scroll bar, and not after the mouse left the card.
    Wheel(bar, -120);
    EXPECT_EQ(Position(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(image, &leave);
    EXPECT_FALSE(form.MouseOverCard);
    Wheel(image, -120);
    EXPECT_EQ(Position(), 0);

    // At the end of the range the image stays where it is.
    MoveOverCard(QPoint(100, 100));
    bar->setValue(bar->maximum());
    Wheel(image, -120);
    EXPECT_EQ(Position(), bar->maximum());
    EXPECT_EQ(image->y(), -bar->maximum());
}

TEST_F(CardEditFormTest, ResizingArrangesTheControlsAndRedrawsOnce)
{
    OpenPreview(EveryCode());
    QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
    form.resize(900, 700);
    form.resize(1000, 750);
    form.resize(1100, 800);
    EXPECT_EQ(painted.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.count() > 0; }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.count(), 1);

    const int w = 1100;
    const int h = 800;
    ExpectLayout(form,
                 {
                     {"HelpText", QRect(70, 8, w - 78, 50)},
                     {"Edit", QRect(70, 72, w - 78, 21)},
                     {"Panel", QRect(8, 99, w - 39, h - 145)},
                     {"ScrollBar", QRect(w - 25, 99, 17, h - 145)},
                     {"PrintImage", QRect(8, h - 32, 24, 24)},
                     {"PrintLabel", QRect(38, h - 24, 0, 0), "Drukuj"},
                     {"SaveImage", QRect(w - 179, h - 32, 24, 24)},
                     {"SaveLabel", QRect(w - 149, h - 24, 0, 0), "Zapisz"},
                     {"CloseImage", QRect(w - 99, h - 32, 24, 24)},
                     {"CloseLabel", QRect(w - 69, h - 24, 0, 0), "Rezygnuj"},
                 },
                 QStringLiteral("TarvolimiaCardEdit"));
    EXPECT_EQ(form.findChild<QWidget *>(QStringLiteral("TarvolimiaCardEditBevel9"))->geometry().top(), h - 40);
    // Re-wrapped to the new width.
    EXPECT_EQ(form.TarvolimiaCardEditImage->width(), w - 39);
    EXPECT_EQ(form.FieldMap().front().right, w - 39 - 21);
}

TEST_F(CardEditFormTest, ScrollPositionIsKeptAndClampedAcrossRedraws)
{
    OpenPreview(EveryCode());
    QScrollBar *bar = form.TarvolimiaCardEditScrollBar;
    bar->setValue(100);
    ASSERT_EQ(Position(), 100);

    // A taller window: the range shrinks, the position is kept within it.
    ResizeAndDraw(784, 700);
    EXPECT_EQ(Position(), 100);
    EXPECT_EQ(form.TarvolimiaCardEditImage->y(), -100);

    bar->setValue(bar->maximum());
    const int before = bar->maximum();
    ResizeAndDraw(784, 900);
    EXPECT_EQ(bar->maximum(), before - 200);
    EXPECT_EQ(Position(), bar->maximum());
    EXPECT_EQ(form.TarvolimiaCardEditImage->y(), -bar->maximum());

    // So tall that the whole card shows: no scrolling, the card at the top.
    ResizeAndDraw(784, form.TarvolimiaCardEditImage->height() + 200);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(form.TarvolimiaCardEditImage->y(), 0);
}

} // namespace
