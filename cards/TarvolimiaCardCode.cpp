/*
 * Shows the saved job description cards as a list, filtered by company and by a search phrase, and
 * runs the create, correct, print and delete actions on them. On the start timer the company rows
 * and the cards are read and sorted by Polish name, and the company combo is filled with
 * "Wszystkie firmy" first. FilterCards then rebuilds the list from CardOrder. Combo items carry an
 * index into FirmRows, and list items carry an index into CardRows, so any reload of the cards
 * must be followed by FilterCards before a selection is read. The change handlers do nothing while
 * the window is hidden or Busy is set. After a successful editor run or a delete, the cards are
 * read again, filtered, and the touched card is selected when it can be found.
 */
#include "cards/TarvolimiaCardCode.h"

#include "cards/CompanyFiles.h"
#include "core/Config.h"
#include "core/Helpers.h"
#include "core/PolishOrder.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/ListParts.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <functional>

namespace
{

// The rights group whose Create, Correct, Pick and Delete rights the four action buttons check
// before they act.
constexpr ListRights kRights{1300};
// The longest phrase the search box accepts.
constexpr int kPhraseLength = 256;
// Item data of "Wszystkie firmy". Company items carry their FirmRows index, which is never
// negative, so FilterFirm can tell this item apart and returns null for it.
constexpr int kAllFirms = -1;

// Shown in the header's read-only help box.
const QString kHelpText = QStringLiteral(
    "Okienko zawiera kartotekę opisów stanowisk pracy. Elementy kartoteki możemy przeszukiwać oraz selekcjonować ze "
    "względu na przynależność do różnych firm. Nowy opis stanowiska pracy tworzymy dzięki przyciskowi \"Utwórz\", "
    "poprawiamy przyciskiem \"Popraw\" oraz drukujemy przyciskiem \"Drukuj\". Zbędne opisy usuwamy przyciskiem "
    "\"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy przejść do konfiguracji "
    "programu i zaznaczyć opcję \"Włącz możliwość usuwania kart opisu stanowiska pracy\".");

// Asked before a card is deleted; any answer but yes leaves the file alone.
const QString kDeleteQuestion = QStringLiteral("Czy jesteś pewien że chcesz usunąć wybrany opis stanowiska pracy ?");

} // namespace

