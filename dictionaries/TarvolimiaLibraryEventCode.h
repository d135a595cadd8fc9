#pragma once

// The list window of the dictionary of key situations.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryEventForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryEventForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
