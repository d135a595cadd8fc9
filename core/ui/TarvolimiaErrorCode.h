#pragma once

// The critical-error dialog: the one fixed text for every failed read or write of a data file; DialogResult 0.

#include "core/ui/NoticeForm.h"

class TTarvolimiaErrorForm : public NoticeForm
{
    Q_OBJECT

public:
    TTarvolimiaErrorForm();

protected:
    QString NoticeText() const override;
};
