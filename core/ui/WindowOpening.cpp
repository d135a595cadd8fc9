/*
 * Helpers for opening a window. A dynamic property marks the main window, and alpha values map to
 * window opacity. DimmedOpener dims the opener's top-level window for its own lifetime. ExecModal
 * runs a dialog inside a DimmedOpener and returns the global DialogResult.
 */
#include "core/ui/WindowOpening.h"

#include "core/ProgramState.h"

#include <QDialog>
#include <QVariant>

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
    // The top-level window is checked, so any widget inside the main window counts; null gives
    // false.
    return window && window->window()->property(kMainWindowProperty).toBool();
}

void SetWindowAlpha(QWidget *window, int alpha)
{
    // Qt keeps the opacity as a byte; the half step keeps 128 from being truncated to 127.
    window->setWindowOpacity((qBound(0, alpha, 255) + 0.5) / 255.0);
}

int WindowAlpha(const QWidget *window)
{
    // Inverse of SetWindowAlpha, up to rounding.
    return qRound(window->windowOpacity() * 255.0);
}

int OpenerAlpha(const QWidget *opener)
{
    return IsMainWindow(opener) ? 128 : 0;
}

// The top-level window is kept in a QPointer, so the destructor skips a window already destroyed.
DimmedOpener::DimmedOpener(QWidget *opener) : dimmed_(opener ? opener->window() : nullptr)
{
    if (dimmed_)
        SetWindowAlpha(dimmed_, OpenerAlpha(dimmed_));
}

DimmedOpener::~DimmedOpener()
{
    if (dimmed_)
        SetWindowAlpha(dimmed_, 255);
}

int ExecModal(QWidget *opener, QDialog &form)
{
    {
        // The inner scope restores the opener to 255 before DialogResult is read and returned.
        const DimmedOpener dimmed(opener);
        form.exec();
    }
    return DialogResult;
}
