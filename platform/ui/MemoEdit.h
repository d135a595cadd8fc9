#pragma once

// The multi-line edit of notes: word-wrapped, TAB moves the focus, Enter starts a new line, and what the user
// types or pastes is cut to the maximum length, as a memo with a length limit does. Text set by the program is
// taken whole.

#include <QPlainTextEdit>

namespace Platform
{

class MemoEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MemoEdit(QWidget *parent = nullptr);

    // 0: no limit. Counted in UTF-16 units, a line break as two, as the note is stored with CR LF.
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }

    // The text as a note is stored: line breaks as CR LF, every other character as it stands (the plain text would
    // turn no-break spaces into spaces at every save).
    QString StoredNote() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    template <class Edit> void UserEdit(Edit edit);
    void NoteChange(int position, int charsRemoved, int charsAdded);
    int StoredLength() const;

    int maxLength_ = 0;
    bool userEdit_ = false;
    int changeStart_ = -1; // the text the last user edit inserted
    int changeEnd_ = -1;
};

} // namespace Platform
