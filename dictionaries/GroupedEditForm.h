#pragma once

// The edit dialog of a dictionary whose entries carry a group: it writes the group its list hands over with the
// entry, on both a new and a changed entry, and never shows it. No window moves an entry to another group.

#include "dictionaries/DictionaryEditForm.h"

class GroupedEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    // The group number as decimal text, set by the list before showing.
    QString EntryGroup;

protected:
    using DictionaryEditForm::DictionaryEditForm;

    QString FurtherValue() const override { return EntryGroup; }
};
