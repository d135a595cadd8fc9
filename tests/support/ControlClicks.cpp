/*
 * Drives a combo box and a check list through their own views, as a person would. PickComboItem
 * opens the popup, waits until it is shown, makes the entry current and presses Return in it, so
 * the box takes the pick by its usual path. ClickCheckBox asks the style where a row's check
 * indicator lies and clicks its centre. A bad index or row fails the test and nothing is clicked.
 */
#include "tests/support/ControlClicks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

void PickComboItem(QComboBox &box, int index)
{
    if (index < 0 || index >= box.count()) {
        ADD_FAILURE() << "No entry " << index << " in " << box.objectName().toStdString();
        return;
    }
    box.showPopup();
    QAbstractItemView *list = box.view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        ADD_FAILURE() << "The list of " << box.objectName().toStdString() << " did not open";
        return;
    }
    // The row is taken from the column the box shows, so a box whose model column is not 0 still
    // picks the right entry.
    const QModelIndex entry = box.model()->index(index, box.modelColumn());
    list->scrollTo(entry);
    list->setCurrentIndex(entry);
    QTest::keyClick(list, Qt::Key_Return);
}

void ClickCheckBox(QListWidget &list, int row)
{
    QListWidgetItem *item = list.item(row);
    if (!item) {
        ADD_FAILURE() << "No row " << row << " in " << list.objectName().toStdString();
        return;
    }
    list.scrollToItem(item);
    // The option is filled with the row's rect, features, check state and text, so the style works
    // out the indicator for this very item.
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = item->checkState();
    option.text = item->text();
    option.font = list.font();
    option.widget = &list;
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}
