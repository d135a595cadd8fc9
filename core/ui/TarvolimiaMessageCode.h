#pragma once

// The information dialog: shows MessageText; DialogResult 0.

#include "core/ui/NoticeForm.h"

class TTarvolimiaMessageForm : public NoticeForm
{
    Q_OBJECT

public:
    TTarvolimiaMessageForm();

    QString MessageText;

protected:
    QString NoticeText() const override { return MessageText; }
};
