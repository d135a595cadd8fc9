#pragma once

// What the card list and the quick-start wizard both open: the card editor with its inputs, and the company,
// template and profile lists to pick from (pick protocol). Each runs modally over opener, which is hidden meanwhile.

#include "cards/CardChoices.h"

#include <QString>

class QWidget;

// The card editor's inputs as its openers set them.
struct CardEditorInputs
{
    int CardEditMode = 0; // 0 create or correct, 2 print and close
    int ViewOnly = 0;
    QString FirmId;
    QString FirmName;
    QString FormId;
    QString FormName;
    QString ProfilId;
    QString ProfilName;
    QString CardId; // empty for a new card
    QString CardName;
};

// Runs the card editor and returns its DialogResult; cardId and cardName receive the editor's CardId (a new card's
// id after its save) and CardName.
int RunCardEditor(QWidget *opener, const CardEditorInputs &inputs, QString &cardId, QString &cardName);

// The pick lists: true when the user picked an entry, whose id and name then hold it.
bool PickCompany(QWidget *opener, const QString &preselectId, QString &id, QString &name);
bool PickCardTemplate(QWidget *opener, const QString &preselectId, QString &id, QString &name);
bool PickCompetenceProfile(QWidget *opener, const QString &preselectId, QString &id, QString &name);

// ScanCardChoices for a window: the critical-error dialog over window once for each kind whose files all failed.
void LoadCardChoices(QWidget *window, CardChoices &choices);
