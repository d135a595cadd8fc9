#pragma once

// The choice dialog: one option of OptionsText (each option followed by a TAB) picked from a drop-down list.
// After "Zatwierdź": DialogResult 1 and SelectedIndex the 0-based option (-1 when the list is empty); after
// "Rezygnuj" or the close box: DialogResult 0 and SelectedIndex -1.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;

namespace Platform
{
class ChoiceCombo;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaSelectForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaSelectForm();

    QString OptionsText;
    int SelectedIndex = -1;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void TarvolimiaSelectOkImageClick();
    void TarvolimiaSelectCancelImageClick();

    QLabel *TarvolimiaSelectIconImage;
    QFrame *TarvolimiaSelectBevel1;
    QFrame *TarvolimiaSelectBevel2;
    QFrame *TarvolimiaSelectBevel9;
    Platform::ReadOnlyMemo *TarvolimiaSelectHelpLabel;
    Platform::ChoiceCombo *TarvolimiaSelectInfoText;
    ImageButton *TarvolimiaSelectOk;
    ImageButton *TarvolimiaSelectCancel;
};
