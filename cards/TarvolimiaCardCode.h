#pragma once

// The card list: every live card by name, filtered by company and by a search phrase, with "Utwórz", "Popraw",
// "Drukuj", "Usuń" and "Zamknij". The main window opens it behind its base right; the buttons ask for theirs.
//
// "Utwórz" takes the company selected in the filter, and the only company, template and profile when their view
// switch is off; otherwise it asks through the pick lists. The card editor and the three pick lists are opened
// through the given CardOpeners.

#include "cards/CardChoices.h"
#include "cards/CardFiles.h"
#include "cards/CardOrigin.h"
#include "cards/CardWindowOpening.h"
#include "core/ui/ConventionDialog.h"

#include <QString>

#include <vector>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class StartTimer;

namespace Platform
{
class ChoiceCombo;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaCardForm : public ConventionDialog
{
    Q_OBJECT

public:
    explicit TTarvolimiaCardForm(CardOpeners &openers = StandardCardOpeners());
    ~TTarvolimiaCardForm() override;

    // The company selected in the filter (empty for "Wszystkie firmy"), and while a card is made the one chosen for
    // it; the template and profile chosen for the last card made while the window is open.
    CardOrigin Chosen;

    QLabel *TarvolimiaCardImage1;
    QFrame *TarvolimiaCardBevel1;
    Platform::ReadOnlyMemo *TarvolimiaCardHelpText;
    QFrame *TarvolimiaCardBevel2;
    QLabel *TarvolimiaCardLabel1;
    Platform::ChoiceCombo *TarvolimiaCardEdit1;
    QListWidget *TarvolimiaCardEdit2;
    QLabel *TarvolimiaCardLabel3;
    QLineEdit *TarvolimiaCardEdit3;
    QFrame *TarvolimiaCardBevel9;
    ImageButton *TarvolimiaCardAdd;
    ImageButton *TarvolimiaCardCorect;
    ImageButton *TarvolimiaCardPrint;
    ImageButton *TarvolimiaCardDelete;
    ImageButton *TarvolimiaCardClose;
    StartTimer *TarvolimiaCardStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    // A listed card and its search key, made once when the cards are read.
    struct CardEntry
    {
        CardRow row;
        QString key;
    };

    void TarvolimiaCardEdit1Change();
    void TarvolimiaCardEdit2Click();
    void TarvolimiaCardEdit3Change();
    void TarvolimiaCardAddImageClick();
    void TarvolimiaCardCorectImageClick();
    void TarvolimiaCardPrintImageClick();
    void TarvolimiaCardDeleteImageClick();
    void TarvolimiaCardCloseImageClick();

    void LoadFirmFilter();
    void FillFirmFilter();
    void LoadCards();
    void FilterCards();
    void LoadChoices();

    // The company of the selected filter item; null for "Wszystkie firmy".
    const EntryRow *FilterFirm() const;
    const CardEntry *SelectedCard() const;
    void Reselect(const QString &cardId);

    CardOpeners &Openers;
    std::vector<EntryRow> FirmRows;
    std::vector<CardEntry> CardRows;
    std::vector<int> CardOrder; // CardRows in Polish order of their names
    CardChoices Choices;
};
