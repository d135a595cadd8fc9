/*
 * Maps a task group number to its built-in table, returning an empty table for numbers outside 1
 * to 25.
 */
#include "dictionaries/DefaultContents.h"

#include "dictionaries/DefaultTaskGroups.h"

#include <array>

namespace DefaultContents
{

const TaskGroup &Tasks(int group)
{
    using GroupTable = const TaskGroup &(*)();
    static constexpr std::array<GroupTable, 25> groups{
        TaskGroup01, TaskGroup02, TaskGroup03, TaskGroup04, TaskGroup05, TaskGroup06, TaskGroup07,
        TaskGroup08, TaskGroup09, TaskGroup10, TaskGroup11, TaskGroup12, TaskGroup13, TaskGroup14,
        TaskGroup15, TaskGroup16, TaskGroup17, TaskGroup18, TaskGroup19, TaskGroup20, TaskGroup21,
        TaskGroup22, TaskGroup23, TaskGroup24, TaskGroup25,
    };
    static const TaskGroup none{0, {}};
    // Example: 25 passes and calls groups[24], TaskGroup25; 0 or 26 yields none, whose empty rows
    // make a writer write nothing and succeed.
    if (group < 1 || group > static_cast<int>(groups.size()))
        return none;
    return groups[group - 1]();
}

} // namespace DefaultContents
