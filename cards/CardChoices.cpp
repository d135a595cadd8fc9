/*
 * Counts the live companies, templates and profiles a new card can be made from, and decides
 * whether a kind's record is taken without asking or picked. ScanCardChoices fills one
 * RecordChoice per kind from three folder scans; ChooseRecord then takes a RecordChoice and a pick
 * function the caller supplies, which opens the list only when there is no sole record to take.
 */
#include "cards/CardChoices.h"

#include "cards/CompanyFiles.h"
#include "cards/TemplateFiles.h"
#include "core/Helpers.h"
#include "dictionaries/DictionaryEntries.h"

#include <vector>

namespace
{

RecordChoice ChoiceOf(const std::vector<EntryRow> &rows, const FolderScanResult &scan)
{
    RecordChoice choice;
    // The sole record is filled only for exactly one row, with its id trimmed; unreadable comes
    // from the scan failing on every file.
    choice.count = static_cast<int>(rows.size());
    choice.unreadable = scan.AllFailed();
    if (rows.size() == 1)
        choice.sole = NameIdPair{rows.front().name, TrimText(rows.front().id)};
    return choice;
}

} // namespace

bool ScanCardChoices(CardChoices &choices)
{
    std::vector<EntryRow> rows;
    const FolderScanResult firms = ScanCompanies(rows);
    choices.firms = ChoiceOf(rows, firms);
    // Cleared so no row of the previous kind is left when the next scan fills it.
    rows.clear();
    const FolderScanResult templates = ScanTemplates(rows);
    choices.templates = ChoiceOf(rows, templates);
    rows.clear();
    const FolderScanResult profiles = ScanEntries(Dictionary::Profiles, rows);
    choices.profiles = ChoiceOf(rows, profiles);
    return !choices.firms.unreadable && !choices.templates.unreadable && !choices.profiles.unreadable;
}

bool ChooseRecord(const RecordChoice &choice, quint8 viewSwitch, const PickRecord &pick, NameIdPair &record)
{
    if (choice.TakesSole(viewSwitch)) {
        record = choice.sole;
        return true;
    }
    NameIdPair picked;
    // The pick gets the present record's id to preselect; on a cancel record is left unchanged.
    if (!pick(record.id, picked))
        return false;
    record = picked;
    return true;
}
