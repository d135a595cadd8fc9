#pragma once

// The edit dialog of the dictionary of tools and equipment.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryToolsEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryToolsEditForm();
};
