#pragma once

// The list window of the tasks, filtered by task group, with "Czynności": it opens the actions of the selected task
// for managing (right 3200), in manage mode even while the task list itself is picking. The task list is not read
// again afterwards, since the actions change nothing in it.

#include "dictionaries/GroupedListForm.h"

class ImageButton;

class TTarvolimiaLibraryTaskForm : public GroupedListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryTaskForm();

    ImageButton *TarvolimiaLibraryTaskAction;

protected:
    std::unique_ptr<GroupedEditForm> CreateGroupedEditForm() override;
    void UpdateExtraButtons(bool hasSelection) override;

private:
    void TarvolimiaLibraryTaskActionImageClick();
};
