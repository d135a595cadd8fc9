#pragma once

// The list box of the program's list windows and menus: single selection, items of one fixed height, no horizontal
// scroll bar, and a chosen item that stays chosen (a click below the items, a Ctrl+click or Ctrl+Space on the chosen
// item would leave nothing selected in Qt's list; the list box the windows were laid out for never does).

//
// changed, when given, is called whenever the selection changes and after every key released in the list (the
// windows set their buttons then). Each item holds the index of its row in the window's own rows as its data.

#include <QRect>
#include <QString>

#include <functional>

class QListWidget;
class QWidget;

QListWidget *AddEntryList(QWidget *parent, const QString &name, const QRect &rect, std::function<void()> changed = {});

// The row index held by the selected item; -1 without a selection.
int SelectedRowIndex(const QListWidget *list);

// Selects the item holding rowIndex; false when no item holds it.
bool SelectRowIndex(QListWidget *list, int rowIndex);
