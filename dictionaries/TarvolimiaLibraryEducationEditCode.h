#pragma once

// The edit dialog of the dictionary of education levels.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryEducationEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryEducationEditForm();
};
