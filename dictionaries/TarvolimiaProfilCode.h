#pragma once

// The list of competence profiles: the dictionary list window over the profile folder, in the short layout, whose
// "Utwórz" and "Popraw" open the profile editor. The main window opens it to manage profiles, the card list and
// the wizard to pick one.

#include "core/ui/EntryListForm.h"

class TTarvolimiaProfilForm : public EntryListForm
{
    Q_OBJECT

public:
    TTarvolimiaProfilForm();

protected:
    FolderScanResult ScanRows(std::vector<EntryRow> &rows) override;
    int OpenEditor(QString &entryId, const QString &otherNameKeys) override;
    bool DeleteRow(const QString &id) override;
};
