/*
 * Holds the table of the card's 42 leaves and maps a field code to its slot in Card's field array;
 * every field accessor of Card goes through FieldSlot, so only FieldText leaves have storage and
 * unknown codes are read as empty and ignored on write. The tasks live apart in TaskLines as
 * encoded text, parsed on each read and formatted on each write, and the date is kept as text in
 * field 1002 and parsed on each read.
 */
#include "cards/Card.h"

#include "cards/FieldCodes.h"
#include "core/Helpers.h"

namespace
{

using F = CardValueFormat;

// The FieldText rows, counted in table order, give the slots of Card's 34-element field array, so
// inserting or moving one shifts the slot of every later field; the last column is the block,
// which several fields can share, as 10041 and 10042 share 1004.
constexpr std::array<CardLeaf, kCardLeafCount> kLeaves{{
    {u"cardname", CardLeaf::EncodedName, 0, F::PlainText, 0},
    {u"firmname", CardLeaf::EncodedName, 0, F::PlainText, 0},
    {u"firmid", CardLeaf::PlainId, 0, F::PlainText, 0},
    {u"formname", CardLeaf::EncodedName, 0, F::PlainText, 0},
    {u"formid", CardLeaf::PlainId, 0, F::PlainText, 0},
    {u"profilname", CardLeaf::EncodedName, 0, F::PlainText, 0},
    {u"profilid", CardLeaf::PlainId, 0, F::PlainText, 0},
    {u"field1000", CardLeaf::FieldText, 1000, F::PlainText, 1001},
    {u"field1002", CardLeaf::FieldText, 1002, F::Date, 1002},
    {u"field1003", CardLeaf::FieldText, 1003, F::PlainText, 1003},
    {u"field10041", CardLeaf::FieldText, 10041, F::PlainText, 1004},
    {u"field10042", CardLeaf::FieldText, 10042, F::PlainText, 1004},
    {u"field1100", CardLeaf::FieldText, 1100, F::PlainText, 1100},
    {u"field1200", CardLeaf::FieldText, 1200, F::MultiLineText, 1200},
    {u"field1300", CardLeaf::FieldText, 1300, F::PlainText, 1300},
    {u"field1400", CardLeaf::FieldText, 1400, F::PlainText, 1400},
    {u"field1500", CardLeaf::FieldText, 1500, F::PlainText, 1500},
    {u"field1600", CardLeaf::FieldText, 1600, F::PlainText, 1600},
    {u"field1701", CardLeaf::FieldText, 1701, F::PlainText, 1701},
    {u"field1702", CardLeaf::FieldText, 1702, F::PlainText, 1702},
    {u"field1703", CardLeaf::FieldText, 1703, F::PlainText, 1703},
    {u"field1704", CardLeaf::FieldText, 1704, F::PlainText, 1704},
    {u"field1800", CardLeaf::FieldText, 1800, F::MultiLineText, 1800},
    {u"field1900", CardLeaf::TaskList, 1900, F::TaskLine, 1900},
    {u"field20001", CardLeaf::FieldText, 20001, F::EntryList, 2001},
    {u"field20002", CardLeaf::FieldText, 20002, F::EntryList, 2002},
    {u"field20003", CardLeaf::FieldText, 20003, F::EntryList, 2003},
    {u"field20004", CardLeaf::FieldText, 20004, F::CareerPathList, 2004},
    {u"field20005", CardLeaf::FieldText, 20005, F::MultiLineText, 2005},
    {u"field21001", CardLeaf::FieldText, 21001, F::EntryReference, 2101},
    {u"field21002", CardLeaf::FieldText, 21002, F::EntryReference, 2101},
    {u"field21003", CardLeaf::FieldText, 21003, F::EntryReference, 2102},
    {u"field21004", CardLeaf::FieldText, 21004, F::EntryReference, 2102},
    {u"field21005", CardLeaf::FieldText, 21005, F::EntryList, 2103},
    {u"field21006", CardLeaf::FieldText, 21006, F::MultiLineText, 2104},
    {u"field21007", CardLeaf::FieldText, 21007, F::MultiLineText, 2105},
    {u"field22001", CardLeaf::FieldText, 22001, F::CompetenceList, 2201},
    {u"field22002", CardLeaf::FieldText, 22002, F::CompetenceList, 2202},
    {u"field2300", CardLeaf::FieldText, 2300, F::EntryList, 2300},
    {u"field2400", CardLeaf::FieldText, 2400, F::EntryList, 2400},
    {u"field2500", CardLeaf::FieldText, 2500, F::MultiLineText, 2500},
    {u"field2600", CardLeaf::FieldText, 2600, F::MultiLineText, 2600},
}};

// The slot of a Field leaf in Card's field array, or -1.
int FieldSlot(int code)
{
    // Counts only FieldText leaves, skipping the others: 1003 is the third FieldText leaf, so slot
    // 2, and 20001 follows the skipped TaskList leaf 1900, so slot 16.
    int slot = 0;
    for (const CardLeaf &leaf : kLeaves) {
        if (leaf.kind != CardLeaf::FieldText)
            continue;
        if (leaf.code == code)
            return slot;
        ++slot;
    }
    // Reached for 1900 and any code not in the table; the callers then return the empty value or
    // do nothing.
    return -1;
}

} // namespace

