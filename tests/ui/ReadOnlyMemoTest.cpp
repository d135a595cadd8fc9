/*
 * Checks the read-only memo used for help text. It has no text interaction, no context menu, an
 * always shown vertical scroll bar and strong focus, so it takes keys yet never selects, edits or
 * copies. The second test shows that keys still scroll it and that long lines wrap.
 */
#include "platform/ui/ReadOnlyMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

TEST(ReadOnlyMemoTest, ShowsTextWithoutCaretSelectionOrClipboard)
{
    Platform::ReadOnlyMemo memo;
    memo.resize(200, 50);
    memo.setPlainText(QStringLiteral("Tekst pomocy"));
    memo.show();
    memo.setFocus();
    // The clipboard is given known content, so the final check proves Ctrl+C copied nothing.
    QApplication::clipboard()->setText(QStringLiteral("przed"));

    EXPECT_EQ(memo.textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(memo.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.focusPolicy(), Qt::StrongFocus);

    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClicks(&memo, "xyz");
    QTest::keyClick(&memo, Qt::Key_Backspace);
    // A double click would select a word if selection were possible.
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);

    EXPECT_FALSE(memo.textCursor().hasSelection());
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Tekst pomocy"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("przed"));
}

TEST(ReadOnlyMemoTest, ScrollsWithTheKeyboardAndWrapsLongLines)
{
    Platform::ReadOnlyMemo memo;
    // At 120 by 50 the sentence wraps into more lines than fit, so the scroll bar gets a range.
    memo.resize(120, 50);
    memo.setPlainText(QStringLiteral("jeden dwa trzy cztery pięć sześć siedem osiem dziewięć dziesięć jedenaście"));
    memo.show();
    QScrollBar *bar = memo.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "long text wraps into more lines than fit";
    EXPECT_EQ(bar->value(), 0);
    // End scrolls to the bottom, Up scrolls back one step, and Home returns to the top, all with
    // no caret shown.
    QTest::keyClick(&memo, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(&memo, Qt::Key_Up);
    EXPECT_LT(bar->value(), bar->maximum());
    QTest::keyClick(&memo, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
