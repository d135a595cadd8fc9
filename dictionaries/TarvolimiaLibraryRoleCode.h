#pragma once

// The list window of the dictionary of roles in a task.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryRoleForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryRoleForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
