#pragma once

// Shows the progress dialog for the lifetime of this object, while the opener works on the same thread:
//
//   {
//       ProgressWindow progress(this, "Trwa zapisywanie słowników...");
//       ... slow work; WaitMilliseconds keeps the dialog painted ...
//   } // the dialog is gone and the opener is back
//
// On creation the opener dims itself (128 for the main window, 0 for any other), the dialog is shown without a
// modal loop but blocking input to the other windows, painted once, and the cursor turns to the hourglass. On
// destruction the cursor is restored, the dialog is allowed to close, hidden and freed, and the opener returns to 255.

#include "core/ui/WindowOpening.h"

#include <QString>
#include <QWidget>

#include <memory>

class TTarvolimiaProgressForm;

class ProgressWindow
{
public:
    ProgressWindow(QWidget *opener, const QString &messageText);
    ~ProgressWindow();

    ProgressWindow(const ProgressWindow &) = delete;
    ProgressWindow &operator=(const ProgressWindow &) = delete;

    TTarvolimiaProgressForm &Form() { return *form_; }

private:
    DimmedOpener dimmed_; // made before the dialog is shown, gone after it is freed
    std::unique_ptr<TTarvolimiaProgressForm> form_;
};
