#pragma once

// The configuration dialog: the twenty switches (choosers shown even for one entry, "Usuń" in each list) and the
// seven colours of the card drawing. Nothing reaches AppSettings or "config.xml" before "Zapisz"; a restore of the
// defaults changes only the controls. After "Zapisz" DialogResult is 1 and the settings are saved; a save that
// failed is reported, the settings stay as they were, and the dialog stays open.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;
class StartTimer;

namespace Platform
{
class CheckList;
class ColorCombo;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaConfigForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaConfigForm();

    QLabel *TarvolimiaConfigImage1;
    QFrame *TarvolimiaConfigBevel1;
    Platform::ReadOnlyMemo *TarvolimiaConfigHelpText;
    QFrame *TarvolimiaConfigBevel2;
    Platform::CheckList *TarvolimiaConfigEdit01;
    QLabel *TarvolimiaConfigLabel10;
    QLabel *TarvolimiaConfigLabel11;
    Platform::ColorCombo *TarvolimiaConfigEdit11;
    QLabel *TarvolimiaConfigLabel12;
    Platform::ColorCombo *TarvolimiaConfigEdit12;
    QLabel *TarvolimiaConfigLabel13;
    Platform::ColorCombo *TarvolimiaConfigEdit13;
    QLabel *TarvolimiaConfigLabel14;
    Platform::ColorCombo *TarvolimiaConfigEdit14;
    QLabel *TarvolimiaConfigLabel15;
    Platform::ColorCombo *TarvolimiaConfigEdit15;
    QLabel *TarvolimiaConfigLabel16;
    Platform::ColorCombo *TarvolimiaConfigEdit16;
    QLabel *TarvolimiaConfigLabel17;
    Platform::ColorCombo *TarvolimiaConfigEdit17;
    QFrame *TarvolimiaConfigBevel9;
    ImageButton *TarvolimiaConfigDefault;
    ImageButton *TarvolimiaConfigSave;
    ImageButton *TarvolimiaConfigClose;
    StartTimer *TarvolimiaConfigStartTimer;

protected:
    void FormShow() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void TarvolimiaConfigEdit01Click();
    void TarvolimiaConfigDefaultImageClick();
    void TarvolimiaConfigSaveImageClick();
    void TarvolimiaConfigCloseImageClick();

    void LoadOptions();
    void DefaultOptions();
    void DefaultCardColours();
    bool StoreOptions();
    // The twenty rows, checked from AppSettings or from the defaults.
    void FillOptions(bool defaults);
};
