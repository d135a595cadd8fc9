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
    const int length = StoredLength();
    if (maxLength_ == 0 || length <= maxLength_ || changeEnd_ < 0)
        return;
    // Only what this edit inserted is cut, from its end; a longer text the program set stays.
    const int end = qMin(changeEnd_, document()->characterCount() - 1);
    QTextCursor cursor(document());
    cursor.setPosition(changeStart_);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QString inserted = cursor.selectedText();
    int excess = length - maxLength_;
    int cut = 0;
    while (excess > 0 && cut < inserted.size()) {
        ++cut;
        excess -= inserted[inserted.size() - cut] == QChar::ParagraphSeparator ? 2 : 1;
    }
    cursor.setPosition(end - cut);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

QString MemoEdit::StoredNote() const
{
    QString note = document()->toRawText();
    note.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return note;
}

int MemoEdit::StoredLength() const
{
    // Characters plus one more for each line break, which is stored as CR LF.
    return document()->characterCount() - 1 + document()->blockCount() - 1;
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
