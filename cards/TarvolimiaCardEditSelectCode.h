#pragma once

// What to do with an item of a card list: the caller sets AllowAppend, AllowInsert and AllowDelete (non-zero
// enables the option) and reads DialogResult: 2 "Dodaj nowy element", 3 "Wstaw powyżej nowy element", 4 "Usuń
// aktualnie wybrany element", 0 "Rezygnuj" or the close box. Not the common choice dialog, which shares its caption.

#include "cards/CardFieldDialog.h"

#include <QtGlobal>

class TTarvolimiaCardEditSelectForm : public CardFieldDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditSelectForm();

    quint8 AllowAppend = 0;
    quint8 AllowInsert = 0;
    quint8 AllowDelete = 0;

    ImageButton *TarvolimiaCardEditSelectAdd;
    ImageButton *TarvolimiaCardEditSelectInsert;
    ImageButton *TarvolimiaCardEditSelectDelete;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void TarvolimiaCardEditSelectAddImageClick();
    void TarvolimiaCardEditSelectInsertImageClick();
    void TarvolimiaCardEditSelectDeleteImageClick();
    void Choose(int result);
};
