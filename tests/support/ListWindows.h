#pragma once

// Driving list windows as a person would: the list box, buttons and start timer of a window whose components are
// named prefix + "List", prefix + "AddLabel" ... (every list window and the menus built like them). An empty prefix
// means the window's own parts: a list window has one list and one start timer.

#include "core/ui/WindowOpening.h"

#include <QString>
#include <QStringList>

#include "tests/support/ModalDriver.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class QListWidget;
class QWidget;

// Processes events until the window's start timer (prefix + "StartTimer") has run; any window it opened was
// answered inside.
void WaitStarted(QWidget &window, const QString &prefix = QString());

QListWidget *ListOf(QWidget &window, const QString &prefix = QString());
QStringList Items(QWidget &window, const QString &prefix = QString());

// The text of the selected item, or "-" when none is selected.
QString Selected(QWidget &window, const QString &prefix = QString());

void ClickItem(QWidget &window, const QString &text, const QString &prefix = QString());

// The enabled buttons by their captions' initials, Utwórz Popraw Usuń Pobierz Zamknij read "ACUPZ" ("Popraw" is C
// after its picture); "-" for a disabled one.
QString Buttons(QWidget &window, const QString &prefix = QString());

// The two heights of the shared list window: full (client area 412 high) and short (284), where the button rows and
// the lower rule stand 128 pixels higher over a shorter list.
enum class ListHeight
{
    Full,
    Short
};

// Every part of a list window with its place in that height, for ExpectLayout with the window's prefix.
std::vector<LayoutPart> ListWindowParts(ListHeight height);

// Every part of the shared edit dialog of a name and a note (client area 594 by 222), for ExpectLayout.
std::vector<LayoutPart> NameNoteEditParts();

// Answers the child window of type Form that opener opens next, checking that the opener is hidden meanwhile.
template <class Form>
void ExpectChild(
    ModalDriver &driver, QWidget &opener, std::function<void(Form &)> act = [](Form &form) { ClickCloseBox(form); })
{
    driver.Expect<Form>([&opener, act](Form &form) {
        EXPECT_EQ(WindowAlpha(&opener), 0) << "the opener hides while " << form.metaObject()->className() << " is open";
        act(form);
    });
}
