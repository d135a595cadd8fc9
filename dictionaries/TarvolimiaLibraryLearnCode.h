#pragma once

// The list window of the dictionary of required training.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryLearnForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryLearnForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
