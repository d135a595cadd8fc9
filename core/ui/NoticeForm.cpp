/*
 * Common body of the information, warning and error dialogs. The constructor lays out the header,
 * a read-only text box, a rule and one close button, naming each with prefix. FormShow fills the
 * box from the subclass's NoticeText. Closing is allowed only while Close is enabled, which
 * SetButtons always makes true.
 */
#include "core/ui/NoticeForm.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

NoticeForm::NoticeForm(const QString &prefix, const QString &caption, const QString &picture, const QString &helpText)
    : ConventionDialog(394, 230, caption)
{
    const Header header = AddHeader(picture, prefix, helpText);
    Image1 = header.picture;
    Bevel1 = header.sideRule;
    HelpText = header.help;
    Bevel2 = header.underRule;
    InfoText = AddMemo(this, prefix + QStringLiteral("InfoText"), QRect(8, 72, 378, 113));
    Bevel9 = AddBevel(this, prefix + QStringLiteral("Bevel9"), QRect(8, 191, 378, 2));
    Close = new ImageButton(this, prefix + QStringLiteral("Close"), QStringLiteral("Cancel"), QStringLiteral("Zamknij"),
                            QPoint(306, 199), QPoint(336, 208));
    connect(Close, &ImageButton::Clicked, this, &NoticeForm::CloseImageClick);
}

void NoticeForm::FormShow()
{
    BeginFormShow();
    // NoticeText is read at each showing, so text set after construction is shown.
    InfoText->setPlainText(NoticeText());
    EndFormShow(InfoText);
}

bool NoticeForm::FormCloseQuery()
{
    return Close->IsEnabled();
}

void NoticeForm::SetButtons()
{
    Close->SetEnabled(true);
}

void NoticeForm::CloseImageClick()
{
    CloseWithoutResult();
}
