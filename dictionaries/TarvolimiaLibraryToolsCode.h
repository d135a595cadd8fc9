#pragma once

// The list window of the dictionary of tools and equipment.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryToolsForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryToolsForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
