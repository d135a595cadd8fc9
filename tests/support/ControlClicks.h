#pragma once

// Working controls as a person does, for the controls that ClickChild alone cannot work.

class QComboBox;
class QListWidget;

// Opens the drop-down list, moves to the entry and presses Enter, so the box acts as after a pick by hand.
void PickComboItem(QComboBox &box, int index);

// Clicks the check box of a row of a check list.
void ClickCheckBox(QListWidget &list, int row);
