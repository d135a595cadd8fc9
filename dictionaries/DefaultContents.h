#pragma once

// The built-in contents that fill an empty dictionary folder. Texts are UTF-8 and are written to the entry files
// exactly as they stand here: double spaces, odd spellings and trailing no-break spaces are part of the data.

#include <vector>

namespace DefaultContents
{

using TextList = std::vector<const char *>;

struct Role
{
    const char *name;
    const char *note;
};

// One row of a task group's table: the task, then its filled action cells in column order.
struct TaskRow
{
    const char *name;
    TextList actions;
};

struct TaskGroup
{
    int columns; // action cells per row in this group's table; a row fills at most this many
    std::vector<TaskRow> rows;
};

const TextList &Competences();
const std::vector<Role> &Roles();
const TextList &Education();
const TextList &Tools();
const TextList &WorkConditions();
const TextList &Learning();
const TextList &Years();
const TextList &Certificates();
const TextList &Events();

// Index 0 holds group "1".
const std::vector<TextList> &Specialisations(); // 2 groups
const std::vector<TextList> &Kpis();            // 10 groups

// group is 1 to 25; any other number gives an empty group.
const TaskGroup &Tasks(int group);

} // namespace DefaultContents
