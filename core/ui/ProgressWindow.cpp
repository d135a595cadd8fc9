#include "core/ui/ProgressWindow.h"

#include "core/ui/TarvolimiaProgressCode.h"

#include <QCoreApplication>
#include <QGuiApplication>

ProgressWindow::ProgressWindow(QWidget *opener, const QString &messageText)
    : dimmed_(opener), form_(std::make_unique<TTarvolimiaProgressForm>())
{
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
    // dimmed_ goes last and brings the opener back.
}
