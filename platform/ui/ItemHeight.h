#pragma once

// Items of one fixed height in a list, whatever the font and the style would make them: the windows' lists were
// laid out for rows of a given number of pixels.

class QAbstractItemView;

namespace Platform
{

void SetItemHeight(QAbstractItemView *view, int pixels);

} // namespace Platform
