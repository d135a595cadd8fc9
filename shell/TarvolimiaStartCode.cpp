/*
 * Runs a four-step wizard that builds a job description card: pick a firm, a form template and a
 * competence profile, then create the card. Each step is a full-size page, and ShowStep shows only
 * the page at Step. Chosen holds the three picks; each page's "Dalej" is enabled only once its
 * pick has an id. The last page's action button opens the card editor through Openers, with the
 * picks the first time and with the created card's id after that. "Drukuj" prints that card once
 * it exists. FormShow clears everything, and StartTimerWork loads the lists the picks choose from.
 */
#include "shell/TarvolimiaStartCode.h"

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace
{

constexpr int kWidth = 594;
constexpr int kHeight = 284;
// Right code that CheckRight must grant before a card is printed.
constexpr int kPrintRight = 1305;

const QString kHelpText = QStringLiteral(
    "Okienko umożliwia w czterech krokach utworzenie karty opisu stanowiska pracy. W każdym kroku znajduje się tekst "
    "wyjaśniający, co należy wykonać, aby przejść do kolejnego kroku. Pomiędzy krokami poruszamy się przyciskami "
    "\"Wstecz\" i \"Dalej\". Zawsze możemy zrezygnować, wybierając przycisk \"Zamknij\".");

const QString kCardCreatedInfo = QStringLiteral(
    "Karta opisu stanowiska pracy została utworzona. Możemy ją w każdym momencie wydrukować, wybierając przycisk "
    "\"Drukuj\", lub powrócić do edycji przyciskiem \"Popraw kartę opisu stanowiska pracy\".");

const QString kCreateCaption = QStringLiteral("Utwórz kartę opisu stanowiska pracy");
const QString kCorrectCaption = QStringLiteral("Popraw kartę opisu stanowiska pracy");

// What tells the four steps apart.
struct StepSetup
{
    QString choiceCaption;
    QString info;
    QString actName;
    QString actCaption;
};

// Texts and button names for each step, indexed by step number; built once on first use.
const std::array<StepSetup, TTarvolimiaStartForm::kSteps> &StepSetups()
{
    static const std::array<StepSetup, TTarvolimiaStartForm::kSteps> setups{{
        {QStringLiteral("Wybrana firma"),
         QStringLiteral("Pierwszym krokiem do stworzenia karty opisu stanowiska pracy jest wybranie firmy. Służy do "
                        "tego przycisk \"Wybierz firmę\". Program umożliwia tworzenie kart opisów stanowisk pracy dla "
                        "wielu firm. Po wyborze firmy uaktywni się przycisk \"Dalej\" i będziemy mogli przejść do "
                        "kolejnego kroku."),
         QStringLiteral("TarvolimiaStartFirm"), QStringLiteral("Wybierz firmę")},
        {QStringLiteral("Wybrany formularz"),
         QStringLiteral("Drugim krokiem do stworzenia karty opisu stanowiska pracy jest wybranie wzoru karty opisu "
                        "stanowiska pracy. Służy do tego przycisk \"Wybierz formularz\". Po wyborze formularza "
                        "uaktywni się przycisk \"Dalej\" i będziemy mogli przejść do kolejnego kroku."),
         QStringLiteral("TarvolimiaStartForm"), QStringLiteral("Wybierz formularz")},
        {QStringLiteral("Wybrany profil kompetencyjny"),
         QStringLiteral("Trzecim krokiem do stworzenia karty opisu stanowiska pracy jest wybranie profilu "
                        "kompetencyjnego. Służy do tego przycisk \"Wybierz profil kompetencyjny\". Po wyborze "
                        "formularza uaktywni się przycisk \"Dalej\" i będziemy mogli przejść do kolejnego kroku."),
         QStringLiteral("TarvolimiaStartProfil"), QStringLiteral("Wybierz profil kompetencyjny")},
        {QStringLiteral("Nazwa opisanego stanowiska pracy"),
         QStringLiteral("Wszystkie niezbędne dane zostały zebrane. Możemy już utworzyć kartę opisu stanowiska pracy. W "
                        "tym celu wybieramy przycisk \"Utwórz kartę opisu stanowiska pracy\"."),
         QStringLiteral("TarvolimiaStartCard"), kCreateCaption},
    }};
    return setups;
}

} // namespace

