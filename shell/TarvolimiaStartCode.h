#pragma once

// The quick-start wizard: a finished card in four steps. Steps 1 to 3 choose the company, the card template and the
// competence profile by the card list's rules (the only record of its kind is taken at once unless its view switch
// is on; otherwise the user picks it from its list); step 4 creates the card in the card editor, and afterwards
// corrects or prints that same card. "Wstecz" and "Dalej" move between the steps and keep every choice.
//
// The pick lists and the card editor are opened through the given CardOpeners.

#include "cards/CardChoices.h"
#include "cards/CardOrigin.h"
#include "cards/CardWindowOpening.h"
#include "core/ui/ConventionDialog.h"

#include <QString>

#include <array>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class StartTimer;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaStartForm : public ConventionDialog
{
    Q_OBJECT

public:
    explicit TTarvolimiaStartForm(CardOpeners &openers = StandardCardOpeners());
    ~TTarvolimiaStartForm() override;

    static constexpr int kSteps = 4;

    // The step shown, 0 to 3.
    int Step = 0;

    // The choices of steps 1 to 3, and the card made in step 4 (empty until its first save).
    CardOrigin Chosen;
    QString CreatedCardId;
    QString CreatedCardName;

    // One step's page; the shown one fills the window, the others are collapsed.
    struct StepPanel
    {
        QWidget *panel = nullptr;
        Platform::ReadOnlyMemo *help = nullptr;
        Platform::ReadOnlyMemo *info = nullptr;
        QLabel *caption = nullptr;
        QLineEdit *choice = nullptr;
        ImageButton *act = nullptr;  // "Wybierz ...", or in step 4 the card's own button
        ImageButton *back = nullptr; // none in step 1
        ImageButton *next = nullptr; // "Dalej", or "Drukuj" in step 4
        ImageButton *close = nullptr;
    };
    std::array<StepPanel, kSteps> Panels;

    ImageButton *TarvolimiaStartFirm;
    ImageButton *TarvolimiaStartForm;
    ImageButton *TarvolimiaStartProfil;
    ImageButton *TarvolimiaStartCard;
    ImageButton *TarvolimiaStartPrint;
    StartTimer *TarvolimiaStartStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void ShowStep();
    void SetHelpAndInfoTexts();

    void TarvolimiaStartFirmImageClick();
    void TarvolimiaStartFormImageClick();
    void TarvolimiaStartProfilImageClick();
    void TarvolimiaStartCardImageClick();
    void TarvolimiaStartPrintImageClick();
    void TarvolimiaStartNextImageClick();
    void TarvolimiaStartBackImageClick();
    void TarvolimiaStartClose1ImageClick();

    // Steps 1 to 3: the sole record or the one picked into record, its name shown in shownIn.
    void Choose(const RecordChoice &choice, quint8 viewSwitch, const PickRecord &pick, NameIdPair &record,
                QLineEdit *shownIn);
    void ShowCreatedCard();

    CardOpeners &Openers;
    CardChoices Choices;
};
