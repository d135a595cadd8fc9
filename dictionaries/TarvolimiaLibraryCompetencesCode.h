#pragma once

// The list window of the competence dictionary.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryCompetencesForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryCompetencesForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
