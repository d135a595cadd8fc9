#include "core/ui/TarvolimiaQuestionCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

TTarvolimiaQuestionForm::TTarvolimiaQuestionForm() : ConventionDialog(394, 230, QStringLiteral("Decyzja"))
{
    TarvolimiaQuestionIconImage = AddPicture(this, QStringLiteral("TarvolimiaQuestionIconImage"),
                                             QStringLiteral("Question"), QRect(8, 8, 48, 48));
    TarvolimiaQuestionBevel1 = AddBevel(this, QStringLiteral("TarvolimiaQuestionBevel1"), QRect(61, 8, 3, 50));
    TarvolimiaQuestionHelpLabel = AddMemo(this, QStringLiteral("TarvolimiaQuestionHelpLabel"), QRect(70, 8, 316, 50));
    TarvolimiaQuestionBevel2 = AddBevel(this, QStringLiteral("TarvolimiaQuestionBevel2"), QRect(8, 64, 378, 2));
    TarvolimiaQuestionInfoText = AddMemo(this, QStringLiteral("TarvolimiaQuestionInfoText"), QRect(8, 72, 378, 113));
    TarvolimiaQuestionBevel9 = AddBevel(this, QStringLiteral("TarvolimiaQuestionBevel9"), QRect(8, 191, 378, 2));
    TarvolimiaQuestionOk = new ImageButton(this, QStringLiteral("TarvolimiaQuestionOk"), QStringLiteral("Ok"),
                                           QStringLiteral("Zatwierdź"), QPoint(192, 199), QPoint(222, 207));
    TarvolimiaQuestionCancel =
        new ImageButton(this, QStringLiteral("TarvolimiaQuestionCancel"), QStringLiteral("Cancel"),
                        QStringLiteral("Rezygnuj"), QPoint(294, 198), QPoint(324, 206));
    connect(TarvolimiaQuestionOk, &ImageButton::Clicked, this,
            &TTarvolimiaQuestionForm::TarvolimiaQuestionOkImageClick);
    connect(TarvolimiaQuestionCancel, &ImageButton::Clicked, this,
            &TTarvolimiaQuestionForm::TarvolimiaQuestionCancelImageClick);
}

void TTarvolimiaQuestionForm::FormShow()
{
    DialogResult = 0;
    ApplySettingsColours(this);
    TarvolimiaQuestionHelpLabel->setPlainText(QStringLiteral(
        "Okienko pojawia się zawsze, kiedy należy dokonać wyboru lub potwierdzić czynność do wykonania."));
    TarvolimiaQuestionInfoText->setPlainText(QuestionText);
    ResetLabelFonts();
    UpdateButtons();
    TarvolimiaQuestionHelpLabel->setFocus();
}

bool TTarvolimiaQuestionForm::FormCloseQuery()
{
    return true;
}

void TTarvolimiaQuestionForm::UpdateButtons()
{
    DialogResult = 0;
    TarvolimiaQuestionOk->SetEnabled(true);
    TarvolimiaQuestionCancel->SetEnabled(true);
}

void TTarvolimiaQuestionForm::TarvolimiaQuestionOkImageClick()
{
    DialogResult = 1;
    close();
}

void TTarvolimiaQuestionForm::TarvolimiaQuestionCancelImageClick()
{
    DialogResult = 0;
    close();
}
