/*
 * Yes/no dialog. The constructor lays out the header, text box, rule and two buttons, and FormShow
 * shows QuestionText. The Ok handler sets DialogResult to 1 before calling close(), while Cancel
 * goes through CloseWithoutResult. FormCloseQuery never refuses, so the close box always closes
 * the window.
 */
#include "core/ui/TarvolimiaQuestionCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

TTarvolimiaQuestionForm::TTarvolimiaQuestionForm() : ConventionDialog(394, 230, QStringLiteral("Decyzja"))
{
    // This overload takes the four component names one by one instead of a prefix, because these
    // names (IconImage, HelpLabel) do not follow the prefix pattern.
    const Header header = AddHeader(
        QStringLiteral("Question"),
        {QStringLiteral("TarvolimiaQuestionIconImage"), QStringLiteral("TarvolimiaQuestionBevel1"),
         QStringLiteral("TarvolimiaQuestionHelpLabel"), QStringLiteral("TarvolimiaQuestionBevel2")},
        QStringLiteral(
            "Okienko pojawia się zawsze, kiedy należy dokonać wyboru lub potwierdzić czynność do wykonania."));
    TarvolimiaQuestionIconImage = header.picture;
    TarvolimiaQuestionBevel1 = header.sideRule;
    TarvolimiaQuestionHelpLabel = header.help;
    TarvolimiaQuestionBevel2 = header.underRule;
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
    BeginFormShow();
    TarvolimiaQuestionInfoText->setPlainText(QuestionText);
    // Unlike NoticeForm, the help label rather than the text box is passed to EndFormShow.
    EndFormShow(TarvolimiaQuestionHelpLabel);
}

bool TTarvolimiaQuestionForm::FormCloseQuery()
{
    return true;
}

void TTarvolimiaQuestionForm::SetButtons()
{
    TarvolimiaQuestionOk->SetEnabled(true);
    TarvolimiaQuestionCancel->SetEnabled(true);
}

void TTarvolimiaQuestionForm::TarvolimiaQuestionOkImageClick()
{
    // Set before close(), because ExecModal reads DialogResult once exec returns.
    DialogResult = 1;
    close();
}

void TTarvolimiaQuestionForm::TarvolimiaQuestionCancelImageClick()
{
    CloseWithoutResult();
}
