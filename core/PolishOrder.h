#pragma once

// Polish alphabetical order, the order of every list of names the user sees.

#include <QCollator>

#include <algorithm>

// Polish collation with letter case ignored.
QCollator PolishCollator();

// Sorts items by nameOf(item) in Polish order; items with equal names keep their order. Names are compared directly:
// most comparisons end at the first letters, which is cheaper than making a sort key for every name.
template <typename Iterator, typename NameOf> void SortByPolishName(Iterator first, Iterator last, NameOf nameOf)
{
    const QCollator collator = PolishCollator();
    std::stable_sort(first, last,
                     [&](const auto &a, const auto &b) { return collator.compare(nameOf(a), nameOf(b)) < 0; });
}