// Builds all four pages up front; only the captions, texts and buttons differ from step to step.
TTarvolimiaStartForm::TTarvolimiaStartForm(CardOpeners &openers)
    : ConventionDialog(kWidth, kHeight, QStringLiteral("Wersja dla niecierpliwych - krok 1 z 4")), Openers(openers)
{
    for (int i = 0; i < kSteps; ++i) {
        const StepSetup &setup = StepSetups()[static_cast<std::size_t>(i)];
        const QString n = QString::number(i + 1);
        // Joins the parts around the step number; for the first step, name("Help", "Text") gives
        // "TarvolimiaStartHelp1Text".
        const auto name = [&n](const char *before, const char *after = "") {
            return QStringLiteral("TarvolimiaStart") + QLatin1String(before) + n + QLatin1String(after);
        };
        StepPanel &step = Panels[static_cast<std::size_t>(i)];
        step.panel = new QWidget(this);
        step.panel->setObjectName(name("Panel"));
        step.panel->setGeometry(0, 0, kWidth, kHeight);
        QWidget *panel = step.panel;

        // Every page carries the window's header, so each step reads as a window of its own.
        AddPicture(panel, name("Image"), QStringLiteral("QuickStart"), QRect(8, 8, 48, 48));
        AddBevel(panel, name("Bevel", "a"), QRect(61, 8, 3, 50));
        step.help = AddMemo(panel, name("Help", "Text"), QRect(70, 8, 516, 50));
        AddBevel(panel, name("Bevel", "b"), QRect(8, 64, 578, 2));
        step.info = AddMemo(panel, name("Info", "Text"), QRect(8, 72, 578, 98));
        step.caption = AddCaption(panel, name("Label"), setup.choiceCaption, QPoint(8, 183));
        step.choice = AddEdit(panel, name("Edit"), QRect(190, 180, 396, 21), 32767);
        step.choice->setReadOnly(true);
        step.choice->setEnabled(false);
        step.act = new ImageButton(panel, setup.actName, QStringLiteral("Ok"), setup.actCaption, QPoint(8, 209),
                                   QPoint(38, 217));
        AddBevel(panel, name("Bevel", "c"), QRect(8, 245, 578, 2));
        // The first page has no "Wstecz"; its back stays empty, which SetButtons checks before
        // use.
        if (i > 0) {
            step.back = new ImageButton(panel, name("Back"), QStringLiteral("LeftGreen"), QStringLiteral("Wstecz"),
                                        QPoint(346, 253), QPoint(376, 261));
            connect(step.back, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartBackImageClick);
        }
        // On the last page, the slot of "Dalej" holds "Drukuj", which is connected below, not to
        // the next-step handler.
        if (i < kSteps - 1) {
            step.next = new ImageButton(panel, name("Next"), QStringLiteral("RightGreen"), QStringLiteral("Dalej"),
                                        QPoint(426, 253), QPoint(456, 261));
            connect(step.next, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartNextImageClick);
        } else {
            step.next = new ImageButton(panel, QStringLiteral("TarvolimiaStartPrint"), QStringLiteral("Print"),
                                        QStringLiteral("Drukuj"), QPoint(426, 253), QPoint(456, 261));
        }
        step.close = new ImageButton(panel, name("Close"), QStringLiteral("Cancel"), QStringLiteral("Zamknij"),
                                     QPoint(506, 253), QPoint(536, 261));
        connect(step.close, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartClose1ImageClick);
    }
    // Each page's action button is kept under its own name and connected to its own handler.
    TarvolimiaStartFirm = Panels[0].act;
    TarvolimiaStartForm = Panels[1].act;
    TarvolimiaStartProfil = Panels[2].act;
    TarvolimiaStartCard = Panels[3].act;
    TarvolimiaStartPrint = Panels[3].next;
    connect(TarvolimiaStartFirm, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartFirmImageClick);
    connect(TarvolimiaStartForm, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartFormImageClick);
    connect(TarvolimiaStartProfil, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartProfilImageClick);
    connect(TarvolimiaStartCard, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartCardImageClick);
    connect(TarvolimiaStartPrint, &ImageButton::Clicked, this, &TTarvolimiaStartForm::TarvolimiaStartPrintImageClick);

    TarvolimiaStartStartTimer = AddStartTimer(QStringLiteral("TarvolimiaStartStartTimer"));
    // Shows only step 1 even before the first FormShow.
    ShowStep();
}

TTarvolimiaStartForm::~TTarvolimiaStartForm() = default;

void TTarvolimiaStartForm::FormShow()
{
    BeginFormShow();
    // Each opening starts again at step 1, with no picks and no created card.
    Step = 0;
    Choices = CardChoices();
    Chosen = CardOrigin();
    CreatedCardId.clear();
    CreatedCardName.clear();
    SetHelpAndInfoTexts();
    for (StepPanel &step : Panels)
        step.choice->clear();
    ShowStep();
    EndFormShow(Panels[0].help);
}

// Restores the step texts and the "Utwórz" caption that ShowCreatedCard replaces.
void TTarvolimiaStartForm::SetHelpAndInfoTexts()
{
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        Panels[i].help->setPlainText(kHelpText);
        Panels[i].info->setPlainText(StepSetups()[i].info);
    }
    TarvolimiaStartCard->Label()->setText(kCreateCaption);
    TarvolimiaStartCard->Label()->adjustSize();
}

// The choice lists are loaded after the window is shown, then the buttons refresh against them.
void TTarvolimiaStartForm::StartTimerWork()
{
    LoadCardChoices(this, Choices);
    ShowStep();
    Panels[0].help->setFocus();
}

bool TTarvolimiaStartForm::FormCloseQuery()
{
    return true;
}

