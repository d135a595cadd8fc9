/*
 * A notice dialog with a single Zamknij button and fixed launcher colours. The default constructor
 * delegates with the paid-update text. The text is stored and put into the memo on each FormShow.
 * Closing, the title bar included, is allowed only while Zamknij is enabled, which SetButtons
 * ensures. Its click sets DialogResult to 0.
 */
#include "launcher/StartMessageCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "launcher/StartTypeCode.h"
#include "platform/ui/ReadOnlyMemo.h"

TStartMessageForm::TStartMessageForm() : TStartMessageForm(PaidUpdateText()) {}

TStartMessageForm::TStartMessageForm(const QString &messageText)
    : ConventionDialog(394, 126, QStringLiteral("Informacja")), messageText_(messageText)
{
    StartMessageInfoText = AddMemo(this, QStringLiteral("StartMessageInfoText"), QRect(8, 8, 378, 73));
    StartMessageBevel9 = AddBevel(this, QStringLiteral("StartMessageBevel9"), QRect(8, 87, 378, 2));
    StartMessageClose = new ImageButton(this, QStringLiteral("StartMessageClose"), QStringLiteral("Cancel"),
                                        QStringLiteral("Zamknij"), QPoint(306, 95), QPoint(336, 104));
    // The dialog uses the launcher's own colours, not the program's colour settings.
    SetFixedColours(kStartBackColor, kStartTextColor, kStartEditColor, false);
    connect(StartMessageClose, &ImageButton::Clicked, this, &TStartMessageForm::StartMessageCloseImageClick);
}

void TStartMessageForm::FormShow()
{
    BeginFormShow();
    StartMessageInfoText->setPlainText(messageText_);
    EndFormShow(StartMessageInfoText);
}

QString TStartMessageForm::PaidUpdateText()
{
    return QStringLiteral(
        "Znaleziono płatną aktualizację programu. W celu zakupu proszę o kontakt z działem handlowym firmy ZUMT.");
}

bool TStartMessageForm::FormCloseQuery()
{
    // A close request, from the title bar too, follows the button's enabled state.
    return StartMessageClose->IsEnabled();
}

void TStartMessageForm::SetButtons()
{
    StartMessageClose->SetEnabled(true);
}

void TStartMessageForm::StartMessageCloseImageClick()
{
    // The notice has no choice to report, so its result is 0.
    DialogResult = 0;
    close();
}
