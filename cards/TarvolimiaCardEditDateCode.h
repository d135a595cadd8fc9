#pragma once

// The date of a card. The caller sets FieldDate, a null date for a card without a date; after DialogResult 1
// FieldDate holds the date picked, null when the user switched the date off. The date is picked from a calendar,
// never typed.

#include "cards/CardFieldDialog.h"

#include <QDate>

namespace Platform
{
class DatePickerEdit;
}

class TTarvolimiaCardEditDateForm : public CardFieldDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditDateForm();

    QDate FieldDate;

    QLabel *TarvolimiaCardEditDateLabel1;
    Platform::DatePickerEdit *TarvolimiaCardEditDateEdit;

protected:
    void FormShow() override;

private:
    void TarvolimiaCardEditDateEditChange();
    void TarvolimiaCardEditDateOkImageClick();
};
