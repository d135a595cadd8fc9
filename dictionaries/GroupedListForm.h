#pragma once

// The list window of a dictionary whose entries carry a group number: a filter above the list, from which the user
// only picks, chooses the group shown. Entries keeps the rows of every group and of no group, so the duplicate-name
// keys handed to the edit dialog cover the whole dictionary; the filter only decides which rows are listed, and
// changing it refills the list from memory. An entry belongs to the group whose decimal text equals its stored
// group text exactly ("02" and "2 " belong to none). Every opening starts at the filter's first item.

#include "dictionaries/DictionaryListForm.h"
#include "dictionaries/GroupedEditForm.h"

#include <vector>

class QLabel;

namespace Platform
{
class ChoiceCombo;
}

struct GroupFilterSetup
{
    QString label;
    int labelWidth = 0; // at least; a wider caption widens it
    int filterLeft = 0;
    int filterWidth = 0;
    const std::vector<GroupCaption> *groups = nullptr;
    bool sorted = false; // captions in Polish order (equal captions keep their order), else in table order
};

class GroupedListForm : public DictionaryListForm
{
    Q_OBJECT

public:
    QLabel *Label;
    Platform::ChoiceCombo *Group;

protected:
    GroupedListForm(Dictionary dictionary, const QString &prefix, const QString &helpText,
                    const GroupFilterSetup &filter);

    // The group shown, as decimal text; empty only before the filter is filled.
    QString CurrentGroupText() const;

    // The dictionary's edit dialog; the list hands it the group shown.
    virtual std::unique_ptr<GroupedEditForm> CreateGroupedEditForm() = 0;

    std::unique_ptr<EntryEditForm> CreateEditForm() final;
    bool RowListed(const EntryRow &row) const override;
    void ShowExtras() override;

private:
    void GroupChange();

    std::vector<GroupCaption> items_; // in the order shown
};
