#pragma once

// The edit dialog of the specialisations of formal education.

#include "dictionaries/GroupedEditForm.h"

class TTarvolimiaLibrarySpecEditForm : public GroupedEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibrarySpecEditForm();
};
