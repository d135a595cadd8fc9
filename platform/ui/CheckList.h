#pragma once

// A list of items with check boxes. Each item carries a value of its own and may be locked: a locked item is shown
// greyed, its box cannot be changed by the user, yet it can still be selected. CheckChanged follows every change of
// a box, by the user or by code; windows that set boxes from code ignore it while they do.

#include <QListWidget>
#include <QVariant>

namespace Platform
{

class CheckList : public QListWidget
{
    Q_OBJECT

public:
    explicit CheckList(QWidget *parent = nullptr);

    // Appends an item and returns its index.
    int AddItem(const QString &text, const QVariant &value = QVariant());

    bool IsChecked(int index) const;
    void SetChecked(int index, bool checked);

    bool IsItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);

    QVariant ItemValue(int index) const;

Q_SIGNALS:
    void CheckChanged(int index);

private:
    void ItemChanged(QListWidgetItem *item);
};

} // namespace Platform
