/*
 * Binds the generic entry list window to one dictionary. DictionaryListSetup copies the table's
 * row into the list setup. The scan, delete and edit hooks forward to that dictionary's entry
 * files, so a subclass only supplies its edit dialog.
 */
#include "dictionaries/DictionaryListForm.h"

#include "core/ui/EntryEditForm.h"
#include "dictionaries/DictionaryEntries.h"

EntryListSetup DictionaryListSetup(Dictionary dictionary, const QString &prefix, const QString &helpText)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    EntryListSetup setup;
    setup.prefix = prefix;
    setup.caption = info.listCaption;
    setup.helpText = helpText;
    setup.picture = QStringLiteral("Dictionaries");
    setup.rights = info.rights;
    setup.deleteSwitch = info.deleteSwitch;
    setup.deleteQuestion = info.deleteQuestion;
    return setup;
}

DictionaryListForm::DictionaryListForm(Dictionary dictionary, const EntryListSetup &setup)
    : EntryListForm(setup), dictionary_(dictionary)
{}

DictionaryListForm::DictionaryListForm(Dictionary dictionary, const QString &prefix, const QString &helpText)
    : DictionaryListForm(dictionary, DictionaryListSetup(dictionary, prefix, helpText))
{}

FolderScanResult DictionaryListForm::ScanRows(std::vector<EntryRow> &rows)
{
    return ScanEntries(dictionary_, rows);
}

int DictionaryListForm::OpenEditor(QString &entryId, const QString &otherNameKeys)
{
    // A fresh dialog is made for each opening and destroyed when this call returns.
    // RunEntryEditor's result is passed back unchanged, and the list reloads only when it is 1.
    const std::unique_ptr<EntryEditForm> form = CreateEditForm();
    return RunEntryEditor(this, *form, entryId, otherNameKeys);
}

bool DictionaryListForm::DeleteRow(const QString &id)
{
    return WriteDeletedEntry(dictionary_, id);
}
