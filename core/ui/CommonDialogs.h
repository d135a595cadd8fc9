#pragma once

// The common dialogs opened the usual way (see ExecModal): the opener is dimmed while the dialog is shown, and
// DialogResult holds the dialog's result afterwards. opener may be null before any window exists.

#include <QString>

class QWidget;

// "Informacja": notices and refusals.
void ShowInformation(QWidget *opener, const QString &messageText);

// "Ostrzeżenie": the messages after which the program closes itself.
void ShowWarning(QWidget *opener, const QString &messageText);

// "Błąd krytyczny": the one report of every failed read or write of a data file.
void ShowCriticalError(QWidget *opener);

// "Decyzja": true when the user confirmed.
bool AskQuestion(QWidget *opener, const QString &questionText);

// "Wybór": optionsText holds each option followed by a TAB. Gives SelectedIndex: the option confirmed, or -1 (also
// after confirming an empty list; DialogResult then tells the two apart).
int AskChoice(QWidget *opener, const QString &optionsText);

// The test of every access right a user meets: true for the administrator or a user holding code; otherwise the
// refusal "Brak prawa dostępu ..." is shown over opener and the answer is false.
bool RequireRight(QWidget *opener, int code);
