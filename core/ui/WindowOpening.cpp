#include "core/ui/WindowOpening.h"

#include "core/ProgramState.h"

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace
{

constexpr char kMainWindowProperty[] = "zavoMainWindow";

} // namespace

void MarkAsMainWindow(QWidget *window)
{
    window->setProperty(kMainWindowProperty, true);
}

bool IsMainWindow(const QWidget *window)
{
    return window && window->window()->property(kMainWindowProperty).toBool();
}

void SetWindowAlpha(QWidget *window, int alpha)
{
    // Qt keeps the opacity as a byte; the half step keeps 128 from being truncated to 127.
    window->setWindowOpacity((qBound(0, alpha, 255) + 0.5) / 255.0);
}

int WindowAlpha(const QWidget *window)
{
    return qRound(window->windowOpacity() * 255.0);
}

int OpenerAlpha(const QWidget *opener)
{
    return IsMainWindow(opener) ? 128 : 0;
}

int ExecModal(QWidget *opener, QDialog &form)
{
    QPointer<QWidget> dimmed = opener ? opener->window() : nullptr;
    if (dimmed)
        SetWindowAlpha(dimmed, OpenerAlpha(dimmed));
    form.exec();
    if (dimmed)
        SetWindowAlpha(dimmed, 255);
    return DialogResult;
}