const std::array<CardLeaf, kCardLeafCount> &CardLeafTable()
{
    return kLeaves;
}

// The same scan as FieldSlot but returning the leaf; the kind test makes 1900, a TaskList leaf,
// give nullptr.
const CardLeaf *FindCardField(int code)
{
    for (const CardLeaf &leaf : kLeaves) {
        if (leaf.kind == CardLeaf::FieldText && leaf.code == code)
            return &leaf;
    }
    return nullptr;
}

// A readable date is rewritten in DateToText's form; unreadable text stays as it is, so it is
// saved back unchanged.
QString CardDateLeafText(const QString &text)
{
    const std::optional<int> day = ReadDate(text);
    return day ? DateToText(*day) : text;
}

Card::Card() = default;

// A block needs its own code in FieldList and, when the field-code table gives it a nonzero group,
// the group's code too; a code missing from the table needs only itself.
bool Card::ShowsBlock(int blockCode) const
{
    if (!FieldListHas(FieldList, blockCode))
        return false;
    const FieldCodeRow *row = FindFieldCode(blockCode);
    return row == nullptr || row->group == 0 || FieldListHas(FieldList, row->group);
}

void Card::SetOrigin(const CardOrigin &origin)
{
    FirmId = origin.firm.id;
    FirmName.SetText(origin.firm.name);
    FormId = origin.form.id;
    FormName.SetText(origin.form.name);
    ProfilId = origin.profile.id;
    ProfilName.SetText(origin.profile.name);
}

void Card::StartNew(int today)
{
    // Clears all 34 field slots, date and company line included, before those two are set again;
    // the card's id, name, origin and FieldList are left as they are, and the company line takes
    // FirmName, so SetOrigin must come first.
    fields_ = {};
    TaskLines.clear();
    SetCompanyLine(FirmName.Text());
    SetCardDate(today);
}

const StoredText &Card::Field(int code) const
{
    // A static empty value, so a reference can still be returned for a code with no slot.
    static const StoredText empty;
    const int slot = FieldSlot(code);
    return slot < 0 ? empty : fields_[static_cast<std::size_t>(slot)];
}

// Stores the value whole, keeping whatever state it was read with, unlike SetText, which replaces
// it with new text.
void Card::SetField(int code, const StoredText &value)
{
    const int slot = FieldSlot(code);
    if (slot >= 0)
        fields_[static_cast<std::size_t>(slot)] = value;
}

void Card::SetText(int code, const QString &text)
{
    const int slot = FieldSlot(code);
    if (slot >= 0)
        fields_[static_cast<std::size_t>(slot)].SetText(text);
}

std::optional<int> Card::CardDate() const
{
    return ReadDate(Text(1002));
}

QString Card::CardDateText() const
{
    const std::optional<int> day = CardDate();
    return day ? DateToText(*day) : QString();
}

void Card::SetCardDate(int day)
{
    SetText(1002, DateToText(day));
}

TaskLine Card::Task(int index) const
{
    // Every call parses the stored line anew and returns a copy, so a change takes effect only
    // through SetTask.
    if (index < 0 || index >= TaskCount())
        return TaskLine();
    return ParseTaskLine(TaskLines[static_cast<std::size_t>(index)].Text());
}

void Card::SetTask(int index, const TaskLine &line)
{
    if (index >= 0 && index < TaskCount())
        TaskLines[static_cast<std::size_t>(index)].SetText(FormatTaskLine(line));
}

void Card::InsertTask(int index, const TaskLine &line)
{
    // index may equal TaskCount, which appends; any larger or negative index leaves the list
    // unchanged.
    if (index >= 0 && index <= TaskCount())
        TaskLines.insert(TaskLines.begin() + index, StoredText::FromText(FormatTaskLine(line)));
}

void Card::RemoveTask(int index)
{
    if (index >= 0 && index < TaskCount())
        TaskLines.erase(TaskLines.begin() + index);
}
