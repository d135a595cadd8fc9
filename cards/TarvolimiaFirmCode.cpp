/*
 * Company list window. The generic entry list takes its rows from ScanCompanies, opens
 * TTarvolimiaFirmEditForm to add or change a company, and deletes one with WriteDeletedCompany.
 */
#include "cards/TarvolimiaFirmCode.h"

#include "cards/CompanyFiles.h"
#include "cards/CompanyTemplateWindows.h"
#include "cards/TarvolimiaFirmEditCode.h"

TTarvolimiaFirmForm::TTarvolimiaFirmForm() : EntryListForm(CardRecordListSetup(CardRecord::Companies)) {}

FolderScanResult TTarvolimiaFirmForm::ScanRows(std::vector<EntryRow> &rows)
{
    return ScanCompanies(rows);
}

int TTarvolimiaFirmForm::OpenEditor(QString &entryId, const QString &otherNameKeys)
{
    return RunEntryEditor<TTarvolimiaFirmEditForm>(this, entryId, otherNameKeys);
}

bool TTarvolimiaFirmForm::DeleteRow(const QString &id)
{
    return WriteDeletedCompany(id);
}
