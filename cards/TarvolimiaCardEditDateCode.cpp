/*
 * Edits a card's date with a date picker. FormShow loads FieldDate into the picker and enables it.
 * A DateChanged that ChangedByUser() accepts refreshes the buttons. Ok copies the picker's date
 * back into FieldDate, sets DialogResult to 1 and closes. FieldDate is the only value shared with
 * the caller, so it must be set before the dialog is shown.
 */
#include "cards/TarvolimiaCardEditDateCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/DatePickerEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

TTarvolimiaCardEditDateForm::TTarvolimiaCardEditDateForm()
    : CardFieldDialog({QStringLiteral("TarvolimiaCardEditDate"), 394, 138, CardFieldEditCaption(),
                       QStringLiteral("Card"), CardFieldEditHelpText(), true, QPoint(195, 107), QPoint(294, 107)})
{
    TarvolimiaCardEditDateLabel1 = AddCaption(this, Name("Label1"), QStringLiteral("Data"), QPoint(8, 75));
    TarvolimiaCardEditDateEdit = new Platform::DatePickerEdit(this);
    TarvolimiaCardEditDateEdit->setObjectName(Name("Edit"));
    TarvolimiaCardEditDateEdit->setGeometry(70, 72, 316, 21);
    setTabOrder(HelpText, TarvolimiaCardEditDateEdit);
    connect(TarvolimiaCardEditDateEdit, &Platform::DatePickerEdit::DateChanged, this,
            &TTarvolimiaCardEditDateForm::TarvolimiaCardEditDateEditChange);
    connect(Ok, &ImageButton::Clicked, this, &TTarvolimiaCardEditDateForm::TarvolimiaCardEditDateOkImageClick);
}

void TTarvolimiaCardEditDateForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        TarvolimiaCardEditDateEdit->SetDate(FieldDate);
        TarvolimiaCardEditDateEdit->setEnabled(true);
    }
    EndFormShow(TarvolimiaCardEditDateEdit);
}

void TTarvolimiaCardEditDateForm::TarvolimiaCardEditDateEditChange()
{
    if (ChangedByUser())
        UpdateButtons();
}

void TTarvolimiaCardEditDateForm::TarvolimiaCardEditDateOkImageClick()
{
    // Only this handler writes FieldDate, so closing the dialog any other way leaves the caller's
    // date as it was.
    FieldDate = TarvolimiaCardEditDateEdit->Date();
    DialogResult = 1;
    close();
}
