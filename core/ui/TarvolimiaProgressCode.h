#pragma once

// The progress dialog: MessageText over a bar that moves by itself. Shown without a modal loop while the opener
// works (see ProgressWindow); the user cannot close it, only the opener, after setting AllowClose.

#include "core/ui/ConventionDialog.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaProgressForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaProgressForm();

    QString MessageText;
    bool AllowClose = false;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormHide() override;

private:
    QLabel *TarvolimiaProgressImage1;
    QFrame *TarvolimiaProgressBevel1;
    QFrame *TarvolimiaProgressBevel2;
    QFrame *TarvolimiaProgressBevel9;
    Platform::ReadOnlyMemo *TarvolimiaProgressHelpText;
    Platform::ReadOnlyMemo *TarvolimiaProgressInfoText;
    QProgressBar *TarvolimiaProgressBar;
};
