/*
 * Helpers for tests of list windows. They hold tables of the expected place of each part, for the
 * two list heights and for the name-and-note dialog, and they find the list, start timer and
 * button labels by prefix plus part name. With an empty prefix the name is ignored and the first
 * direct child of the wanted type is taken, so a window must hold one list and one start timer.
 * WaitStarted pumps events until the start timer stops. The other helpers read or click the list
 * found by ListOf.
 */
#include "tests/support/ListWindows.h"

#include "core/ui/StartTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace
{

// One row per part: its place in the full and in the short list window.
const struct
{
    const char *name;
    QRect full;
    // Only the list and the parts below it differ from full: the list is 128 shorter and each
    // lower part sits 128 higher, e.g. AddImage at y 343 moves to 215.
    QRect shortened;
    // Only the labels carry a caption; every other row leaves it null.
    const char *text = nullptr;
} kListParts[] = {
    {"Image1", QRect(8, 8, 48, 48), QRect(8, 8, 48, 48)},
    {"Bevel1", QRect(61, 8, 3, 50), QRect(61, 8, 3, 50)},
    {"HelpText", QRect(70, 8, 516, 50), QRect(70, 8, 516, 50)},
    {"Bevel2", QRect(8, 64, 578, 2), QRect(8, 64, 578, 2)},
    {"List", QRect(8, 72, 578, 265), QRect(8, 72, 578, 137)},
    {"AddImage", QRect(8, 343, 24, 24), QRect(8, 215, 24, 24)},
    {"AddLabel", QRect(38, 351, 0, 0), QRect(38, 223, 0, 0), "Utwórz"},
    {"CorectImage", QRect(90, 343, 24, 24), QRect(90, 215, 24, 24)},
    {"CorectLabel", QRect(120, 351, 0, 0), QRect(120, 223, 0, 0), "Popraw"},
    {"DeleteImage", QRect(506, 343, 24, 24), QRect(506, 215, 24, 24)},
    {"DeleteLabel", QRect(536, 351, 0, 0), QRect(536, 223, 0, 0), "Usuń"},
    {"Bevel9", QRect(8, 373, 578, 2), QRect(8, 245, 578, 2)},
    {"GetImage", QRect(421, 381, 24, 24), QRect(421, 253, 24, 24)},
    {"GetLabel", QRect(451, 389, 0, 0), QRect(451, 261, 0, 0), "Pobierz"},
    {"CloseImage", QRect(506, 381, 24, 24), QRect(506, 253, 24, 24)},
    {"CloseLabel", QRect(536, 390, 0, 0), QRect(536, 262, 0, 0), "Zamknij"},
};

// With a prefix, any descendant with that full name is found; without one, the type alone decides.
template <class Child> Child *PartOf(QWidget &window, const QString &prefix, const char *name)
{
    if (!prefix.isEmpty())
        return window.findChild<Child *>(prefix + QLatin1String(name));
    return window.findChild<Child *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Each table row becomes one part, with the full or the shortened rect chosen by height.
std::vector<LayoutPart> ListWindowParts(ListHeight height)
{
    std::vector<LayoutPart> parts;
    for (const auto &part : kListParts)
        parts.push_back({part.name, height == ListHeight::Full ? part.full : part.shortened, part.text});
    return parts;
}

std::vector<LayoutPart> NameNoteEditParts()
{
    return {
        {"Image1", QRect(8, 8, 48, 48)},          {"HelpText", QRect(70, 8, 516, 50)},
        {"Label1", QRect(8, 75, 0, 0), "Nazwa"},  {"Edit1", QRect(70, 72, 516, 21)},
        {"Label2", QRect(8, 102, 0, 0), "Uwagi"}, {"Edit2", QRect(70, 99, 516, 78)},
        {"SaveImage", QRect(413, 191, 24, 24)},   {"SaveLabel", QRect(443, 199, 0, 0), "Zapisz"},
        {"CloseImage", QRect(494, 191, 24, 24)},  {"CloseLabel", QRect(524, 200, 0, 0), "Rezygnuj"},
    };
}

void WaitStarted(QWidget &window, const QString &prefix)
{
    auto *timer = PartOf<StartTimer>(window, prefix, "StartTimer");
    ASSERT_TRUE(timer);
    // Waits at most 3 s. Each processEvents call lasts up to 10 ms, so the start timer and any
    // ModalDriver timers still fire while it waits.
    const QDeadlineTimer deadline(3000);
    while (timer->isActive() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // On failure the ASSERT returns from this helper only, so the calling test goes on with the
    // failure recorded.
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
    // The match must be exact, and the first of any duplicate texts is clicked.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    // The item is scrolled into view first, so its visual rect lies inside the viewport and the
    // click lands on it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
}

QString Buttons(QWidget &window, const QString &prefix)
{
    // Without a prefix, it is the list's object name minus its last four characters ("List"); a
    // list named "UsersList", say, gives "Users".
    const QString own = prefix.isEmpty() ? ListOf(window)->objectName().chopped(4) : prefix;
    const std::pair<const char *, char> buttons[] = {
        {"Add", 'A'}, {"Corect", 'C'}, {"Delete", 'U'}, {"Get", 'P'}, {"Close", 'Z'}};
    QString states;
    for (const auto &[button, letter] : buttons) {
        const auto *label = window.findChild<QLabel *>(own + QLatin1String(button) + QStringLiteral("Label"));
        // A label that is missing counts as disabled, so "-" also marks a button the window lacks.
        states += label && label->isEnabled() ? QLatin1Char(letter) : QLatin1Char('-');
    }
    return states;
}
