/*
 * Sets up the task list on GroupedListForm, filtered by task group, with one extra image button,
 * Czynności. That button opens the actions dictionary for the selected task. Creating and editing
 * tasks go through the grouped task edit dialog. The extra button's enabled state follows the
 * selection through UpdateExtraButtons.
 */
#include "dictionaries/TarvolimiaLibraryTaskCode.h"

#include "core/Helpers.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "dictionaries/TarvolimiaLibraryActionCode.h"
#include "dictionaries/TarvolimiaLibraryTaskEditCode.h"

// The filter runs from x 75 for 511 px and so ends at 586, like the other grouped lists. Its label
// is given an explicit width of 61 px. Task groups are listed sorted.
TTarvolimiaLibraryTaskForm::TTarvolimiaLibraryTaskForm()
    : GroupedListForm(
          Dictionary::Tasks, QStringLiteral("TarvolimiaLibraryTask"),
          QStringLiteral(
              "Okienko zawiera kartotekę zadań. Nowy element tworzymy dzięki przyciskowi \"Utwórz\", poprawiamy "
              "przyciskiem \"Popraw\". Zbędne elementy usuwamy przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie "
              "zablokowany. Aby go odblokować, należy przejść do konfiguracji programu i zaznaczyć opcję \"Włącz "
              "możliwość usuwania zadań\". Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy "
              "poproszeni "
              "o wybranie elementu na potrzeby na przykład tworzenia opisu stanowiska pracy."),
          GroupFilterSetup{.label = QStringLiteral("Grupy zadań"),
                           .labelWidth = 61,
                           .filterLeft = 75,
                           .filterWidth = 511,
                           .groups = &TaskGroups(),
                           .sorted = true})
{
    TarvolimiaLibraryTaskAction =
        new ImageButton(this, QStringLiteral("TarvolimiaLibraryTaskAction"), QStringLiteral("Action"),
                        QStringLiteral("Czynności"), QPoint(175, 343), QPoint(205, 351));
    // The button is wired by hand because it is not one of the base list's own buttons.
    connect(TarvolimiaLibraryTaskAction, &ImageButton::Clicked, this,
            &TTarvolimiaLibraryTaskForm::TarvolimiaLibraryTaskActionImageClick);
}

// Returns a new task edit dialog for Dictionary::Tasks, owned by the caller.
std::unique_ptr<GroupedEditForm> TTarvolimiaLibraryTaskForm::CreateGroupedEditForm()
{
    return std::make_unique<TTarvolimiaLibraryTaskEditForm>();
}

// Czynności needs a task to act on, so it is enabled exactly when the list has a selection.
void TTarvolimiaLibraryTaskForm::UpdateExtraButtons(bool hasSelection)
{
    TarvolimiaLibraryTaskAction->SetEnabled(hasSelection);
}

// Nothing opens when no row is selected. The right check runs only when there is a row, so an
// empty selection brings no rights message. Buttons are refreshed afterwards in every case.
void TTarvolimiaLibraryTaskForm::TarvolimiaLibraryTaskActionImageClick()
{
    ResetLabelFonts();
    const EntryRow *row = SelectedRow();
    if (row && RequireRight(this, DictionaryConstants(Dictionary::Actions).rights.base)) {
        // A local form that lives only for the ManageList call. It is told which task it belongs
        // to through the task's name and the trimmed id.
        TTarvolimiaLibraryActionForm actions;
        actions.OwnerTaskName = row->name;
        actions.OwnerTaskId = TrimText(row->id);
        ManageList(this, actions);
    }
    UpdateButtons();
}
