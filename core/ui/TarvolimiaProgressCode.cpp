/*
 * Progress dialog laid out like the notice dialogs, but with an indeterminate bar in place of
 * buttons. FormShow puts MessageText in the text box and focuses it. FormCloseQuery refuses every
 * close until AllowClose is set. FormHide zeroes the global DialogResult each time the dialog is
 * hidden.
 */
#include "core/ui/TarvolimiaProgressCode.h"

#include "core/ProgramState.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QProgressBar>

TTarvolimiaProgressForm::TTarvolimiaProgressForm() : ConventionDialog(394, 230, QStringLiteral("Postęp operacji"))
{
    // Picture name first, component prefix second, in the order NoticeForm passes them.
    const Header header = AddHeader(QStringLiteral("Progress"), QStringLiteral("TarvolimiaProgress"),
                                    QStringLiteral("Okienko pojawia się w sytuacji, kiedy program będzie przez chwilę "
                                                   "zajęty wykonywaniem określonych operacji."));
    TarvolimiaProgressImage1 = header.picture;
    TarvolimiaProgressBevel1 = header.sideRule;
    TarvolimiaProgressHelpText = header.help;
    TarvolimiaProgressBevel2 = header.underRule;
    TarvolimiaProgressInfoText = AddMemo(this, QStringLiteral("TarvolimiaProgressInfoText"), QRect(8, 72, 378, 113));
    TarvolimiaProgressBevel9 = AddBevel(this, QStringLiteral("TarvolimiaProgressBevel9"), QRect(8, 191, 378, 2));
    TarvolimiaProgressBar = new QProgressBar(this);
    TarvolimiaProgressBar->setObjectName(QStringLiteral("TarvolimiaProgressBar"));
    TarvolimiaProgressBar->setGeometry(8, 199, 378, 23);
    // An empty range makes the bar run continuously without a value.
    TarvolimiaProgressBar->setRange(0, 0);
    TarvolimiaProgressBar->setTextVisible(false);
}

void TTarvolimiaProgressForm::FormShow()
{
    BeginFormShow();
    TarvolimiaProgressInfoText->setPlainText(MessageText);
    TarvolimiaProgressInfoText->setFocus();
}

bool TTarvolimiaProgressForm::FormCloseQuery()
{
    // While false, the close box and any other close request are refused; the owner sets it just
    // before hiding the form.
    return AllowClose;
}

void TTarvolimiaProgressForm::FormHide()
{
    // This dialog never reports a choice, so any hide leaves DialogResult at 0.
    DialogResult = 0;
}
