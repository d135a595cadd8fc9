#pragma once

// The edit dialog of the tasks: the grouped edit dialog, whose group the task list hands over as TaskGroup.

#include "dictionaries/GroupedEditForm.h"

class TTarvolimiaLibraryTaskEditForm : public GroupedEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryTaskEditForm();

    // The task's group as decimal text: the tasks' name for EntryGroup.
    QString &TaskGroup = EntryGroup;
};
