#pragma once

// The list window of one dictionary of the dictionary table: its entries are that dictionary's entry files, its
// caption, rights, delete switch and delete question come from the table, and "Utwórz" and "Popraw" open the
// dictionary's own edit dialog. The named list windows only supply their edit dialog and help text.

#include "core/ui/EntryListForm.h"
#include "dictionaries/DictionaryTable.h"

#include <memory>

class EntryEditForm;

// The constants of a dictionary's list window: the table's row, the component-name prefix and the help text, in
// the full-height layout with the dictionaries' window symbol.
EntryListSetup DictionaryListSetup(Dictionary dictionary, const QString &prefix, const QString &helpText);

class DictionaryListForm : public EntryListForm
{
    Q_OBJECT

protected:
    DictionaryListForm(Dictionary dictionary, const EntryListSetup &setup);
    DictionaryListForm(Dictionary dictionary, const QString &prefix, const QString &helpText);

    // The dictionary's edit dialog, made when "Utwórz" or "Popraw" opens it; the list then sets EntryId and
    // OtherNameKeys. A dialog with further inputs (group, owning task) gets them set here.
    virtual std::unique_ptr<EntryEditForm> CreateEditForm() = 0;

    FolderScanResult ScanRows(std::vector<EntryRow> &rows) override;
    int OpenEditor(QString &entryId, const QString &otherNameKeys) override;
    bool DeleteRow(const QString &id) override;

private:
    const Dictionary dictionary_;
};
