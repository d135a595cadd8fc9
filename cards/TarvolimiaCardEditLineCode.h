#pragma once

// The one-line text of a card field. The caller sets FieldText; after DialogResult 1 FieldText holds the text
// confirmed, trimmed, every TAB, CR and LF in it a space. Typing stops at 256 characters; a longer text given is
// shown and returned whole.

#include "cards/CardFieldDialog.h"

class TTarvolimiaCardEditLineForm : public CardFieldDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditLineForm();

    QString FieldText;

    QLabel *TarvolimiaCardEditLineLabel1;
    QLineEdit *TarvolimiaCardEditLineEdit;

protected:
    void FormShow() override;

private:
    void TarvolimiaCardEditLineOkImageClick();
};
