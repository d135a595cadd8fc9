#pragma once

// The list window of the dictionary of education levels.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryEducationForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryEducationForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
