#pragma once

// The edit dialog of the dictionary of roles in a task.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryRoleEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryRoleEditForm();
};