// Openers is held by reference, so the object passed in must outlive the form.
TTarvolimiaCardForm::TTarvolimiaCardForm(CardOpeners &openers)
    : ConventionDialog(594, 472, QStringLiteral("Brevalon")), Openers(openers)
{
    const Header header = AddHeader(QStringLiteral("Card"), QStringLiteral("TarvolimiaCard"), kHelpText);
    TarvolimiaCardImage1 = header.picture;
    TarvolimiaCardBevel1 = header.sideRule;
    TarvolimiaCardHelpText = header.help;
    TarvolimiaCardBevel2 = header.underRule;

    // The list window's layout, 60 pixels taller: the company filter above the list, the phrase below it.
    TarvolimiaCardLabel1 =
        AddCaption(this, QStringLiteral("TarvolimiaCardLabel1"), QStringLiteral("Brevalon firmy"), QPoint(8, 75));
    // Each item's data is an index into FirmRows, or kAllFirms, as FillFirmFilter sets it.
    TarvolimiaCardEdit1 = new Platform::ChoiceCombo(this);
    TarvolimiaCardEdit1->setObjectName(QStringLiteral("TarvolimiaCardEdit1"));
    TarvolimiaCardEdit1->setGeometry(110, 72, 476, 21);
    // A click on a row only refreshes the buttons; the selection itself is read later through
    // SelectedCard.
    TarvolimiaCardEdit2 = AddEntryList(this, QStringLiteral("TarvolimiaCardEdit2"), QRect(8, 100, 578, 265),
                                       [this] { TarvolimiaCardEdit2Click(); });
    TarvolimiaCardLabel3 =
        AddCaption(this, QStringLiteral("TarvolimiaCardLabel3"), QStringLiteral("Poszukiwana fraza"), QPoint(8, 375));
    TarvolimiaCardEdit3 = AddEdit(this, QStringLiteral("TarvolimiaCardEdit3"), QRect(110, 372, 476, 21), kPhraseLength);

    TarvolimiaCardAdd = new ImageButton(this, QStringLiteral("TarvolimiaCardAdd"), QStringLiteral("Add"),
                                        QStringLiteral("Utwórz"), QPoint(8, 403), QPoint(38, 411));
    TarvolimiaCardCorect = new ImageButton(this, QStringLiteral("TarvolimiaCardCorect"), QStringLiteral("Corect"),
                                           QStringLiteral("Popraw"), QPoint(90, 403), QPoint(120, 411));
    TarvolimiaCardPrint = new ImageButton(this, QStringLiteral("TarvolimiaCardPrint"), QStringLiteral("Print"),
                                          QStringLiteral("Drukuj"), QPoint(172, 403), QPoint(202, 411));
    TarvolimiaCardDelete = new ImageButton(this, QStringLiteral("TarvolimiaCardDelete"), QStringLiteral("Delete"),
                                           QStringLiteral("Usuń"), QPoint(506, 403), QPoint(536, 411));
    TarvolimiaCardBevel9 = AddBevel(this, QStringLiteral("TarvolimiaCardBevel9"), QRect(8, 433, 578, 2));
    TarvolimiaCardClose = new ImageButton(this, QStringLiteral("TarvolimiaCardClose"), QStringLiteral("Cancel"),
                                          QStringLiteral("Zamknij"), QPoint(506, 441), QPoint(536, 450));
    TarvolimiaCardStartTimer = AddStartTimer(QStringLiteral("TarvolimiaCardStartTimer"));

    // Tab order runs from the help box to the filter, the list and then the phrase.
    setTabOrder(TarvolimiaCardHelpText, TarvolimiaCardEdit1);
    setTabOrder(TarvolimiaCardEdit1, TarvolimiaCardEdit2);
    setTabOrder(TarvolimiaCardEdit2, TarvolimiaCardEdit3);

    // A change of company or of phrase rebuilds the list at once; there is no separate search
    // button.
    connect(TarvolimiaCardEdit1, &QComboBox::currentIndexChanged, this,
            &TTarvolimiaCardForm::TarvolimiaCardEdit1Change);
    connect(TarvolimiaCardEdit3, &QLineEdit::textChanged, this, &TTarvolimiaCardForm::TarvolimiaCardEdit3Change);
    connect(TarvolimiaCardAdd, &ImageButton::Clicked, this, &TTarvolimiaCardForm::TarvolimiaCardAddImageClick);
    connect(TarvolimiaCardCorect, &ImageButton::Clicked, this, &TTarvolimiaCardForm::TarvolimiaCardCorectImageClick);
    connect(TarvolimiaCardPrint, &ImageButton::Clicked, this, &TTarvolimiaCardForm::TarvolimiaCardPrintImageClick);
    connect(TarvolimiaCardDelete, &ImageButton::Clicked, this, &TTarvolimiaCardForm::TarvolimiaCardDeleteImageClick);
    connect(TarvolimiaCardClose, &ImageButton::Clicked, this, &TTarvolimiaCardForm::TarvolimiaCardCloseImageClick);
}

TTarvolimiaCardForm::~TTarvolimiaCardForm() = default;

// Choices and Chosen are reset on every show, so a reopened window does not offer the template and
// profile of a card made during an earlier opening. The widgets are only emptied here; they are
// filled by StartTimerWork.
void TTarvolimiaCardForm::FormShow()
{
    Choices = CardChoices();
    Chosen = CardOrigin();
    BeginFormShow();
    {
        const BusyScope busy(*this);
        // Clearing the combo emits currentIndexChanged; this happens inside the BusyScope, like
        // the other programmatic changes in this file.
        TarvolimiaCardEdit1->clear();
        TarvolimiaCardEdit2->clear();
        TarvolimiaCardEdit3->clear();
    }
    EndFormShow(TarvolimiaCardEdit2);
}

