#include "cards/TarvolimiaCardEditMemoCode.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

namespace
{

constexpr int kTextLength = 1024;

} // namespace

TTarvolimiaCardEditMemoForm::TTarvolimiaCardEditMemoForm()
    : CardFieldDialog({QStringLiteral("TarvolimiaCardEditMemo"), 594, 254, CardFieldEditCaption(),
                       QStringLiteral("Card"), CardFieldEditHelpText(), true, QPoint(395, 223), QPoint(494, 223)})
{
    TarvolimiaCardEditMemoLabel1 = AddCaption(this, Name("Label1"), QStringLiteral("Tekst"), QPoint(8, 75));
    TarvolimiaCardEditMemoEdit = new Platform::MemoEdit(this);
    TarvolimiaCardEditMemoEdit->setObjectName(Name("Edit"));
    TarvolimiaCardEditMemoEdit->setGeometry(70, 72, 516, 137);
    TarvolimiaCardEditMemoEdit->setMaxLength(kTextLength);
    setTabOrder(HelpText, TarvolimiaCardEditMemoEdit);
    connect(Ok, &ImageButton::Clicked, this, &TTarvolimiaCardEditMemoForm::TarvolimiaCardEditMemoOkImageClick);
}

void TTarvolimiaCardEditMemoForm::FormShow()
{
    BeginFormShow();
    // The memo limits only what the user types, so a longer stored text is shown whole.
    TarvolimiaCardEditMemoEdit->setPlainText(FieldText);
    TarvolimiaCardEditMemoEdit->setEnabled(true);
    EndFormShow(TarvolimiaCardEditMemoEdit);
}

void TTarvolimiaCardEditMemoForm::TarvolimiaCardEditMemoOkImageClick()
{
    // A pasted TAB would split the field once it is stored inside a TAB-separated value; line breaks stay.
    FieldText = StoredFieldText(TarvolimiaCardEditMemoEdit->StoredText());
    DialogResult = 1;
    close();
}
