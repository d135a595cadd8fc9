/*
 * Edits one line of card text. FormShow puts FieldText into a line edit whose typing limit is
 * kTextLength. Ok stores the cleaned text back into FieldText, sets DialogResult 1 and closes, so
 * FieldText changes only on Ok.
 */
#include "cards/TarvolimiaCardEditLineCode.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLineEdit>

namespace
{

// Typing limit of 256 characters, used both when the edit is built and when FieldText is shown.
constexpr int kTextLength = 256;

} // namespace

TTarvolimiaCardEditLineForm::TTarvolimiaCardEditLineForm()
    : CardFieldDialog({QStringLiteral("TarvolimiaCardEditLine"), 594, 138, CardFieldEditCaption(),
                       QStringLiteral("Card"), CardFieldEditHelpText(), true, QPoint(395, 107), QPoint(494, 107)})
{
    TarvolimiaCardEditLineLabel1 = AddCaption(this, Name("Label1"), QStringLiteral("Tekst"), QPoint(8, 75));
    TarvolimiaCardEditLineEdit = AddLimitedEdit("Edit", QRect(70, 72, 516, 21), kTextLength);
    setTabOrder(HelpText, TarvolimiaCardEditLineEdit);
    connect(Ok, &ImageButton::Clicked, this, &TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineOkImageClick);
}

void TTarvolimiaCardEditLineForm::FormShow()
{
    BeginFormShow();
    ShowText(TarvolimiaCardEditLineEdit, FieldText, kTextLength);
    TarvolimiaCardEditLineEdit->setEnabled(true);
    // Focus starts in the text edit, the dialog's only input.
    EndFormShow(TarvolimiaCardEditLineEdit);
}

void TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineOkImageClick()
{
    // A TAB, CR or LF pasted in would split the field once it is stored inside a TAB-separated value.
    FieldText = StoredLineText(TarvolimiaCardEditLineEdit->text());
    DialogResult = 1;
    close();
}
