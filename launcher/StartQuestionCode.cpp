/*
 * A two-button question offering to install a downloaded free update. Instaluj sets DialogResult
 * to 1 and Rezygnuj sets it to 0, and both then close the dialog. FormCloseQuery always allows
 * closing, so closing from the title bar leaves DialogResult as ConventionDialog set it. The
 * launcher's AskToInstallUpdate treats only 1 as consent.
 */
#include "launcher/StartQuestionCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "launcher/StartTypeCode.h"
#include "platform/ui/ReadOnlyMemo.h"

TStartQuestionForm::TStartQuestionForm() : ConventionDialog(394, 126, QStringLiteral("Aktualizacja programu"))
{
    StartQuestionInfoText = AddMemo(this, QStringLiteral("StartQuestionInfoText"), QRect(8, 8, 378, 73));
    StartQuestionBevel9 = AddBevel(this, QStringLiteral("StartQuestionBevel9"), QRect(8, 87, 378, 2));
    StartQuestionOk = new ImageButton(this, QStringLiteral("StartQuestionOk"), QStringLiteral("Ok"),
                                      QStringLiteral("Instaluj"), QPoint(208, 95), QPoint(238, 103));
    StartQuestionCancel = new ImageButton(this, QStringLiteral("StartQuestionCancel"), QStringLiteral("Cancel"),
                                          QStringLiteral("Rezygnuj"), QPoint(294, 95), QPoint(324, 103));
    SetFixedColours(kStartBackColor, kStartTextColor, kStartEditColor, false);
    connect(StartQuestionOk, &ImageButton::Clicked, this, &TStartQuestionForm::StartQuestionOkImageClick);
    connect(StartQuestionCancel, &ImageButton::Clicked, this, &TStartQuestionForm::StartQuestionCancelImageClick);
}

void TStartQuestionForm::FormShow()
{
    BeginFormShow();
    StartQuestionInfoText->setPlainText(
        QStringLiteral("Znaleziono oraz pobrano bezpłatną aktualizację programu. Czy chcesz ją zainstalować ?"));
    EndFormShow(nullptr);
}

bool TStartQuestionForm::FormCloseQuery()
{
    // Closing is never blocked, so the user can always leave without choosing.
    return true;
}

void TStartQuestionForm::SetButtons()
{
    // Both answers are offered at once, and neither depends on any state.
    StartQuestionOk->SetEnabled(true);
    StartQuestionCancel->SetEnabled(true);
}

void TStartQuestionForm::StartQuestionOkImageClick()
{
    // A result of 1 is the only one the caller reads as consent to install.
    DialogResult = 1;
    close();
}

void TStartQuestionForm::StartQuestionCancelImageClick()
{
    // Declining gives 0, so the launcher goes on without installing.
    DialogResult = 0;
    close();
}
