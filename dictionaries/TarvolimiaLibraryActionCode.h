#pragma once

// The list window of the actions of one task. The opener sets OwnerTaskName (shown in the disabled "Zadanie" box)
// and OwnerTaskId before showing; the list holds that task's actions only, so the duplicate-name check covers only
// them, and "Utwórz" makes actions owned by it. An owner id that is not a plain id lists nothing and creates
// nothing.

#include "dictionaries/DictionaryListForm.h"

class QLabel;
class QLineEdit;

class TTarvolimiaLibraryActionForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryActionForm();

    QString OwnerTaskName;
    QString OwnerTaskId;

    QLabel *TarvolimiaLibraryActionLabel;
    QLineEdit *TarvolimiaLibraryActionEdit;

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
    FolderScanResult ScanRows(std::vector<EntryRow> &rows) override;
    void ShowExtras() override;
    void UpdateExtraButtons(bool hasSelection) override;
};
