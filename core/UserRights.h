#pragma once

// Every access right a user can be given, with the caption the rights dialog lists it under. The leading groups of
// "- " of a caption show its place in the tree; rows are independent of each other.

#include <QList>

#include <array>

struct RightRow
{
    int code;
    const char16_t *caption;
};

inline constexpr int kRightCount = 93;

// In the order the rights dialog lists them, which is also the order a user's rights are stored in.
const std::array<RightRow, kRightCount> &RightsTable();

// The codes of codes that the table holds, in table order; any other code is dropped.
QList<int> KnownRights(const QList<int> &codes);
