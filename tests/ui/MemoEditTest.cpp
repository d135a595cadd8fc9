/*
 * Checks the memo editor's length limit and its Tab handling through typed keys, clipboard pastes
 * and text set by code. Stored turns the document into the saved form, where each line break takes
 * two characters. The limit is therefore checked against that saved length.
 */
#include "platform/ui/MemoEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace
{

// The note as it is stored: paragraphs joined by CR LF.
QString Stored(const Platform::MemoEdit &memo)
{
    // toRawText keeps QChar::ParagraphSeparator between paragraphs, so each break can be replaced
    // by CR LF.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

TEST(MemoEditTest, TypingAndPastingStopAtTheLimitCountingALineBreakAsTwo)
{
    struct Case
    {
        const char *name;
        const char *before; // set by the program
        const char *typed;  // keys, "\n" as Enter
        const char *pasted;
        const char *stored;
    };
    // With a limit of 6: "abcd" plus Enter is 4 + 2 = 6 and fits, while "abcde" plus Enter would
    // be 7, so the break is dropped. Pasting "1\n23" after "ab" keeps "1", the break and "2",
    // since 2 + 1 + 2 + 1 = 6.
    const Case cases[] = {
        {"typing stops at the limit", "", "abcdefgh", "", "abcdef"},
        {"a line break counts two", "abcd", "\n", "", "abcd\r\n"},
        {"a line break that does not fit is not added", "abcde", "\n", "", "abcde"},
        {"a paste is cut from its end", "ab", "", "123456", "ab1234"},
        {"a pasted line break counts two", "ab", "", "1\n23", "ab1\r\n2"},
        {"a longer text set by the program stays whole", "abcdefghij", "x", "", "abcdefghij"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Platform::MemoEdit memo;
        memo.setMaxLength(6);
        // Text set by code is not cut, as the last case shows with ten characters kept.
        memo.setPlainText(QString::fromUtf8(c.before));
        // Typing and pasting go at the end of the preset text.
        memo.moveCursor(QTextCursor::End);
        for (const char *key = c.typed; *key; ++key) {
            if (*key == '\n')
                QTest::keyClick(&memo, Qt::Key_Return);
            else
                QTest::keyClicks(&memo, QString(QLatin1Char(*key)));
        }
        if (*c.pasted) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            memo.paste();
        }
        EXPECT_EQ(Stored(memo).toStdString(), c.stored);
    }
}

TEST(MemoEditTest, WithoutALimitEverythingIsTakenAndTabMovesTheFocus)
{
    Platform::MemoEdit memo;
    QTest::keyClicks(&memo, QStringLiteral("a note longer than any limit"));
    EXPECT_EQ(Stored(memo), QStringLiteral("a note longer than any limit"));
    // Tab moves the focus instead of inserting a tab character.
    EXPECT_TRUE(memo.tabChangesFocus());
}

} // namespace
