#pragma once

// The list window of the dictionary of working conditions.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryWoCoForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryWoCoForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
