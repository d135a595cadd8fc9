#pragma once

// The edit dialog of the dictionary of certificates and formal qualifications.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryCertEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryCertEditForm();
};
