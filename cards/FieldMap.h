#pragma once

// The hit map of a laid-out card: one record per clickable cell, in drawing order. A point is looked up in the
// records as they were made, never by splitting a text on every mouse move.

#include <QString>

#include <vector>

struct FieldMapRecord
{
    int code = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int index = 0;    // the item of a list field, the task of the task table
    int subIndex = 0; // the action of a task

    bool operator==(const FieldMapRecord &) const = default;
};

// What a point on the card hits: code 0 with index and sub-index 0 when nothing.
struct FieldHit
{
    int code = 0;
    int index = 0;
    int subIndex = 0;

    bool operator==(const FieldHit &) const = default;
};

// The first record whose rectangle holds (x, y), all four edges included, so on a line two cells share the one
// recorded first (the upper or the left one) wins.
FieldHit HitTestField(const std::vector<FieldMapRecord> &map, int x, int y);

// The map as text: each record's seven numbers each followed by ";", the record followed by TAB.
QString FieldMapText(const std::vector<FieldMapRecord> &map);
