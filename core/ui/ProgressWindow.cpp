#include "core/ui/ProgressWindow.h"

#include "core/ui/TarvolimiaProgressCode.h"
#include "core/ui/WindowOpening.h"

#include <QCoreApplication>
#include <QGuiApplication>

ProgressWindow::ProgressWindow(QWidget *opener, const QString &messageText)
    : opener_(opener ? opener->window() : nullptr), form_(std::make_unique<TTarvolimiaProgressForm>())
{
    if (opener_)
        SetWindowAlpha(opener_, OpenerAlpha(opener_));
    form_->MessageText = messageText;
    // Shown without a modal loop, yet blocking input to every other window: the opener processes events while it
    // works, and a window closed meanwhile would leave the program running with nothing on screen.
    form_->setWindowModality(Qt::ApplicationModal);
    form_->show();
    QCoreApplication::processEvents();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ProgressWindow::~ProgressWindow()
{
    QGuiApplication::restoreOverrideCursor();
    form_->AllowClose = true;
    form_->hide();
    form_.reset();
    if (opener_)
        SetWindowAlpha(opener_, 255);
}
