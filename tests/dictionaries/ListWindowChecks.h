#pragma once

// What the GUI tests of list windows, edit dialogs and menus look at and do, as a user would. An empty prefix means
// the window's own parts: a list window has one list and one start timer, an edit dialog one name and one note.

#include "tests/support/ModalDriver.h"

#include "core/ui/WindowOpening.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class QListWidget;
class QWidget;

// The messages of the list windows and edit dialogs.
inline const QString kNoRight =
    QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa proszę "
                   "się skontaktować z administratorem programu.");
inline const QString kNoName = QStringLiteral(
    "Aby zapisać dane elementu musi ona posiadać nazwę. Podaj nazwę i ponownie wybierz przycisk \"Zapisz\".");
inline const QString kNameTaken = QStringLiteral(
    "Element kartoteki o podanej nazwie już istnieje. Zmień nazwę i ponownie wybierz przycisk \"Zapisz\".");

// Processes events until the window's start timer has run; any window it opened was answered inside.
void WaitStarted(QWidget &window, const QString &prefix = QString());

QListWidget *ListOf(QWidget &window, const QString &prefix = QString());

// The items in the order shown.
QStringList Items(QWidget &window, const QString &prefix = QString());

// The text of the selected item, or "-" when none is selected.
QString Selected(QWidget &window, const QString &prefix = QString());

void ClickItem(QWidget &window, const QString &text, const QString &prefix = QString());

// The enabled buttons of a list window by their captions' initials, Utwórz Popraw Usuń Pobierz Zamknij read "ACUPZ"
// ("Popraw" is C after its picture); "-" for a disabled one.
QString Buttons(QWidget &window, const QString &prefix = QString());

// The name and note boxes of an edit dialog.
void SetName(QWidget &editor, const QString &name);
QString NameShown(QWidget &editor);
QString NoteShown(QWidget &editor);

// The keys of an OtherNameKeys text, sorted, since they follow the folder's order; "!" marks a malformed text.
QStringList KeysOf(const QString &otherNameKeys);

// The widget Tab moves to from widget (disabled ones included, as the tab order lists them).
QWidget *NextTabStop(QWidget *widget);

// The text of an information dialog.
QString MessageOf(QWidget &dialog);

// Answers the child window of type Form that list opens next, checking that the list is hidden meanwhile.
template <class Form>
void ExpectChild(
    ModalDriver &driver, QWidget &list, std::function<void(Form &)> act = [](Form &form) { ClickCloseBox(form); })
{
    driver.Expect<Form>([&list, act](Form &form) {
        EXPECT_EQ(WindowAlpha(&list), 0) << "the list hides while " << form.metaObject()->className() << " is open";
        act(form);
    });
}
