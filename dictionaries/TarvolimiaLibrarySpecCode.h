#pragma once

// The list window of the specialisations of formal education, filtered by education level. Two levels share
// group 2, so they list the same entries.

#include "dictionaries/GroupedListForm.h"

class TTarvolimiaLibrarySpecForm : public GroupedListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibrarySpecForm();

protected:
    std::unique_ptr<GroupedEditForm> CreateGroupedEditForm() override;
};
