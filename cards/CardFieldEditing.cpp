/*
 * Turns a click on a card into an edit of the clicked field. EditCardField looks up the hit's code
 * in kDispatch, and the row's kind picks one helper: a field dialog for dates, lines and memos, a
 * dictionary pick, or the list-edit choice of EditList for entry lists, career paths, tasks and
 * actions. List helpers work on a copy of the card's items and write it back only when EditList
 * reports a change. Tasks are the exception and change the card directly. Every helper returns
 * whether the card changed, and that value becomes CardFieldEdit::changed.
 */
#include "cards/CardFieldEditing.h"

#include "cards/Card.h"
#include "cards/TarvolimiaCardEditDateCode.h"
#include "cards/TarvolimiaCardEditLevelCode.h"
#include "cards/TarvolimiaCardEditLineCode.h"
#include "cards/TarvolimiaCardEditMemoCode.h"
#include "cards/TarvolimiaCardEditPathCode.h"
#include "cards/TarvolimiaCardEditSelectCode.h"
#include "core/Helpers.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/DictionaryWindows.h"
#include "dictionaries/TarvolimiaLibraryActionCode.h"

#include <functional>
#include <optional>

namespace
{

// The kind of editing a field code gets. Several codes share one kind, and a row's source is read
// only by the kinds that open a dictionary.
enum class Edit
{
    Date,
    Line,
    PostName,
    Memo,
    EntryList,   // list edit, the source a dictionary
    CareerPaths, // list edit, the source the career-path dialog
    Pick,        // one entry reference, replaced by every pick
    Task,
    Action,
    Role,
    Level,
};

struct Dispatch
{
    int code;
    Edit edit;
    Dictionary source; // of EntryList and Pick rows
};

// Fills the source of rows whose kind opens no dictionary, so every row of the table can be a
// constant.
constexpr Dictionary kNone = Dictionary::Profiles; // never opened here

// Codes are matched by value alone, so their order in the table does not matter. Both 21003 and
// 21004 pick from Years.
constexpr Dispatch kDispatch[] = {
    {1002, Edit::Date, kNone},
    {1003, Edit::Line, kNone},
    {10041, Edit::Line, kNone},
    {10042, Edit::Line, kNone},
    {1300, Edit::Line, kNone},
    {1400, Edit::Line, kNone},
    {1500, Edit::Line, kNone},
    {1600, Edit::Line, kNone},
    {1701, Edit::Line, kNone},
    {1702, Edit::Line, kNone},
    {1703, Edit::Line, kNone},
    {1704, Edit::Line, kNone},
    {1100, Edit::PostName, kNone},
    {1200, Edit::Memo, kNone},
    {1800, Edit::Memo, kNone},
    {20005, Edit::Memo, kNone},
    {21006, Edit::Memo, kNone},
    {21007, Edit::Memo, kNone},
    {2500, Edit::Memo, kNone},
    {2600, Edit::Memo, kNone},
    {20001, Edit::EntryList, Dictionary::Tools},
    {20002, Edit::EntryList, Dictionary::WorkConditions},
    {20003, Edit::EntryList, Dictionary::Events},
    {20004, Edit::CareerPaths, kNone},
    {21005, Edit::EntryList, Dictionary::Learning},
    {2300, Edit::EntryList, Dictionary::Kpis},
    {2400, Edit::EntryList, Dictionary::Certificates},
    {21001, Edit::Pick, Dictionary::Education},
    {21002, Edit::Pick, Dictionary::Specialisations},
    {21003, Edit::Pick, Dictionary::Years},
    {21004, Edit::Pick, Dictionary::Years},
    {19001, Edit::Task, Dictionary::Tasks},
    {19002, Edit::Action, Dictionary::Actions},
    {19003, Edit::Role, Dictionary::Roles},
    {22001, Edit::Level, kNone},
    {22002, Edit::Level, kNone},
};

// A linear search over the table that returns the first matching row. An unknown code gives null,
// which both IsEditableFieldCode and EditCardField treat as not editable.
const Dispatch *FindDispatch(int code)
{
    for (const Dispatch &row : kDispatch) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

std::optional<NameIdPair> PickEntry(QWidget *opener, EntryListForm &list)
{
    if (!PickFromList(opener, list))
        return std::nullopt;
    return NameIdPair{list.SelectedName, list.SelectedId};
}

std::optional<NameIdPair> PickEntry(QWidget *opener, Dictionary dictionary)
{
    // When no list form is made for the dictionary, nothing is picked and the caller sees a
    // cancel.
    const std::unique_ptr<DictionaryListForm> list = CreateDictionaryListForm(dictionary);
    if (!list)
        return std::nullopt;
    return PickEntry(opener, *list);
}

// The actions of one task line only; a task id that is not a plain id lists none.
std::optional<NameIdPair> PickAction(QWidget *opener, const NameIdPair &task)
{
    TTarvolimiaLibraryActionForm list;
    list.OwnerTaskName = task.name;
    list.OwnerTaskId = task.id;
    return PickEntry(opener, list);
}

// The list edit of a list of count items clicked at item index. An empty list shows one empty row, index 0, and
// opens its source at once; otherwise the choice decides: append, insert above item index, delete item index.
// addAt opens the source and puts the new item at the position it is given, true when it did.
bool EditList(QWidget *opener, int count, int index, const std::function<bool(int position)> &addAt,
              const std::function<void(int position)> &removeAt)
{
    // An empty list accepts only a click on its single empty row. Any other index on an empty
    // list, or any index outside 0..count-1, opens nothing.
    if (count == 0)
        return index == 0 && addAt(0);
    if (index < 0 || index >= count)
        return false;
    TTarvolimiaCardEditSelectForm choice;
    choice.AllowAppend = 1;
    choice.AllowInsert = 1;
    choice.AllowDelete = 1;
    // Choice 2 appends at count and choice 3 inserts at index. For example, with three items and
    // index 1, an insert puts the new item at position 1 and moves the old items 1 and 2 to
    // positions 2 and 3, while an append puts it at position 3. Choice 4 deletes at once, and any
    // other result leaves the list untouched.
    switch (ExecModal(opener, choice)) {
    case 2:
        return addAt(count);
    case 3:
        return addAt(index);
    case 4:
        removeAt(index);
        return true;
    default:
        return false;
    }
}

template <class Item> bool InsertItem(std::vector<Item> &items, int position, const std::optional<Item> &item)
{
    // A cancelled pick leaves items unchanged and reports no change. EditList only passes
    // positions from 0 to size, so the insert stays in range.
    if (!item)
        return false;
    items.insert(items.begin() + position, *item);
    return true;
}

template <class Item> void RemoveItem(std::vector<Item> &items, int position)
{
    items.erase(items.begin() + position);
}

// A confirmed text that is the one shown keeps the value as stored: confirming a field that could not be decoded,
// and so showed empty, does not wipe it.
void SetConfirmedText(Card &card, int code, const QString &text)
{
    if (text != card.Text(code))
        card.SetText(code, text);
}

bool EditDate(QWidget *opener, Card &card)
{
    const std::optional<int> day = card.CardDate();
    // A card without a stored date shows an invalid QDate. If that dialog is confirmed without a
    // date, the comparison below finds no change and writes nothing.
    const QDate shown = day ? DayToDate(*day) : QDate();
    TTarvolimiaCardEditDateForm form;
    form.FieldDate = shown;
    if (ExecModal(opener, form) != 1)
        return false;
    // Only a changed date is written, so confirming the date as shown keeps the stored form
    // untouched.
    if (form.FieldDate != shown) {
        // A date switched off leaves the card without one.
        if (form.FieldDate.isValid())
            card.SetCardDate(DateToDay(form.FieldDate));
        else
            card.SetText(1002, QString());
    }
    return true;
}

bool EditLine(QWidget *opener, Card &card, int code, bool postName, CardFieldEdit &outcome)
{
    TTarvolimiaCardEditLineForm form;
    form.FieldText = card.Text(code);
    if (ExecModal(opener, form) != 1)
        return false;
    SetConfirmedText(card, code, form.FieldText);
    // The post name is reported on every confirmation, even when its text is unchanged, so the
    // caller can act on the confirmation itself.
    if (postName) {
        outcome.postNameConfirmed = true;
        outcome.postName = form.FieldText;
    }
    return true;
}

bool EditMemo(QWidget *opener, Card &card, int code)
{
    TTarvolimiaCardEditMemoForm form;
    form.FieldText = card.Text(code);
    if (ExecModal(opener, form) != 1)
        return false;
    SetConfirmedText(card, code, form.FieldText);
    return true;
}

bool EditEntryList(QWidget *opener, Card &card, int code, int index, Dictionary source)
{
    // Edits a copy of the list. A cancelled dialog or pick leaves the card as it was.
    std::vector<NameIdPair> items = card.EntryList(code);
    const bool changed = EditList(
        opener, static_cast<int>(items.size()), index,
        [&](int position) { return InsertItem(items, position, PickEntry(opener, source)); },
        [&](int position) { RemoveItem(items, position); });
    if (changed)
        card.SetEntryList(code, items);
    return changed;
}

std::optional<CareerPath> AskCareerPath(QWidget *opener)
{
    TTarvolimiaCardEditPathForm form;
    if (ExecModal(opener, form) != 1)
        return std::nullopt;
    return CareerPath{form.CareerPath, form.PositionName};
}

bool EditCareerPaths(QWidget *opener, Card &card, int index)
{
    // Same copy-then-write-back pattern as the entry lists, with AskCareerPath as the source of
    // new items.
    std::vector<CareerPath> items = card.CareerPaths();
    const bool changed = EditList(
        opener, static_cast<int>(items.size()), index,
        [&](int position) { return InsertItem(items, position, AskCareerPath(opener)); },
        [&](int position) { RemoveItem(items, position); });
    if (changed)
        card.SetCareerPaths(items);
    return changed;
}

bool PickReference(QWidget *opener, Card &card, int code, Dictionary source)
{
    const std::optional<NameIdPair> pair = PickEntry(opener, source);
    if (!pair)
        return false;
    card.SetEntryReference(code, *pair);
    return true;
}

// Tasks are inserted and removed in place, so the other task lines keep their stored texts.
bool EditTasks(QWidget *opener, Card &card, int index)
{
    // The card's task count bounds the clicked index. A new task starts with no actions.
    return EditList(
        opener, card.TaskCount(), index,
        [&](int position) {
            const std::optional<NameIdPair> task = PickEntry(opener, Dictionary::Tasks);
            if (!task)
                return false;
            card.InsertTask(position, TaskLine{*task, {}});
            return true;
        },
        [&](int position) { card.RemoveTask(position); });
}

// A new action carries an empty role until its role cell is clicked.
bool EditActions(QWidget *opener, Card &card, int index, int sub)
{
    if (index < 0 || index >= card.TaskCount())
        return false;
    // index was checked against TaskCount above, so the task read here exists. The line is written
    // back as a whole only when its action list changed.
    TaskLine line = card.Task(index);
    const bool changed = EditList(
        opener, static_cast<int>(line.actions.size()), sub,
        [&](int position) {
            const std::optional<NameIdPair> action = PickAction(opener, line.task);
            if (!action)
                return false;
            line.actions.insert(line.actions.begin() + position, TaskAction{*action, NameIdPair()});
            return true;
        },
        [&](int position) { RemoveItem(line.actions, position); });
    if (changed)
        card.SetTask(index, line);
    return changed;
}

bool PickRole(QWidget *opener, Card &card, int index, int sub)
{
    if (index < 0 || index >= card.TaskCount())
        return false;
    TaskLine line = card.Task(index);
    // A role can be set only on an existing action that has a name. Clicks on an empty action row
    // open nothing.
    if (sub < 0 || sub >= static_cast<int>(line.actions.size()) ||
        line.actions[static_cast<std::size_t>(sub)].action.name.isEmpty())
        return false;
    const std::optional<NameIdPair> role = PickEntry(opener, Dictionary::Roles);
    if (!role)
        return false;
    line.actions[static_cast<std::size_t>(sub)].role = *role;
    card.SetTask(index, line);
    return true;
}

// The level dialog always opens at "Poziom 3", whatever the competence holds.
bool EditLevel(QWidget *opener, Card &card, int code, int index)
{
    std::vector<CardCompetence> items = card.Competences(code);
    if (index < 0 || index >= static_cast<int>(items.size()))
        return false;
    TTarvolimiaCardEditLevelForm form;
    // Only levels 3 to 5 are accepted. A cancelled dialog or any other level changes nothing.
    if (ExecModal(opener, form) != 1 || form.CompetenceLevel < 3 || form.CompetenceLevel > 5)
        return false;
    // The level is stored as its decimal text, for example "4", matching the "3" that profile
    // competences start with.
    items[static_cast<std::size_t>(index)].level = QString::number(form.CompetenceLevel);
    card.SetCompetences(code, items);
    return true;
}

} // namespace

bool IsEditableFieldCode(int code)
{
    return FindDispatch(code) != nullptr;
}

CardFieldEdit EditCardField(QWidget *opener, Card &card, const FieldHit &hit)
{
    CardFieldEdit outcome;
    const Dispatch *row = FindDispatch(hit.code);
    // An unknown code returns the default outcome: nothing changed and no post name.
    if (!row)
        return outcome;
    switch (row->edit) {
    case Edit::Date:
        outcome.changed = EditDate(opener, card);
        break;
    case Edit::Line:
    case Edit::PostName:
        // Plain lines and the post name share one dialog, and the flag decides whether the
        // confirmed text is reported back in outcome.
        outcome.changed = EditLine(opener, card, row->code, row->edit == Edit::PostName, outcome);
        break;
    case Edit::Memo:
        outcome.changed = EditMemo(opener, card, row->code);
        break;
    case Edit::EntryList:
        outcome.changed = EditEntryList(opener, card, row->code, hit.index, row->source);
        break;
    case Edit::CareerPaths:
        outcome.changed = EditCareerPaths(opener, card, hit.index);
        break;
    case Edit::Pick:
        outcome.changed = PickReference(opener, card, row->code, row->source);
        break;
    case Edit::Task:
        outcome.changed = EditTasks(opener, card, hit.index);
        break;
    case Edit::Action:
        outcome.changed = EditActions(opener, card, hit.index, hit.subIndex);
        break;
    case Edit::Role:
        outcome.changed = PickRole(opener, card, hit.index, hit.subIndex);
        break;
    case Edit::Level:
        outcome.changed = EditLevel(opener, card, row->code, hit.index);
        break;
    }
    return outcome;
}
