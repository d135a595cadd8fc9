#include "core/ui/ListParts.h"

#include "platform/ui/ItemHeight.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace
{

constexpr int kItemHeight = 13;

class KeepChosenItem : public QObject
{
public:
    explicit KeepChosenItem(QListWidget *list) : QObject(list), list_(list), viewport_(list->viewport())
    {
        list->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Space && key->modifiers().testFlag(Qt::ControlModifier))
                return true;
        }
        // The viewport is compared by its stored address: the filter also sees events while the list is destroyed.
        if (watched == viewport_ &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QModelIndex index = list_->indexAt(mouse->position().toPoint());
            if (!index.isValid() ||
                (mouse->modifiers().testFlag(Qt::ControlModifier) && list_->selectionModel()->isSelected(index)))
                return true;
        }
        return false;
    }

private:
    QListWidget *list_;
    QWidget *viewport_;
};

} // namespace

QListWidget *AddEntryList(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    Platform::SetItemHeight(list, kItemHeight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new KeepChosenItem(list);
    return list;
}
