#pragma once

// The list window of the dictionary of years of experience.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryYearForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryYearForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
