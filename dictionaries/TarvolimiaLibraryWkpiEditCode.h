#pragma once

// The edit dialog of the key performance indicators.

#include "dictionaries/GroupedEditForm.h"

class TTarvolimiaLibraryWkpiEditForm : public GroupedEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryWkpiEditForm();
};
