/*
 * Asks what to do with a card-list item and reports the answer only through DialogResult: Add
 * gives 2, Insert 3, Delete 4. SetButtons enables each button from its Allow flag, so the caller
 * must set AllowAppend, AllowInsert and AllowDelete before the dialog is shown. The close button
 * is always enabled. The dialog holds no field values, and FormCloseQuery always lets it close.
 */
#include "cards/TarvolimiaCardEditSelectCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "platform/ui/ReadOnlyMemo.h"

TTarvolimiaCardEditSelectForm::TTarvolimiaCardEditSelectForm()
    : CardFieldDialog({QStringLiteral("TarvolimiaCardEditSelect"), 394, 200, QStringLiteral("Wybór"),
                       QStringLiteral("Choice"),
                       QStringLiteral("Okienko pojawia się zawsze wtedy, kiedy należy dokonać wyboru dotyczącego pola "
                                      "karty opisu stanowiska pracy."),
                       false, QPoint(), QPoint(294, 170)})
{
    TarvolimiaCardEditSelectAdd = new ImageButton(this, Name("Add"), QStringLiteral("Add"),
                                                  QStringLiteral("Dodaj nowy element"), QPoint(8, 72), QPoint(38, 80));
    TarvolimiaCardEditSelectInsert =
        new ImageButton(this, Name("Insert"), QStringLiteral("Insert"), QStringLiteral("Wstaw powyżej nowy element"),
                        QPoint(8, 102), QPoint(38, 110));
    TarvolimiaCardEditSelectDelete =
        new ImageButton(this, Name("Delete"), QStringLiteral("Delete"),
                        QStringLiteral("Usuń aktualnie wybrany element"), QPoint(8, 132), QPoint(38, 140));
    connect(TarvolimiaCardEditSelectAdd, &ImageButton::Clicked, this,
            &TTarvolimiaCardEditSelectForm::TarvolimiaCardEditSelectAddImageClick);
    connect(TarvolimiaCardEditSelectInsert, &ImageButton::Clicked, this,
            &TTarvolimiaCardEditSelectForm::TarvolimiaCardEditSelectInsertImageClick);
    connect(TarvolimiaCardEditSelectDelete, &ImageButton::Clicked, this,
            &TTarvolimiaCardEditSelectForm::TarvolimiaCardEditSelectDeleteImageClick);
}

void TTarvolimiaCardEditSelectForm::FormShow()
{
    BeginFormShow();
    // Focus goes to the help text, as there is no edit to start on.
    EndFormShow(HelpText);
}

bool TTarvolimiaCardEditSelectForm::FormCloseQuery()
{
    return true;
}

void TTarvolimiaCardEditSelectForm::SetButtons()
{
    // Any non-zero flag enables its button; 0, the default, leaves it disabled.
    TarvolimiaCardEditSelectAdd->SetEnabled(AllowAppend != 0);
    TarvolimiaCardEditSelectInsert->SetEnabled(AllowInsert != 0);
    TarvolimiaCardEditSelectDelete->SetEnabled(AllowDelete != 0);
    Close->SetEnabled(true);
}

void TTarvolimiaCardEditSelectForm::TarvolimiaCardEditSelectAddImageClick()
{
    Choose(2);
}

void TTarvolimiaCardEditSelectForm::TarvolimiaCardEditSelectInsertImageClick()
{
    Choose(3);
}

void TTarvolimiaCardEditSelectForm::TarvolimiaCardEditSelectDeleteImageClick()
{
    Choose(4);
}

// The shared exit of the three buttons: the code is stored before close() so it is in place when
// the caller reads DialogResult.
void TTarvolimiaCardEditSelectForm::Choose(int result)
{
    DialogResult = result;
    close();
}
