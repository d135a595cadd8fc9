#pragma once

// The appearance dialog: the colour mode, the window background, text and edit colours and the bold texts. Every
// choice goes straight into AppSettings and recolours the dialog, which is its own preview; the settings are saved
// whenever it closes, and there is no cancel. DialogResult is always 0: the opener recolours itself in any case.
// A save that failed is reported before the dialog closes; the chosen colours still serve until the program ends.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;

namespace Platform
{
class ChoiceCombo;
class ColorCombo;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaColorsForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaColorsForm();

    QLabel *TarvolimiaColorsImage1;
    QFrame *TarvolimiaColorsBevel1;
    Platform::ReadOnlyMemo *TarvolimiaColorsHelpLabel;
    QFrame *TarvolimiaColorsBevel2;
    QLabel *TarvolimiaColorsLabel1;
    Platform::ChoiceCombo *TarvolimiaColorsComboBox1;
    QLabel *TarvolimiaColorsLabel2;
    Platform::ColorCombo *TarvolimiaColorsComboBox2;
    QLabel *TarvolimiaColorsLabel3;
    Platform::ColorCombo *TarvolimiaColorsComboBox3;
    QLabel *TarvolimiaColorsLabel4;
    Platform::ColorCombo *TarvolimiaColorsComboBox4;
    QLabel *TarvolimiaColorsLabel6;
    Platform::ChoiceCombo *TarvolimiaColorsComboBox6;
    QFrame *TarvolimiaColorsBevel9;
    ImageButton *TarvolimiaColorsDefault;
    ImageButton *TarvolimiaColorsClose;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void TarvolimiaColorsComboBox1Change();
    // Boxes 2, 3 and 4: the colour chosen goes into its setting at once.
    void TarvolimiaColorsColourBoxChange(const Platform::ColorCombo &box, qint32 &setting);
    void TarvolimiaColorsComboBox6Change();
    void TarvolimiaColorsDefaultImageClick();
    void TarvolimiaColorsCloseImageClick();

    void RecolourDialog();
    void EnableColourBoxes();
    // The three window colours into the boxes, with the change handlers muted.
    void ShowColours();
};