// The window may close only while "Zamknij" is enabled.
bool TTarvolimiaCardForm::FormCloseQuery()
{
    return TarvolimiaCardClose->IsEnabled();
}

// The order matters. The companies are read before the combo is filled from them. The cards are
// read and sorted before FilterCards walks CardOrder. FilterCards also reads the combo, so the
// combo must be filled first.
void TTarvolimiaCardForm::StartTimerWork()
{
    LoadFirmFilter();
    FillFirmFilter();
    LoadCards();
    FilterCards();
    LoadChoices();
    TarvolimiaCardEdit2->setFocus();
}

// A partial failure keeps the rows that were read. The critical error is shown only when the whole
// scan failed.
void TTarvolimiaCardForm::LoadFirmFilter()
{
    const BusyScope busy(*this);
    FirmRows.clear();
    if (ScanCompanies(FirmRows).AllFailed())
        ShowCriticalError(this);
}

// Indices are sorted rather than rows, so each item keeps its row's original position in FirmRows.
// For example, names {"Zeta", "Alfa"} give order {1, 0} and the items "Wszystkie firmy" (-1),
// "Alfa" (1), "Zeta" (0).
void TTarvolimiaCardForm::FillFirmFilter()
{
    const BusyScope busy(*this);
    std::vector<int> order(FirmRows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    SortByPolishName(order.begin(), order.end(),
                     [this](int row) -> const QString & { return FirmRows[static_cast<std::size_t>(row)].name; });
    TarvolimiaCardEdit1->clear();
    TarvolimiaCardEdit1->addItem(QStringLiteral("Wszystkie firmy"), kAllFirms);
    for (const int row : order)
        TarvolimiaCardEdit1->addItem(FirmRows[static_cast<std::size_t>(row)].name, row);
    // Starts on "Wszystkie firmy", so every card is listed.
    TarvolimiaCardEdit1->setCurrentIndex(0);
}

// CardRows is rebuilt from scratch, so earlier CardEntry pointers and list item indices become
// stale. Each caller follows this with FilterCards.
void TTarvolimiaCardForm::LoadCards()
{
    const BusyScope busy(*this);
    std::vector<CardRow> rows;
    const FolderScanResult scan = ScanCards(rows);
    CardRows.clear();
    CardRows.reserve(rows.size());
    // The search key of every name is made here once, so a keystroke in the phrase only compares keys.
    for (CardRow &row : rows) {
        QString key = NormalizeKey(row.name);
        CardRows.push_back(CardEntry{std::move(row), std::move(key)});
    }
    // CardOrder holds CardRows indices in Polish name order; FilterCards walks it so the list
    // appears sorted.
    CardOrder.resize(CardRows.size());
    for (std::size_t i = 0; i < CardOrder.size(); ++i)
        CardOrder[i] = static_cast<int>(i);
    SortByPolishName(CardOrder.begin(), CardOrder.end(),
                     [this](int row) -> const QString & { return CardRows[static_cast<std::size_t>(row)].row.name; });
    // The error is reported after the rows that were read have been stored and sorted, so a
    // partial scan still lists what it found.
    if (scan.AllFailed())
        ShowCriticalError(this);
}

// An empty combo (current index -1) counts as all firms. A data value outside FirmRows also gives
// null, so a stale index never reads past the vector. The pointer stays valid until LoadFirmFilter
// clears FirmRows.
const EntryRow *TTarvolimiaCardForm::FilterFirm() const
{
    const int row = TarvolimiaCardEdit1->currentIndex() >= 0 ? TarvolimiaCardEdit1->currentData().toInt() : kAllFirms;
    if (row < 0 || row >= static_cast<int>(FirmRows.size()))
        return nullptr;
    return &FirmRows[static_cast<std::size_t>(row)];
}

// A card is listed only when it passes both tests; an empty company id or an empty phrase lets
// every card through that test. For example, the phrase " ab " becomes the key of "ab", and a card
// is kept when its precomputed key contains that key.
void TTarvolimiaCardForm::FilterCards()
{
    const BusyScope busy(*this);
    const QString key = NormalizeKey(TrimText(TarvolimiaCardEdit3->text()));
    const EntryRow *firm = FilterFirm();
    const QString firmId = firm ? TrimText(firm->id) : QString();
    // Repaints are switched off while the list is emptied and refilled, so it is not redrawn once
    // per added row.
    TarvolimiaCardEdit2->setUpdatesEnabled(false);
    TarvolimiaCardEdit2->clear();
    for (const int index : CardOrder) {
        const CardEntry &card = CardRows[static_cast<std::size_t>(index)];
        // Company ids are listed lower-cased, as file names give them; a card may hold its company's id in
        // another case.
        if (!firmId.isEmpty() && LowerAscii(card.row.firmId) != firmId)
            continue;
        if (!key.isEmpty() && !card.key.contains(key))
            continue;
        auto *item = new QListWidgetItem(card.row.name);
        // The CardRows index that SelectedCard reads back and that Reselect selects by.
        item->setData(Qt::UserRole, index);
        TarvolimiaCardEdit2->addItem(item);
    }
    // The first remaining row is selected, so the correct, print and delete actions have a card
    // whenever the list is not empty.
    if (TarvolimiaCardEdit2->count() > 0)
        TarvolimiaCardEdit2->setCurrentRow(0);
    TarvolimiaCardEdit2->setUpdatesEnabled(true);
}

void TTarvolimiaCardForm::LoadChoices()
{
    const BusyScope busy(*this);
    LoadCardChoices(this, Choices);
}

// Null when nothing is selected or the stored index lies outside CardRows. The pointer is only
// good until the next LoadCards.
const TTarvolimiaCardForm::CardEntry *TTarvolimiaCardForm::SelectedCard() const
{
    const int row = SelectedRowIndex(TarvolimiaCardEdit2);
    return row >= 0 && row < static_cast<int>(CardRows.size()) ? &CardRows[static_cast<std::size_t>(row)] : nullptr;
}

// Besides the buttons, this keeps Chosen.firm in step with the filter, so "Utwórz" uses the
// company shown there.
void TTarvolimiaCardForm::SetButtons()
{
    const EntryRow *firm = FilterFirm();
    Chosen.firm = firm ? NameIdPair{firm->name, TrimText(firm->id)} : NameIdPair();
    const bool hasSelection = SelectedCard() != nullptr;
    TarvolimiaCardAdd->SetEnabled(true);
    TarvolimiaCardCorect->SetEnabled(hasSelection);
    TarvolimiaCardPrint->SetEnabled(hasSelection);
    // Delete also needs the CardDelete setting to be nonzero, which is the configuration option
    // named in the help text.
    TarvolimiaCardDelete->SetEnabled(AppSettings.CardDelete != 0 && hasSelection);
    TarvolimiaCardClose->SetEnabled(true);
}

// Ignored while hidden or Busy, so FormShow and FillFirmFilter can change the combo without
// filtering.
void TTarvolimiaCardForm::TarvolimiaCardEdit1Change()
{
    if (!isVisible() || Busy)
        return;
    // The phrase is emptied before the one filtering, so its own change handler fills nothing with the old phrase.
    {
        const BusyScope busy(*this);
        TarvolimiaCardEdit3->clear();
    }
    FilterCards();
    UpdateButtons();
}

void TTarvolimiaCardForm::TarvolimiaCardEdit2Click()
{
    if (isVisible() && !Busy)
        UpdateButtons();
}

void TTarvolimiaCardForm::TarvolimiaCardEdit3Change()
{
    if (!isVisible() || Busy)
        return;
    FilterCards();
    UpdateButtons();
}

// Only cards still present after the reload can be found. An empty id or no match leaves the
// selection that FilterCards made.
void TTarvolimiaCardForm::Reselect(const QString &cardId)
{
    // The exact id: another card's id never contains this one by chance, as a substring search would allow.
    const QString id = LowerAscii(TrimText(cardId));
    const auto found =
        std::find_if(CardRows.begin(), CardRows.end(), [&id](const CardEntry &card) { return card.row.id == id; });
    if (id.isEmpty() || found == CardRows.end())
        return;
    const BusyScope busy(*this);
    SelectRowIndex(TarvolimiaCardEdit2, static_cast<int>(found - CardRows.begin()));
}

// Each stage that is cancelled or refused refreshes the buttons and stops, so the editor opens
// only once a company, a template and a profile are all chosen.
void TTarvolimiaCardForm::TarvolimiaCardAddImageClick()
{
    if (!CheckRight(kRights.Create()))
        return;
    // A company selected in the filter is taken as it is; otherwise the only one, unless its list is to be shown.
    if (Chosen.firm.id.isEmpty() &&
        !ChooseRecord(Choices.firms, AppSettings.FirmView, std::bind_front(&CardOpeners::PickFirm, &Openers, this),
                      Chosen.firm)) {
        UpdateButtons();
        return;
    }
    // The last template and profile are offered first; a cancelled pick leaves them chosen.
    if (!ChooseRecord(Choices.templates, AppSettings.FormView,
                      std::bind_front(&CardOpeners::PickTemplate, &Openers, this), Chosen.form) ||
        !ChooseRecord(Choices.profiles, AppSettings.ProfilView,
                      std::bind_front(&CardOpeners::PickProfile, &Openers, this), Chosen.profile)) {
        UpdateButtons();
        return;
    }

    CardEditorInputs inputs;
    // The editor receives the company, template and profile chosen above as the new card's origin.
    inputs.Origin = Chosen;
    QString cardId;
    QString cardName;
    // A result of 1 is the case treated as a saved card. Any other result leaves the list as it
    // was.
    if (Openers.OpenCardEditor(this, inputs, cardId, cardName) == 1) {
        LoadCards();
        FilterCards();
        Reselect(cardId);
    }
    UpdateButtons();
}

void TTarvolimiaCardForm::TarvolimiaCardCorectImageClick()
{
    if (!CheckRight(kRights.Correct()))
        return;
    const CardEntry *card = SelectedCard();
    if (!card)
        return;
    CardEditorInputs inputs;
    inputs.CardId = card->row.id;
    // The out id starts as the card's own id, so Reselect can find the card again even if the
    // editor leaves the id unchanged.
    QString id = inputs.CardId;
    QString cardName;
    if (Openers.OpenCardEditor(this, inputs, id, cardName) == 1) {
        // The card pointer is stale from here on, because LoadCards rebuilds CardRows.
        LoadCards();
        FilterCards();
        Reselect(id);
    }
    UpdateButtons();
}

void TTarvolimiaCardForm::TarvolimiaCardPrintImageClick()
{
    if (!CheckRight(kRights.Pick()))
        return;
    // The printed card is the one saved on disk, identified by its id; nothing is reloaded
    // afterwards.
    if (const CardEntry *card = SelectedCard())
        Openers.PrintSavedCard(this, card->row.id);
    UpdateButtons();
}

void TTarvolimiaCardForm::TarvolimiaCardDeleteImageClick()
{
    if (!CheckRight(kRights.Delete()))
        return;
    const CardEntry *card = SelectedCard();
    if (!card)
        return;
    // The id is copied before the pointer goes stale in LoadCards.
    const QString id = card->row.id;
    if (AskQuestion(this, kDeleteQuestion)) {
        // The card's own file, found whatever the case of its name, never one built from a guessed name.
        if (!WriteDeletedCard(id))
            ShowCriticalError(this);
        // The cards are read again even when the delete failed, so the list shows what is actually
        // on disk.
        LoadCards();
        FilterCards();
    }
    UpdateButtons();
}

void TTarvolimiaCardForm::TarvolimiaCardCloseImageClick()
{
    // A result of 0 tells the caller that nothing was chosen through this window.
    DialogResult = 0;
    close();
}
