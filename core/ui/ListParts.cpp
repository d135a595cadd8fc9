/*
 * Builds the program's list box and keeps its selection from being emptied. AddEntryList creates a
 * single-selection QListWidget with fixed item height, connects the optional callback to selection
 * changes, and attaches a KeepChosenItem filter to both the list and its viewport. Each item's
 * Qt::UserRole data carries a row index: SelectedRowIndex reads it back and SelectRowIndex
 * searches for it.
 */
#include "core/ui/ListParts.h"

#include "platform/ui/ItemHeight.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <utility>

namespace
{

constexpr int kItemHeight = 13;

// Event filter whose QObject parent is the list. It swallows the key and mouse events that would
// clear the current selection, and calls changed_ after every key release in the list.
class KeepChosenItem : public QObject
{
public:
    KeepChosenItem(QListWidget *list, std::function<void()> changed)
        : QObject(list), list_(list), viewport_(list->viewport()), changed_(std::move(changed))
    {
        list->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // In single selection Ctrl+Space toggles the current item off; eating the press keeps
            // it chosen.
            if (key->key() == Qt::Key_Space && key->modifiers().testFlag(Qt::ControlModifier))
                return true;
        }
        // Every released key triggers changed_, even when the selection did not move, including
        // the release of a swallowed Ctrl+Space.
        if (watched == list_ && event->type() == QEvent::KeyRelease && changed_)
            changed_();
        // The viewport is compared by its stored address: the filter also sees events while the list is destroyed.
        if (watched == viewport_ &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = list_->indexAt(mouse->position().toPoint());
            // A press on empty space gives an invalid index, and a Ctrl+press on the selected item
            // would deselect it; both are eaten. A Ctrl+click on an unselected item still passes
            // through.
            if (!index.isValid() ||
                (mouse->modifiers().testFlag(Qt::ControlModifier) && list_->selectionModel()->isSelected(index)))
                return true;
        }
        return false;
    }

private:
    QListWidget *list_;
    QWidget *viewport_;
    std::function<void()> changed_;
};

} // namespace

QListWidget *AddEntryList(QWidget *parent, const QString &name, const QRect &rect, std::function<void()> changed)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    Platform::SetItemHeight(list, kItemHeight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (changed)
        QObject::connect(list, &QListWidget::itemSelectionChanged, parent, changed);
    // Move happens after the connect took its own copy; an empty callback leaves changed_ empty,
    // so key releases call nothing.
    new KeepChosenItem(list, std::move(changed));
    return list;
}

int SelectedRowIndex(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    // With SingleSelection at most one item is selected. An item without UserRole data reads as 0,
    // not -1.
    return items.isEmpty() ? -1 : items.first()->data(Qt::UserRole).toInt();
}

bool SelectRowIndex(QListWidget *list, int rowIndex)
{
    // Matches by stored row index, not position; when indices repeat, the first matching item
    // wins.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toInt() == rowIndex) {
            list->setCurrentRow(i);
            return true;
        }
    }
    return false;
}
