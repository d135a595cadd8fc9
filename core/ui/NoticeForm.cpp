#include "core/ui/NoticeForm.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

NoticeForm::NoticeForm(const QString &prefix, const QString &caption, const QString &picture, const QString &helpText)
    : ConventionDialog(394, 230, caption), helpText_(helpText)
{
    Image1 = AddPicture(this, prefix + QStringLiteral("Image1"), picture, QRect(8, 8, 48, 48));
    Bevel1 = AddBevel(this, prefix + QStringLiteral("Bevel1"), QRect(61, 8, 3, 50));
    HelpText = AddMemo(this, prefix + QStringLiteral("HelpText"), QRect(70, 8, 316, 50));
    Bevel2 = AddBevel(this, prefix + QStringLiteral("Bevel2"), QRect(8, 64, 378, 2));
    InfoText = AddMemo(this, prefix + QStringLiteral("InfoText"), QRect(8, 72, 378, 113));
    Bevel9 = AddBevel(this, prefix + QStringLiteral("Bevel9"), QRect(8, 191, 378, 2));
    Close = new ImageButton(this, prefix + QStringLiteral("Close"), QStringLiteral("Cancel"), QStringLiteral("Zamknij"),
                            QPoint(306, 199), QPoint(336, 208));
    connect(Close, &ImageButton::Clicked, this, &NoticeForm::CloseImageClick);
}

void NoticeForm::FormShow()
{
    DialogResult = 0;
    ApplySettingsColours(this);
    HelpText->setPlainText(helpText_);
    InfoText->setPlainText(NoticeText());
    ResetLabelFonts();
    UpdateButtons();
    InfoText->setFocus();
}

bool NoticeForm::FormCloseQuery()
{
    return Close->IsEnabled();
}

void NoticeForm::UpdateButtons()
{
    DialogResult = 0;
    Close->SetEnabled(true);
}

void NoticeForm::CloseImageClick()
{
    DialogResult = 0;
    close();
}
