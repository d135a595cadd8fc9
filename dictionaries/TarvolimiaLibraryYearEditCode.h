#pragma once

// The edit dialog of the dictionary of years of experience.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryYearEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryYearEditForm();
};
