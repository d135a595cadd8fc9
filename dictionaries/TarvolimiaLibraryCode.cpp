/*
 * Builds the dictionary menu dialog: a header, a list of dictionaries, and buttons to select and
 * to close. MenuItems is a fixed table that maps each menu code to a caption and a dictionary.
 * FormShow lists the captions in Polish order, each list item carrying its code, and moves to the
 * first row. Select turns the selected item's code back into its entry through ItemOfCode,
 * requires that dictionary's base right, and hands a new list window to ManageList; the buttons
 * are updated afterwards in every case.
 */
#include "dictionaries/TarvolimiaLibraryCode.h"

#include "core/PolishOrder.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/ListParts.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "dictionaries/DictionaryTable.h"
#include "dictionaries/DictionaryWindows.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QListWidget>

#include <vector>

namespace
{

// The key stored in each list item and looked up again by ItemOfCode.
struct MenuItem
{
    int code;
    // UTF-8 text, converted with fromUtf8 both for showing and for sorting.
    const char *text;
    Dictionary dictionary; // its base right opens it
};

// In code order; the list shows them sorted.
const std::vector<MenuItem> &MenuItems()
{
    // A function-local static built once, so the addresses of its items stay valid for the
    // pointers FormShow sorts and ItemOfCode returns.
    static const std::vector<MenuItem> items{
        {101, "Słownik kompetencji", Dictionary::Competences},
        {102, "Słownik ról w zadaniu", Dictionary::Roles},
        {103, "Słownik poziomów wykształcenia formalnego", Dictionary::Education},
        {104, "Słownik narzędzi i wysposażenia", Dictionary::Tools},
        {105, "Słownik czynników środowiska pracy", Dictionary::WorkConditions},
        {106, "Słownik szkoleń", Dictionary::Learning},
        {107, "Słownik doświadczenia w latach", Dictionary::Years},
        {108, "Słownik kierunków/specjalności wykształcenia formalnego", Dictionary::Specialisations},
        {109, "Słownik certyfikatów/uprawnień formalnych", Dictionary::Certificates},
        {110, "Słownik kluczowych sytuacji", Dictionary::Events},
        {111, "Słownik kluczowych wskaźników efektywności", Dictionary::Kpis},
        {112, "Słownik zadań", Dictionary::Tasks},
    };
    return items;
}

const MenuItem *ItemOfCode(int code)
{
    // A linear search of the twelve items that returns the first match.
    for (const MenuItem &item : MenuItems()) {
        if (item.code == code)
            return &item;
    }
    // An unknown code, such as the 0 read from an item without data, gives no item, and Select
    // then opens nothing.
    return nullptr;
}

} // namespace

TTarvolimiaLibraryForm::TTarvolimiaLibraryForm() : ConventionDialog(594, 382, QStringLiteral("Pozostałe słowniki"))
{
    const Header header = AddHeader(
        QStringLiteral("Dictionaries"), QStringLiteral("TarvolimiaLibrary"),
        QStringLiteral(
            "Okienko zawiera kartotekę słowników na potrzeby edycji karty opisu stanowiska pracy. Aby przejść "
            "do wybranego słownika, należy kliknąć na nim myszką, a następnie wybrać przycisk \"Wybierz\"."));
    TarvolimiaLibraryImage1 = header.picture;
    TarvolimiaLibraryBevel1 = header.sideRule;
    TarvolimiaLibraryHelpText = header.help;
    TarvolimiaLibraryBevel2 = header.underRule;
    // A click on the list only updates the buttons; it never opens a dictionary.
    TarvolimiaLibraryList = AddEntryList(this, QStringLiteral("TarvolimiaLibraryList"), QRect(8, 72, 578, 265),
                                         [this] { TarvolimiaLibraryListClick(); });
    TarvolimiaLibraryBevel9 = AddBevel(this, QStringLiteral("TarvolimiaLibraryBevel9"), QRect(8, 343, 578, 2));
    TarvolimiaLibrarySelect = new ImageButton(this, QStringLiteral("TarvolimiaLibrarySelect"), QStringLiteral("Ok"),
                                              QStringLiteral("Wybierz"), QPoint(413, 351), QPoint(443, 359));
    TarvolimiaLibraryClose = new ImageButton(this, QStringLiteral("TarvolimiaLibraryClose"), QStringLiteral("Cancel"),
                                             QStringLiteral("Zamknij"), QPoint(506, 351), QPoint(536, 360));
    TarvolimiaLibraryStartTimer = AddStartTimer(QStringLiteral("TarvolimiaLibraryStartTimer"));

    setTabOrder(TarvolimiaLibraryHelpText, TarvolimiaLibraryList);

    connect(TarvolimiaLibrarySelect, &ImageButton::Clicked, this,
            &TTarvolimiaLibraryForm::TarvolimiaLibrarySelectImageClick);
    connect(TarvolimiaLibraryClose, &ImageButton::Clicked, this,
            &TTarvolimiaLibraryForm::TarvolimiaLibraryCloseImageClick);
}

