/*
 * Edits a company's name and note. ReadEntry loads the record into loaded_ and hands out its
 * texts. WriteEntry writes a copy of loaded_ back with the new texts, so every other part of the
 * record read from the file is kept.
 */
#include "cards/TarvolimiaFirmEditCode.h"

#include "cards/CompanyTemplateWindows.h"

namespace
{

EntryEditSetup Setup()
{
    const CardRecordWindows &row = CardRecordConstants(CardRecord::Companies);
    return EntryEditSetup{row.editPrefix, row.editCaption, row.editHelp, row.picture};
}

} // namespace

TTarvolimiaFirmEditForm::TTarvolimiaFirmEditForm() : EntryEditForm(Setup()) {}

bool TTarvolimiaFirmEditForm::ReadEntry(const QString &id, QString &name, QString &note)
{
    // Cleared first so a failed load leaves nothing from an earlier company in loaded_.
    loaded_ = CompanyRecord();
    if (!LoadCompany(id, loaded_))
        return false;
    name = loaded_.name.Text();
    note = loaded_.note.Text();
    return true;
}

bool TTarvolimiaFirmEditForm::WriteEntry(QString &id, const QString &name, const QString &note)
{
    CompanyRecord record = loaded_;
    record.name.SetText(name);
    // A note that did not decode was shown empty; left empty, it is kept as stored.
    if (!record.note.Undecodable() || !note.isEmpty())
        record.note.SetText(note);
    // An empty id means the company is new; otherwise the stored company under id is replaced.
    if (id.isEmpty())
        return WriteNewCompany(id, record);
    return WriteChangedCompany(id, record);
}
