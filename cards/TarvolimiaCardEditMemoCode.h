#pragma once

// The multi-line text of a card field. The caller sets FieldText; after DialogResult 1 FieldText holds the text
// confirmed, trimmed, its line breaks as CR LF and every TAB in it a space. Typing stops at 1024 characters; a
// longer text given is shown and returned whole.

#include "cards/CardFieldDialog.h"

namespace Platform
{
class MemoEdit;
}

class TTarvolimiaCardEditMemoForm : public CardFieldDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditMemoForm();

    QString FieldText;

    QLabel *TarvolimiaCardEditMemoLabel1;
    Platform::MemoEdit *TarvolimiaCardEditMemoEdit;

protected:
    void FormShow() override;

private:
    void TarvolimiaCardEditMemoOkImageClick();
};
