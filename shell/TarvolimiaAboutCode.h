#pragma once

// The about dialog: the program's name, its version with the build date, and its authors. It changes nothing;
// DialogResult is always 0.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QLabel;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaAboutForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaAboutForm();

    Platform::ReadOnlyMemo *TarvolimiaAboutHelpText;
    QLabel *TarvolimiaAboutNameLabel;
    Platform::ReadOnlyMemo *TarvolimiaAboutNameEdit;
    QLabel *TarvolimiaAboutVersionLabel;
    Platform::ReadOnlyMemo *TarvolimiaAboutVersionEdit;
    QLabel *TarvolimiaAboutAuthorLabel;
    Platform::ReadOnlyMemo *TarvolimiaAboutAuthorEdit;
    ImageButton *TarvolimiaAboutClose;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void TarvolimiaAboutCloseImageClick();
};
