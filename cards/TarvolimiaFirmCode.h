#pragma once

// The company list: the companies the cards are written for. The main window opens it to manage them, the card
// list and the wizard to pick one (PickFromList).

#include "core/ui/EntryListForm.h"

class TTarvolimiaFirmForm : public EntryListForm
{
    Q_OBJECT

public:
    TTarvolimiaFirmForm();

protected:
    FolderScanResult ScanRows(std::vector<EntryRow> &rows) override;
    int OpenEditor(QString &entryId, const QString &otherNameKeys) override;
    bool DeleteRow(const QString &id) override;
};
