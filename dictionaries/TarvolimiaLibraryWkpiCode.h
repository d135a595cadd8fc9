#pragma once

// The list window of the key performance indicators, filtered by business area.

#include "dictionaries/GroupedListForm.h"

class TTarvolimiaLibraryWkpiForm : public GroupedListForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryWkpiForm();

protected:
    std::unique_ptr<GroupedEditForm> CreateGroupedEditForm() override;
};
