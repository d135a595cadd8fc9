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
    choice.count = static_cast<int>(rows.size());
    choice.unreadable = scan.AllFailed();
    if (rows.size() == 1) {
        choice.soleId = TrimText(rows.front().id);
        choice.soleName = rows.front().name;
    }
    return choice;
}

} // namespace

bool ScanCardChoices(CardChoices &choices)
{
    std::vector<EntryRow> rows;
    const FolderScanResult firms = ScanCompanies(rows);
    choices.firms = ChoiceOf(rows, firms);
    rows.clear();
    const FolderScanResult templates = ScanTemplates(rows);
    choices.templates = ChoiceOf(rows, templates);
    rows.clear();
    const FolderScanResult profiles = ScanEntries(Dictionary::Profiles, rows);
    choices.profiles = ChoiceOf(rows, profiles);
    return !choices.firms.unreadable && !choices.templates.unreadable && !choices.profiles.unreadable;
}

bool ChooseRecord(const RecordChoice &choice, quint8 viewSwitch, const PickRecord &pick, QString &id, QString &name)
{
    if (choice.TakesSole(viewSwitch)) {
        id = choice.soleId;
        name = choice.soleName;
        return true;
    }
    QString pickedId;
    QString pickedName;
    if (!pick(id, pickedId, pickedName))
        return false;
    id = pickedId;
    name = pickedName;
    return true;
}
