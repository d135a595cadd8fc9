#pragma once

// What the card list and the quick-start wizard both open: the card editor with its inputs, and the company,
// template and profile lists to pick from (pick protocol). Each runs modally over opener, which is hidden meanwhile.

#include "cards/CardChoices.h"
#include "cards/CardOrigin.h"

#include <QString>

class QWidget;

// The card editor's inputs as its openers set them.
struct CardEditorInputs
{
    int CardEditMode = 0; // 0 create or correct, 2 print and close
    int ViewOnly = 0;
    CardOrigin Origin; // a new card's; empty when a saved card is opened
    QString CardId;    // empty for a new card
    QString CardName;
};

// The card editor and the three pick lists as the card list and the quick-start wizard open them. The windows take
// the standard ones unless they are given others (tests give a fake that plays them).
class CardOpeners
{
public:
    virtual ~CardOpeners();

    // Runs the card editor and returns its DialogResult; cardId and cardName receive the editor's CardId (a new
    // card's id after its save) and CardName.
    virtual int OpenCardEditor(QWidget *opener, const CardEditorInputs &inputs, QString &cardId, QString &cardName);

    // The pick lists: true when the user picked an entry, which picked then holds.
    virtual bool PickFirm(QWidget *opener, const QString &preselectId, NameIdPair &picked);
    virtual bool PickTemplate(QWidget *opener, const QString &preselectId, NameIdPair &picked);
    virtual bool PickProfile(QWidget *opener, const QString &preselectId, NameIdPair &picked);

    // The saved card cardId printed through the card editor in print mode, which loads it, shows it and closes
    // itself once it is printed.
    void PrintSavedCard(QWidget *opener, const QString &cardId);
};

// The openers of the real windows.
CardOpeners &StandardCardOpeners();

// ScanCardChoices for a window: the critical-error dialog over window once for each kind whose files all failed.
void LoadCardChoices(QWidget *window, CardChoices &choices);
