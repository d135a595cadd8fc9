/*
 * Declares the 25 task-group accessors, each returning a reference to a table built once in its
 * own source file. Their order here carries no meaning; what counts is the function table in
 * Tasks, where slot i holds group i + 1, so a new group must be added there too.
 */
#pragma once

// One function per task group, each in its own source file; DefaultContents::Tasks dispatches to them.

#include "dictionaries/DefaultContents.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup01();
const TaskGroup &TaskGroup02();
const TaskGroup &TaskGroup03();
const TaskGroup &TaskGroup04();
const TaskGroup &TaskGroup05();
const TaskGroup &TaskGroup06();
const TaskGroup &TaskGroup07();
const TaskGroup &TaskGroup08();
const TaskGroup &TaskGroup09();
const TaskGroup &TaskGroup10();
const TaskGroup &TaskGroup11();
const TaskGroup &TaskGroup12();
const TaskGroup &TaskGroup13();
const TaskGroup &TaskGroup14();
const TaskGroup &TaskGroup15();
const TaskGroup &TaskGroup16();
const TaskGroup &TaskGroup17();
const TaskGroup &TaskGroup18();
const TaskGroup &TaskGroup19();
const TaskGroup &TaskGroup20();
const TaskGroup &TaskGroup21();
const TaskGroup &TaskGroup22();
const TaskGroup &TaskGroup23();
const TaskGroup &TaskGroup24();
const TaskGroup &TaskGroup25();

} // namespace DefaultContents
