#pragma once

// The list box of the program's list windows and menus: single selection, items of one fixed height, no horizontal
// scroll bar, and a chosen item that stays chosen (a click below the items, a Ctrl+click or Ctrl+Space on the chosen
// item would leave nothing selected in Qt's list; the list box the windows were laid out for never does).

#include <QRect>
#include <QString>

class QListWidget;
class QWidget;

QListWidget *AddEntryList(QWidget *parent, const QString &name, const QRect &rect);
