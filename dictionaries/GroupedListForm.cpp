/*
 * Builds the list window of a dictionary whose entries carry a group, with a pick-only group
 * filter above the list. The constructor copies the group captions, sorts them in Polish order
 * when asked, and lays the caption and combo box over the rows freed by moving the list down.
 * ShowExtras fills the combo from items_ and starts at its first item; a user's change of group
 * refills the list and the buttons. RowListed and CreateEditForm both read the shown group through
 * CurrentGroupText, so the rows listed and the group written with an entry come from the same
 * combo selection.
 */
#include "dictionaries/GroupedListForm.h"

#include "core/PolishOrder.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QListWidget>

namespace
{

// The drop-down list is at least this wide, even when filterWidth makes the closed combo narrower.
constexpr int kDropDownWidth = 145;

EntryListSetup GroupedSetup(Dictionary dictionary, const QString &prefix, const QString &helpText)
{
    EntryListSetup setup = DictionaryListSetup(dictionary, prefix, helpText);
    setup.listRect = QRect(8, 100, 578, 237); // under the filter row
    return setup;
}

} // namespace

GroupedListForm::GroupedListForm(Dictionary dictionary, const QString &prefix, const QString &helpText,
                                 const GroupFilterSetup &filter)
    : DictionaryListForm(dictionary, GroupedSetup(dictionary, prefix, helpText)), items_(*filter.groups)
{
    if (filter.sorted)
        SortByPolishName(items_.begin(), items_.end(), [](const GroupCaption &item) { return item.caption; });

    Label = AddCaption(this, prefix + QStringLiteral("Label"), filter.label, QPoint(8, 75));
    KeepCaptionBefore(Label, filter.filterLeft);
    // Never narrower than its text: in this font the caption may need a few pixels more than laid out for.
    if (filter.labelWidth > Label->width())
        Label->resize(filter.labelWidth, Label->height());
    Group = new Platform::ChoiceCombo(this);
    Group->setObjectName(prefix + QStringLiteral("Group"));
    Group->setGeometry(filter.filterLeft, 72, filter.filterWidth, 22);
    // Only the opened list gets the minimum width; the closed box keeps filterWidth.
    Group->view()->setMinimumWidth(kDropDownWidth);

    setTabOrder(HelpText, Group);
    setTabOrder(Group, List);

    connect(Group, &QComboBox::currentIndexChanged, this, &GroupedListForm::GroupChange);
}

QString GroupedListForm::CurrentGroupText() const
{
    // An empty combo has index -1 and gives empty text, which lists no row. Otherwise the item's
    // group is printed in decimal: group 7 gives "7", so an entry stored as "07" matches no item.
    return Group->currentIndex() < 0 ? QString() : QString::number(Group->currentData().toInt());
}

std::unique_ptr<EntryEditForm> GroupedListForm::CreateEditForm()
{
    std::unique_ptr<GroupedEditForm> form = CreateGroupedEditForm();
    // The dialog writes this text as the entry's group, so a new entry lands in the group shown
    // when the dialog was made.
    form->EntryGroup = CurrentGroupText();
    return form;
}

bool GroupedListForm::RowListed(const EntryRow &row) const
{
    const QString group = CurrentGroupText();
    // Exact text comparison: an entry with no group or an empty group is never listed.
    return !group.isEmpty() && row.further == group;
}

void GroupedListForm::ShowExtras()
{
    Group->clear();
    for (const GroupCaption &item : items_)
        Group->addItem(item.caption, item.group);
    // Every showing resets the filter to the first item, whatever was chosen before.
    Group->setCurrentIndex(0);
}

void GroupedListForm::GroupChange()
{
    // Only a change the user makes refills; the list comes from the rows held in memory.
    if (!ChangedByUser())
        return;
    FillList();
    // Buttons follow the refill, since the listed rows and the selection may have changed.
    UpdateButtons();
}