void TTarvolimiaLibraryForm::FormShow()
{
    BeginFormShow();
    {
        // Filling happens inside the busy scope, which ends before EndFormShow.
        const BusyScope busy(*this);
        TarvolimiaLibraryList->clear();
        // Pointers are sorted, not the items themselves, so the static table keeps its code order.
        std::vector<const MenuItem *> items;
        for (const MenuItem &item : MenuItems())
            items.push_back(&item);
        // The sort key is the same caption the list shows, so the sort matches what the user sees.
        SortByPolishName(items.begin(), items.end(),
                         [](const MenuItem *item) { return QString::fromUtf8(item->text); });
        for (const MenuItem *item : items) {
            auto *listItem = new QListWidgetItem(QString::fromUtf8(item->text));
            listItem->setData(Qt::UserRole, item->code);
            TarvolimiaLibraryList->addItem(listItem);
        }
        // Every opening starts at the first row, whatever was chosen before.
        TarvolimiaLibraryList->setCurrentRow(0);
    }
    EndFormShow(TarvolimiaLibraryList);
}

bool TTarvolimiaLibraryForm::FormCloseQuery()
{
    // Closing is refused while the close button is disabled; SetButtons enables it again.
    return TarvolimiaLibraryClose->IsEnabled();
}

void TTarvolimiaLibraryForm::StartTimerWork()
{
    TarvolimiaLibraryList->setFocus();
}

void TTarvolimiaLibraryForm::SetButtons()
{
    // Select is enabled only while an item is selected.
    TarvolimiaLibrarySelect->SetEnabled(!TarvolimiaLibraryList->selectedItems().isEmpty());
    TarvolimiaLibraryClose->SetEnabled(true);
}

void TTarvolimiaLibraryForm::TarvolimiaLibraryListClick()
{
    // Only changes the user makes update the buttons.
    if (ChangedByUser())
        UpdateButtons();
}

void TTarvolimiaLibraryForm::TarvolimiaLibrarySelectImageClick()
{
    ResetLabelFonts();
    const QList<QListWidgetItem *> selected = TarvolimiaLibraryList->selectedItems();
    // With no selection, item stays null and nothing opens.
    const MenuItem *item = selected.isEmpty() ? nullptr : ItemOfCode(selected.first()->data(Qt::UserRole).toInt());
    // The right is tested before any window is made, so without the right no list window is
    // created.
    if (item && RequireRight(this, DictionaryConstants(item->dictionary).rights.base)) {
        // A null result opens nothing; the list window lives only for the ManageList call and is
        // destroyed when it returns.
        if (const std::unique_ptr<DictionaryListForm> list = CreateDictionaryListForm(item->dictionary))
            ManageList(this, *list);
    }
    // Runs on every path, so the buttons reflect the list after a dictionary window closes or
    // after nothing opened.
    UpdateButtons();
}

void TTarvolimiaLibraryForm::TarvolimiaLibraryCloseImageClick()
{
    CloseWithoutResult();
}
