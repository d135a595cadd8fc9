/*
 * Card-template list window. The generic entry list takes its rows from ScanTemplates, opens
 * TTarvolimiaFormEditForm to add or change a template, and deletes one with WriteDeletedTemplate.
 */
#include "cards/TarvolimiaFormCode.h"

#include "cards/CompanyTemplateWindows.h"
#include "cards/TarvolimiaFormEditCode.h"
#include "cards/TemplateFiles.h"

TTarvolimiaFormForm::TTarvolimiaFormForm() : EntryListForm(CardRecordListSetup(CardRecord::Templates)) {}

FolderScanResult TTarvolimiaFormForm::ScanRows(std::vector<EntryRow> &rows)
{
    return ScanTemplates(rows);
}

int TTarvolimiaFormForm::OpenEditor(QString &entryId, const QString &otherNameKeys)
{
    return RunEntryEditor<TTarvolimiaFormEditForm>(this, entryId, otherNameKeys);
}

bool TTarvolimiaFormForm::DeleteRow(const QString &id)
{
    return WriteDeletedTemplate(id);
}
