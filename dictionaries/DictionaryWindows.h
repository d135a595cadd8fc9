#pragma once

// The list window of a dictionary of the dictionary table, made by the one place that knows every dictionary's
// named window: the dictionary menu and the card editor open dictionaries through it.

#include "dictionaries/DictionaryListForm.h"
#include "dictionaries/DictionaryTable.h"

#include <memory>

// Null for the rows that have no list window of their own here (actions are listed per task, profiles by the
// profile list).
std::unique_ptr<DictionaryListForm> CreateDictionaryListForm(Dictionary dictionary);
