#include "platform/ui/MemoEdit.h"

#include <QTextCursor>
#include <QTextDocument>

namespace Platform
{

MemoEdit::MemoEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(document(), &QTextDocument::contentsChange, this, &MemoEdit::NoteChange);
}

void MemoEdit::setMaxLength(int length)
{
    maxLength_ = qMax(0, length);
}

template <class Edit> void MemoEdit::UserEdit(Edit edit)
{
    userEdit_ = true;
    changeStart_ = -1;
    changeEnd_ = -1;
    edit();
    userEdit_ = false;
    // The document is cut once the edit is complete, never from inside its change signal.
    const int length = document()->characterCount() - 1;
    if (maxLength_ == 0 || length <= maxLength_ || changeEnd_ < 0)
        return;
    // Only what this edit inserted is cut; a longer text the program set stays.
    const int excess = length - maxLength_;
    const int end = qMin(changeEnd_, length);
    QTextCursor cursor(document());
    cursor.setPosition(qMax(changeStart_, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void MemoEdit::keyPressEvent(QKeyEvent *event)
{
    UserEdit([&] { QPlainTextEdit::keyPressEvent(event); });
}

void MemoEdit::inputMethodEvent(QInputMethodEvent *event)
{
    UserEdit([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void MemoEdit::insertFromMimeData(const QMimeData *source)
{
    UserEdit([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void MemoEdit::NoteChange(int position, int, int charsAdded)
{
    if (!userEdit_)
        return;
    if (changeStart_ < 0 || position < changeStart_)
        changeStart_ = position;
    changeEnd_ = qMax(changeEnd_, position + charsAdded);
}

} // namespace Platform
