/*
 * A parentless, fixed-size, centred dialog base that gives derived forms one life cycle.
 * BeginFormShow sets colours and the header help text. EndFormShow resets label fonts, refreshes
 * the buttons, sets focus and starts the optional start timer. DialogResult is cleared at show
 * time, on every button refresh and on closing without a result; only a successful CloseAfterSave
 * sets it to 1. Program-driven show and hide events run FormShow and FormHide. Every close passes
 * FormCloseQuery, and Esc, Enter and Return are swallowed.
 */
#include "core/ui/ConventionDialog.h"

#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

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
    // The title bar has only the close button, and the user cannot change the size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    setFont(TahomaFont(kFormFontPixels));
    setFixedSize(clientWidth, clientHeight);
    // The dialog is centred on the primary screen's available area; with no primary screen, its
    // position is left unchanged.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(clientWidth / 2, clientHeight / 2));
}

// On a refusal the buttons are refreshed and DialogResult is cleared; on success nothing else
// changes.
bool ConventionDialog::CheckRight(int code)
{
    ResetLabelFonts();
    if (RequireRight(this, code))
        return true;
    UpdateButtons();
    return false;
}

// The leading :: is needed: unqualified, the name would find this member and call itself.
void ConventionDialog::ResetLabelFonts()
{
    ::ResetLabelFonts(this);
}

void ConventionDialog::UpdateButtons()
{
    // Only CloseAfterSave's success branch sets DialogResult to 1, and it closes without a
    // refresh.
    DialogResult = 0;
    SetButtons();
}

ConventionDialog::Header ConventionDialog::AddHeader(const QString &picture, const QString &prefix,
                                                     const QString &helpText)
{
    return AddHeader(picture,
                     {prefix + QStringLiteral("Image1"), prefix + QStringLiteral("Bevel1"),
                      prefix + QStringLiteral("HelpText"), prefix + QStringLiteral("Bevel2")},
                     helpText);
}

ConventionDialog::Header ConventionDialog::AddHeader(const QString &picture, const HeaderNames &names,
                                                     const QString &helpText)
{
    // The geometry follows the width fixed in the constructor. With width 400, the memo runs from
    // x 70 to 392 (322 wide) and the lower rule from 8 to 392.
    const int clientWidth = width();
    Header header;
    header.picture = AddPicture(this, names.picture, picture, QRect(8, 8, 48, 48));
    header.sideRule = AddBevel(this, names.sideRule, QRect(61, 8, 3, 50));
    header.help = AddMemo(this, names.help, QRect(70, 8, clientWidth - 78, 50));
    header.underRule = AddBevel(this, names.underRule, QRect(8, 64, clientWidth - 16, 2));
    // Only the last header's memo is remembered. Its text is set at BeginFormShow, not here.
    helpBox_ = header.help;
    helpText_ = helpText;
    return header;
}

void ConventionDialog::SetFixedColours(qint32 backColor, qint32 textColor, qint32 editColor, bool fontBold)
{
    // These take effect at the next BeginFormShow. Until then the settings colours are used.
    fixedColours_ = true;
    backColor_ = backColor;
    textColor_ = textColor;
    editColor_ = editColor;
    fontBold_ = fontBold;
}

void ConventionDialog::BeginFormShow()
{
    DialogResult = 0;
    if (fixedColours_)
        ApplyWindowColours(this, backColor_, textColor_, editColor_, fontBold_);
    else
        ApplySettingsColours(this);
    if (helpBox_)
        helpBox_->setPlainText(helpText_);
}

void ConventionDialog::EndFormShow(QWidget *focusWidget)
{
    ResetLabelFonts();
    UpdateButtons();
    if (focusWidget)
        focusWidget->setFocus();
    // The timer fires only after control returns to the event loop, so StartTimerWork runs after
    // the show work has finished.
    if (startTimer_)
        startTimer_->start();
}

void ConventionDialog::CloseWithoutResult()
{
    // close() goes through closeEvent, so FormCloseQuery can still keep the dialog open.
    DialogResult = 0;
    close();
}

void ConventionDialog::Refuse(const QString &message)
{
    ShowInformation(this, message);
    ResetLabelFonts();
    UpdateButtons();
}

void ConventionDialog::CloseAfterSave(bool saved)
{
    if (saved) {
        DialogResult = 1;
        close();
        return;
    }
    // After a failed save the dialog stays open, and the refresh clears DialogResult.
    ShowCriticalError(this);
    ResetLabelFonts();
    UpdateButtons();
}

StartTimer *ConventionDialog::AddStartTimer(const QString &name)
{
    // The connection to QTimer::timeout requires StartTimer to be a QTimer. EndFormShow starts
    // only the latest timer added.
    startTimer_ = new StartTimer(this, name);
    connect(startTimer_, &QTimer::timeout, this, &ConventionDialog::StartTimerTimer);
    return startTimer_;
}

void ConventionDialog::StartTimerTimer()
{
    // The timer is stopped first, so the work runs once per start even if the timer repeats.
    startTimer_->stop();
    StartTimerWork();
    ResetLabelFonts();
    UpdateButtons();
}

void ConventionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show and hide events come from the window system, for example on restoring from
    // minimised. Only show() and hide() called by the program reach FormShow and FormHide.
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
        // An ignored close event keeps the dialog open, and close() then returns false.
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
