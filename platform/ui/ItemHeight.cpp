/*
 * Installs a delegate on a view whose size hint keeps the style's width and replaces the height,
 * so every row is the given number of pixels high.
 */
#include "platform/ui/ItemHeight.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace Platform
{

namespace
{

class ItemHeightDelegate : public QStyledItemDelegate
{
public:
    ItemHeightDelegate(QObject *parent, int pixels) : QStyledItemDelegate(parent), pixels_(pixels) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), pixels_);
    }

private:
    int pixels_;
};

} // namespace

void SetItemHeight(QAbstractItemView *view, int pixels)
{
    // The delegate has the view as its parent, so it is deleted with the view.
    view->setItemDelegate(new ItemHeightDelegate(view, pixels));
}

} // namespace Platform
