#pragma once

// The read-only text box of help texts and messages: word-wrapped, always with a vertical scroll bar, no caret,
// no selection and no clipboard or context-menu commands. It takes focus and scrolls with the arrow and page keys.

#include <QPlainTextEdit>

namespace Platform
{

class ReadOnlyMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ReadOnlyMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Platform
