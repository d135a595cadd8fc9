#pragma once

// The list window of the dictionary of certificates and formal qualifications.

#include "dictionaries/DictionaryListForm.h"

class TTarvolimiaLibraryCertForm : public DictionaryListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryCertForm();

protected:
    std::unique_ptr<EntryEditForm> CreateEditForm() override;
};
