#pragma once

// The warning dialog: shows MessageText; DialogResult 0.

#include "core/ui/NoticeForm.h"

class TTarvolimiaWarningForm : public NoticeForm
{
    Q_OBJECT

public:
    TTarvolimiaWarningForm();

    QString MessageText;

protected:
    QString NoticeText() const override { return MessageText; }
};
