/*
 * Checks the composite button made of a picture label and a text label: its child names,
 * placement, font, picture and cursor per state, the Clicked signal and the hover underline. The
 * fixture builds two buttons in one shown window and counts Clicked only from the first, so a
 * click on the second must leave the count alone. Most hover tests send bare move and leave events
 * straight to one widget with no real pointer. One test moves the real pointer through QTest,
 * which needs the window exposed on screen.
 */
#include "core/ui/ImageButton.h"

#include "core/ui/Pictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

class ImageButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 80);
        // The two points are the picture's and the label's top-left corners; the first test
        // expects the picture at 10,20 and the label at 40,28.
        ok = new ImageButton(&window, QStringLiteral("TestOk"), QStringLiteral("Ok"), QStringLiteral("Zatwierdź"),
                             QPoint(10, 20), QPoint(40, 28));
        cancel = new ImageButton(&window, QStringLiteral("TestCancel"), QStringLiteral("Cancel"),
                                 QStringLiteral("Rezygnuj"), QPoint(150, 20), QPoint(180, 28));
        // Only ok is connected, so clicks counts ok's signals alone, and a click on cancel must
        // leave it unchanged.
        QObject::connect(ok, &ImageButton::Clicked, [this] { ++clicks; });
        window.show();
    }

    static bool SamePicture(const QLabel *image, const char *name)
    {
        // Compares pixels through QImage: equal images mean the label shows the named picture for
        // the current state.
        return image->pixmap().toImage() == LoadPicture(QString::fromLatin1(name)).toImage();
    }

    static void Send(QWidget *target, QEvent::Type type)
    {
        // A leave event carries no position, so it is sent as a plain QEvent rather than a mouse
        // event.
        if (type == QEvent::Leave) {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(target, &event);
            return;
        }
        const QPointF pos(2, 2);
        // The point 2,2 is in the target's own coordinates, so it falls inside it; no button is
        // held, so only hover handling reacts.
        QMouseEvent event(type, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    QWidget window;
    ImageButton *ok = nullptr;
    ImageButton *cancel = nullptr;
    int clicks = 0;
};

TEST_F(ImageButtonTest, PartsAreNamedPlacedAndDrawnAsTheButtonsConventionSays)
{
    QLabel *image = window.findChild<QLabel *>(QStringLiteral("TestOkImage"));
    QLabel *label = window.findChild<QLabel *>(QStringLiteral("TestOkLabel"));
    ASSERT_TRUE(image);
    ASSERT_TRUE(label);
    EXPECT_EQ(image, ok->Image());
    EXPECT_EQ(label, ok->Label());
    // The picture is a fixed 24 by 24 square placed at its corner point.
    EXPECT_EQ(image->geometry(), QRect(10, 20, 24, 24));
    EXPECT_EQ(label->pos(), QPoint(40, 28));
    EXPECT_EQ(label->text(), QStringLiteral("Zatwierdź"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_FALSE(label->font().underline());
    // The label must be at least as wide as its whole text in its own bold font, or the text would
    // be cut.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_FALSE(image->pixmap().isNull());
}

TEST_F(ImageButtonTest, StateSwitchesPictureCursorAndLabel)
{
    EXPECT_TRUE(ok->IsEnabled());
    EXPECT_TRUE(SamePicture(ok->Image(), "OkColor"));
    EXPECT_EQ(ok->Image()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ok->Label()->cursor().shape(), Qt::PointingHandCursor);

    ok->SetEnabled(false);
    EXPECT_FALSE(ok->IsEnabled());
    EXPECT_FALSE(ok->Label()->isEnabled());
    EXPECT_TRUE(SamePicture(ok->Image(), "OkGray"));
    EXPECT_FALSE(SamePicture(ok->Image(), "OkColor"));
    EXPECT_EQ(ok->Image()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(ok->Label()->cursor().shape(), Qt::ArrowCursor);

    ok->SetEnabled(true);
    EXPECT_TRUE(SamePicture(ok->Image(), "OkColor"));
    EXPECT_EQ(ok->Label()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ImageButtonTest, EitherPartClicksOnceAndOnlyWhileEnabled)
{
    // A click on either part of ok counts once each, giving 1 then 2.
    ClickChild(window, QStringLiteral("TestOkImage"));
    EXPECT_EQ(clicks, 1);
    ClickChild(window, QStringLiteral("TestOkLabel"));
    EXPECT_EQ(clicks, 2);
    ClickChild(window, QStringLiteral("TestCancelLabel"));
    EXPECT_EQ(clicks, 2);

    // While disabled, neither part emits Clicked, so the count stays at 2.
    ok->SetEnabled(false);
    ClickChild(window, QStringLiteral("TestOkImage"));
    ClickChild(window, QStringLiteral("TestOkLabel"));
    EXPECT_EQ(clicks, 2);

    // Pressed on the picture, released on the label: no click, as by hand.
    ok->SetEnabled(true);
    QTest::mousePress(ok->Image(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(ok->Label(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 2);
    // The right button does nothing.
    QTest::mouseClick(ok->Label(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ImageButtonTest, HoverUnderlinesAnEnabledLabelUntilTheMouseLeavesOrMovesOverTheWindow)
{
    // Hover on either part underlines the label and keeps it bold, and a leave removes only the
    // underline.
    Send(ok->Image(), QEvent::MouseMove);
    EXPECT_TRUE(ok->Label()->font().underline());
    EXPECT_TRUE(ok->Label()->font().bold());
    Send(ok->Image(), QEvent::Leave);
    EXPECT_FALSE(ok->Label()->font().underline());
    EXPECT_TRUE(ok->Label()->font().bold());

    Send(ok->Label(), QEvent::MouseMove);
    EXPECT_TRUE(ok->Label()->font().underline());
    // A move over the window itself, outside any button, also clears the underline.
    Send(&window, QEvent::MouseMove);
    EXPECT_FALSE(ok->Label()->font().underline());

    // Leaving one button resets every label of the window.
    Send(ok->Label(), QEvent::MouseMove);
    Send(cancel->Label(), QEvent::Leave);
    EXPECT_FALSE(ok->Label()->font().underline());

    Send(ok->Label(), QEvent::MouseMove);
    Send(&window, QEvent::Leave);
    EXPECT_FALSE(ok->Label()->font().underline());

    // A disabled label is never underlined, whichever of its parts the mouse moves over.
    ok->SetEnabled(false);
    Send(ok->Label(), QEvent::MouseMove);
    Send(ok->Image(), QEvent::MouseMove);
    EXPECT_FALSE(ok->Label()->font().underline());
}

TEST_F(ImageButtonTest, RealMouseMovesReachTheButtonAndTheWindow)
{
    // Real moves are in window coordinates and only reach the widgets once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, ok->Label()->geometry().center());
    EXPECT_TRUE(ok->Label()->font().underline());
    // The point 120,70 lies outside both buttons, so the underline goes.
    QTest::mouseMove(&window, QPoint(120, 70));
    EXPECT_FALSE(ok->Label()->font().underline());
    QTest::mouseMove(&window, ok->Image()->geometry().center());
    EXPECT_TRUE(ok->Label()->font().underline());
    // Moving straight from one button onto another moves the underline across, clearing ok's and
    // setting cancel's.
    QTest::mouseMove(&window, cancel->Label()->geometry().center());
    EXPECT_FALSE(ok->Label()->font().underline());
    EXPECT_TRUE(cancel->Label()->font().underline());
}

TEST_F(ImageButtonTest, ResetLabelFontsResetsEveryButtonOfTheWindow)
{
    Send(ok->Label(), QEvent::MouseMove);
    Send(cancel->Label(), QEvent::MouseMove);
    // Clears the underline of every button in the window but keeps each label bold.
    ResetLabelFonts(&window);
    EXPECT_FALSE(ok->Label()->font().underline());
    EXPECT_FALSE(cancel->Label()->font().underline());
    EXPECT_TRUE(cancel->Label()->font().bold());
}

} // namespace
