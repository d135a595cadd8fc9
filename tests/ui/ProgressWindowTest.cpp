/*
 * Checks the progress window. While a ProgressWindow object lives, its form is shown without a
 * modal loop yet as the active modal widget, with the opener dimmed, a wait cursor set, and the
 * message shown over a busy bar. The form ignores every way of closing until AllowClose is set.
 * Destroying the ProgressWindow hides the form and undoes all of it: DialogResult goes back to 0,
 * the opener to full alpha, and the override cursor is removed.
 */
#include "core/ui/ProgressWindow.h"

#include "core/ProgramState.h"
#include "core/ui/TarvolimiaProgressCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// True while any top-level progress form is shown; after the ProgressWindow is gone this proves
// its form was hidden.
bool AnyProgressFormVisible()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<const TTarvolimiaProgressForm *>(window) && window->isVisible())
            return true;
    }
    return false;
}

TEST(ProgressWindowTest, ShownWithoutModalLoopAndNotClosableByTheUser)
{
    for (const bool main : {false, true}) {
        SCOPED_TRACE(main ? "from the main window" : "from another window");
        QWidget opener;
        if (main)
            MarkAsMainWindow(&opener);
        opener.show();
        {
            ProgressWindow progress(&opener, QStringLiteral("Trwa zapisywanie..."));
            TTarvolimiaProgressForm &form = progress.Form();
            // The opener goes on working: the constructor returned with the dialog open.
            EXPECT_TRUE(form.isVisible());
            // No modal loop, but the other windows are blocked while it is shown.
            EXPECT_EQ(QApplication::activeModalWidget(), &form);
            // The opener is dimmed to 128 when it is the main window and to 0 otherwise, the same
            // values ExecModal uses.
            EXPECT_EQ(WindowAlpha(&opener), main ? 128 : 0);
            ASSERT_TRUE(QGuiApplication::overrideCursor());
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            EXPECT_FALSE(form.AllowClose);
            EXPECT_EQ(
                form.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaProgressInfoText"))->toPlainText(),
                QStringLiteral("Trwa zapisywanie..."));
            const auto *bar = form.findChild<QProgressBar *>(QStringLiteral("TarvolimiaProgressBar"));
            EXPECT_EQ(bar->minimum(), 0);
            // A minimum and maximum of 0 make QProgressBar show a busy indicator instead of a
            // value.
            EXPECT_EQ(bar->maximum(), 0) << "runs by itself, without a value";

            // The close box, Esc and close() are all tried, and processEvents lets any queued
            // close take effect before the check.
            ClickCloseBox(form);
            QTest::keyClick(&form, Qt::Key_Escape);
            form.close();
            QApplication::processEvents();
            EXPECT_TRUE(form.isVisible()) << "the user cannot close it";
            // A non-zero value, so the check after the scope proves that hiding the form resets
            // it.
            DialogResult = 3;
        }
        EXPECT_FALSE(AnyProgressFormVisible());
        EXPECT_EQ(DialogResult, 0) << "set when hidden";
        EXPECT_EQ(WindowAlpha(&opener), 255);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(ProgressWindowTest, ClosesOnceAllowed)
{
    TTarvolimiaProgressForm form;
    form.show();
    ClickCloseBox(form);
    EXPECT_TRUE(form.isVisible());
    // Setting AllowClose lets the same close box click close the form.
    form.AllowClose = true;
    ClickCloseBox(form);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
