#include "core/ui/ConventionDialog.h"

#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace
{

// 8 points at 96 dots per inch.
constexpr int kFormFontPixels = 11;

} // namespace

ConventionDialog::ConventionDialog(int clientWidth, int clientHeight, const QString &caption) : QDialog(nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    setFont(TahomaFont(kFormFontPixels));
    setFixedSize(clientWidth, clientHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(clientWidth / 2, clientHeight / 2));
}

void ConventionDialog::ResetLabelFonts()
{
    ::ResetLabelFonts(this);
}

void ConventionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ConventionDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void ConventionDialog::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ConventionDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc, bypassing FormCloseQuery, and press a default button on Enter.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
