#include "tests/support/ListWindows.h"

#include "core/ui/StartTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace
{

template <class Child> Child *PartOf(QWidget &window, const QString &prefix, const char *name)
{
    if (!prefix.isEmpty())
        return window.findChild<Child *>(prefix + QLatin1String(name));
    return window.findChild<Child *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void WaitStarted(QWidget &window, const QString &prefix)
{
    auto *timer = PartOf<StartTimer>(window, prefix, "StartTimer");
    ASSERT_TRUE(timer);
    const QDeadlineTimer deadline(3000);
    while (timer->isActive() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(timer->isActive()) << "start timer never ran";
}

QListWidget *ListOf(QWidget &window, const QString &prefix)
{
    return PartOf<QListWidget>(window, prefix, "List");
}

QStringList Items(QWidget &window, const QString &prefix)
{
    QStringList items;
    QListWidget *list = ListOf(window, prefix);
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QString Selected(QWidget &window, const QString &prefix)
{
    const QList<QListWidgetItem *> items = ListOf(window, prefix)->selectedItems();
    return items.isEmpty() ? QStringLiteral("-") : items.first()->text();
}

void ClickItem(QWidget &window, const QString &text, const QString &prefix)
{
    QListWidget *list = ListOf(window, prefix);
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
}

QString Buttons(QWidget &window, const QString &prefix)
{
    const QString own = prefix.isEmpty() ? ListOf(window)->objectName().chopped(4) : prefix;
    const std::pair<const char *, char> buttons[] = {
        {"Add", 'A'}, {"Corect", 'C'}, {"Delete", 'U'}, {"Get", 'P'}, {"Close", 'Z'}};
    QString states;
    for (const auto &[button, letter] : buttons) {
        const auto *label = window.findChild<QLabel *>(own + QLatin1String(button) + QStringLiteral("Label"));
        states += label && label->isEnabled() ? QLatin1Char(letter) : QLatin1Char('-');
    }
    return states;
}
