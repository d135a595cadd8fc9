#pragma once

// The edit dialog of the dictionary of required training.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryLearnEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryLearnEditForm();
};
