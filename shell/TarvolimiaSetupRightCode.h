#pragma once

// The user rights dialog: every right of the program as one row of a check list, the user's rights checked. The
// opener sets EntryId and UserDisplayName; DialogResult is 1 once the rights were written. "Zapisz" reads the
// user's record again and replaces only its rights, in list order; codes the list does not hold are dropped. A
// user that could not be read keeps "Zapisz" disabled; a failed write shows the critical-error dialog and leaves
// the dialog open.

#include "core/ui/ConventionDialog.h"

#include <QList>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class StartTimer;

namespace Platform
{
class CheckList;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaSetupRightForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaSetupRightForm();

    QString EntryId;
    QString UserDisplayName;

    QLabel *TarvolimiaSetupRightImage1;
    QFrame *TarvolimiaSetupRightBevel1;
    Platform::ReadOnlyMemo *TarvolimiaSetupRightHelpText;
    QFrame *TarvolimiaSetupRightBevel2;
    QLabel *TarvolimiaSetupRightLabel1;
    QLineEdit *TarvolimiaSetupRightEdit1;
    Platform::CheckList *TarvolimiaSetupRightEdit2;
    QFrame *TarvolimiaSetupRightBevel9;
    ImageButton *TarvolimiaSetupRightSave;
    ImageButton *TarvolimiaSetupRightClose;
    StartTimer *TarvolimiaSetupRightStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void LoadRights();
    void ShowRights();
    bool SaveRights();
    void TarvolimiaSetupRightEdit2Click();
    void TarvolimiaSetupRightSaveImageClick();
    void TarvolimiaSetupRightCloseImageClick();

    QList<int> LoadedRights;
    bool Loaded = false;
};