void TTarvolimiaStartForm::ShowStep()
{
    // Step is 0-based, so Step 1 shows "krok 2 z 4".
    setWindowTitle(QStringLiteral("Wersja dla niecierpliwych - krok %1 z %2").arg(Step + 1).arg(kSteps));
    for (int i = 0; i < kSteps; ++i) {
        StepPanel &step = Panels[static_cast<std::size_t>(i)];
        const bool shown = i == Step;
        // A collapsed page is hidden as well, so none of its parts can be reached by the keyboard.
        step.panel->setGeometry(0, 0, shown ? kWidth : 0, kHeight);
        step.panel->setVisible(shown);
        step.help->setEnabled(shown);
        step.info->setEnabled(shown);
    }
}

void TTarvolimiaStartForm::SetButtons()
{
    // Step 4 can be reached only through each earlier "Dalej", and each one needs its step's pick
    // to have an id.
    Panels[0].next->SetEnabled(!Chosen.firm.id.isEmpty());
    Panels[1].next->SetEnabled(!Chosen.form.id.isEmpty());
    Panels[2].next->SetEnabled(!Chosen.profile.id.isEmpty());
    TarvolimiaStartPrint->SetEnabled(!CreatedCardId.isEmpty());
    for (StepPanel &step : Panels) {
        step.act->SetEnabled(true);
        if (step.back)
            step.back->SetEnabled(true);
        step.close->SetEnabled(true);
    }
}

void TTarvolimiaStartForm::TarvolimiaStartNextImageClick()
{
    ResetLabelFonts();
    // The step is kept between 0 and kSteps - 1, whichever button fires.
    if (Step < kSteps - 1)
        ++Step;
    ShowStep();
    UpdateButtons();
}

void TTarvolimiaStartForm::TarvolimiaStartBackImageClick()
{
    ResetLabelFonts();
    if (Step > 0)
        --Step;
    ShowStep();
    UpdateButtons();
}

// Shared by the three pick buttons: record receives the pick and shownIn shows its name.
void TTarvolimiaStartForm::Choose(const RecordChoice &choice, quint8 viewSwitch, const PickRecord &pick,
                                  NameIdPair &record, QLineEdit *shownIn)
{
    ResetLabelFonts();
    // A cancelled pick keeps the previous choice and its name in the edit.
    if (ChooseRecord(choice, viewSwitch, pick, record))
        shownIn->setText(record.name);
    UpdateButtons();
}

void TTarvolimiaStartForm::TarvolimiaStartFirmImageClick()
{
    // The opener's picker is bound to Openers and to this window; ChooseRecord supplies the rest.
    Choose(Choices.firms, AppSettings.FirmView, std::bind_front(&CardOpeners::PickFirm, &Openers, this), Chosen.firm,
           Panels[0].choice);
}

void TTarvolimiaStartForm::TarvolimiaStartFormImageClick()
{
    Choose(Choices.templates, AppSettings.FormView, std::bind_front(&CardOpeners::PickTemplate, &Openers, this),
           Chosen.form, Panels[1].choice);
}

void TTarvolimiaStartForm::TarvolimiaStartProfilImageClick()
{
    Choose(Choices.profiles, AppSettings.ProfilView, std::bind_front(&CardOpeners::PickProfile, &Openers, this),
           Chosen.profile, Panels[2].choice);
}

void TTarvolimiaStartForm::TarvolimiaStartCardImageClick()
{
    ResetLabelFonts();
    CardEditorInputs inputs;
    QString cardId;
    QString cardName;
    if (CreatedCardId.isEmpty()) {
        inputs.Origin = Chosen;
        // Only a card that was written has an id; without one there is nothing to correct or print.
        if (Openers.OpenCardEditor(this, inputs, cardId, cardName) == 1 && !cardId.isEmpty()) {
            CreatedCardId = cardId;
            CreatedCardName = cardName;
            ShowCreatedCard();
        }
    } else {
        // The card already made, whatever steps 1 to 3 have chosen since; the editor reads the rest from its file.
        inputs.CardId = CreatedCardId;
        // The id stays the same; only the name is taken again.
        if (Openers.OpenCardEditor(this, inputs, cardId, cardName) == 1) {
            CreatedCardName = cardName;
            ShowCreatedCard();
        }
    }
    UpdateButtons();
}

// Turns the last page into the created card's view: its name, the info text and the correcting
// caption.
void TTarvolimiaStartForm::ShowCreatedCard()
{
    StepPanel &step = Panels[kSteps - 1];
    step.choice->setText(CreatedCardName);
    step.info->setPlainText(kCardCreatedInfo);
    TarvolimiaStartCard->Label()->setText(kCorrectCaption);
    TarvolimiaStartCard->Label()->adjustSize();
}

void TTarvolimiaStartForm::TarvolimiaStartPrintImageClick()
{
    // Without the print right, nothing happens.
    if (!CheckRight(kPrintRight))
        return;
    Openers.PrintSavedCard(this, CreatedCardId);
    UpdateButtons();
}

void TTarvolimiaStartForm::TarvolimiaStartClose1ImageClick()
{
    // The wizard reports no result, whether or not a card was created.
    DialogResult = 0;
    close();
}
