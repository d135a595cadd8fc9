#pragma once

// Opening a window the way every window of the program does: the opener dims itself (the main window to alpha
// 128, any other window to 0, so only the new window is seen), the window runs modally, and the opener comes back
// at 255. The opener creates the window without a parent, sets its input fields, and reads DialogResult and the
// output fields after ExecModal returns:
//
//   TTarvolimiaQuestionForm form;
//   form.QuestionText = "...";
//   if (ExecModal(this, form) == 1) ...

#include <QPointer>
#include <QWidget>

class QDialog;

// Marks the program's main window; windows opened from it dim it to 128 instead of 0.
void MarkAsMainWindow(QWidget *window);
bool IsMainWindow(const QWidget *window);

// 0 (transparent) to 255 (opaque).
void SetWindowAlpha(QWidget *window, int alpha);
int WindowAlpha(const QWidget *window);

// The alpha an opener takes while a window it opened is shown: 128 for the main window, 0 for any other.
int OpenerAlpha(const QWidget *opener);

// Dims opener's window (when there is one) to its OpenerAlpha for this object's lifetime, then brings it back to 255
// unless it is gone by then. Every window the program opens over another is shown inside one.
class DimmedOpener
{
public:
    explicit DimmedOpener(QWidget *opener);
    ~DimmedOpener();

    DimmedOpener(const DimmedOpener &) = delete;
    DimmedOpener &operator=(const DimmedOpener &) = delete;

private:
    QPointer<QWidget> dimmed_;
};

// Dims opener's window (when there is one), runs form modally, restores the opener to 255 and returns
// DialogResult as the form left it.
int ExecModal(QWidget *opener, QDialog &form);
