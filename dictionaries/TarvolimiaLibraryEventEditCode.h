#pragma once

// The edit dialog of the dictionary of key situations.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryEventEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryEventEditForm();
};
