/*
 * Keeps each item's state in item data roles: the value in Qt::UserRole, the lock in kLockedRole
 * and the last box state in kLastStateRole. ItemChanged compares the box with that last state, so
 * CheckChanged fires only when a box really flips, whether the user or SetChecked changed it.
 */
#include "platform/ui/CheckList.h"

namespace Platform
{

namespace
{

constexpr int kLockedRole = Qt::UserRole + 1;
// AddItem sets this to false to match the unchecked box, so the first check is reported as a
// change.
constexpr int kLastStateRole = Qt::UserRole + 2;

} // namespace

CheckList::CheckList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemChanged, this, &CheckList::ItemChanged);
}

int CheckList::AddItem(const QString &text, const QVariant &value)
{
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, value);
    item->setData(kLastStateRole, false);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    addItem(item);
    return count() - 1;
}

bool CheckList::IsChecked(int index) const
{
    const QListWidgetItem *listItem = item(index);
    return listItem && listItem->checkState() == Qt::Checked;
}

void CheckList::SetChecked(int index, bool checked)
{
    if (QListWidgetItem *listItem = item(index))
        listItem->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CheckList::IsItemEnabled(int index) const
{
    const QListWidgetItem *listItem = item(index);
    // An index out of range reads as disabled, the same as a locked item.
    return listItem && !listItem->data(kLockedRole).toBool();
}

void CheckList::SetItemEnabled(int index, bool enabled)
{
    QListWidgetItem *listItem = item(index);
    if (!listItem)
        return;
    // The lock is stored rather than the enabled state, so an item without the role reads as
    // enabled.
    listItem->setData(kLockedRole, !enabled);
    // Without the user-checkable flag the box still shows its state, and the item stays selectable.
    Qt::ItemFlags flags = listItem->flags();
    flags.setFlag(Qt::ItemIsUserCheckable, enabled);
    listItem->setFlags(flags);
    // An empty brush brings back the palette's normal text colour.
    listItem->setForeground(enabled ? QBrush() : palette().brush(QPalette::Disabled, QPalette::Text));
}

QVariant CheckList::ItemValue(int index) const
{
    const QListWidgetItem *listItem = item(index);
    return listItem ? listItem->data(Qt::UserRole) : QVariant();
}

void CheckList::ItemChanged(QListWidgetItem *listItem)
{
    // itemChanged also follows text, colour and flag changes; only a box that changed counts.
    const bool checked = listItem->checkState() == Qt::Checked;
    if (listItem->data(kLastStateRole).toBool() == checked)
        return;
    listItem->setData(kLastStateRole, checked);
    Q_EMIT CheckChanged(row(listItem));
}

} // namespace Platform
