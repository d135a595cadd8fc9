#pragma once

// The edit dialog of the competence dictionary.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryCompetencesEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryCompetencesEditForm();
};
