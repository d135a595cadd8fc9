#pragma once

// What the GUI tests of the dictionary windows look at besides the list (tests/support/ListWindows.h): the messages,
// an edit dialog's name and note, the keys a list hands its editor, the tab order.

#include "tests/support/ListWindows.h"

#include <QString>
#include <QStringList>

class QWidget;

// The messages of the list windows and edit dialogs.
inline const QString kNoRight =
    QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa proszę "
                   "się skontaktować z administratorem programu.");
inline const QString kNoName = QStringLiteral(
    "Aby zapisać dane elementu musi ona posiadać nazwę. Podaj nazwę i ponownie wybierz przycisk \"Zapisz\".");
inline const QString kNameTaken = QStringLiteral(
    "Element kartoteki o podanej nazwie już istnieje. Zmień nazwę i ponownie wybierz przycisk \"Zapisz\".");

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
