#pragma once

// One career path of a card: the path and the name of the post on it. The caller sets CareerPath and
// PositionName; after DialogResult 1 both hold the texts confirmed, trimmed, every TAB, CR and LF in them a space.
// Typing stops at 256 characters in each; a longer text given is shown and returned whole.

#include "cards/CardFieldDialog.h"

class TTarvolimiaCardEditPathForm : public CardFieldDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditPathForm();

    QString CareerPath;
    QString PositionName;

    QLabel *TarvolimiaCardEditPathLabel1;
    QLineEdit *TarvolimiaCardEditPathEdit1;
    QLabel *TarvolimiaCardEditPathLabel2;
    QLineEdit *TarvolimiaCardEditPathEdit2;

protected:
    void FormShow() override;

private:
    void TarvolimiaCardEditPathOkImageClick();
};
