#pragma once

// The edit dialog of the dictionary of working conditions.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryWoCoEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryWoCoEditForm();
};
