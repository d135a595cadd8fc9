#pragma once

// The card-template list: the templates that choose a card's blocks. The main window opens it to manage them, the
// card list and the wizard to pick one (PickFromList).

#include "core/ui/EntryListForm.h"

class TTarvolimiaFormForm : public EntryListForm
{
    Q_OBJECT

public:
    TTarvolimiaFormForm();

protected:
    FolderScanResult ScanRows(std::vector<EntryRow> &rows) override;
    int OpenEditor(QString &entryId, const QString &otherNameKeys) override;
    bool DeleteRow(const QString &id) override;
};
