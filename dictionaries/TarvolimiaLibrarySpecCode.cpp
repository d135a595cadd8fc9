/*
 * Sets up the list window of formal-education specialisations on GroupedListForm. A group filter
 * labelled by education level draws its choices from SpecialisationGroups, and
 * CreateGroupedEditForm supplies the grouped edit dialog for creating and changing entries.
 */
#include "dictionaries/TarvolimiaLibrarySpecCode.h"

#include "dictionaries/TarvolimiaLibrarySpecEditCode.h"

// The filter starts at x 117 and is 469 px wide, so it ends at x 586, the same right edge as the
// task (75 + 511) and KPI (70 + 516) filters. labelWidth is not set here. The groups are not
// sorted, so they appear in the order SpecialisationGroups gives them.
TTarvolimiaLibrarySpecForm::TTarvolimiaLibrarySpecForm()
    : GroupedListForm(
          Dictionary::Specialisations, QStringLiteral("TarvolimiaLibrarySpec"),
          QStringLiteral(
              "Okienko zawiera kartotekę utworzonych kierunków/specjalności wykształcenia formalnego. Nowy "
              "element tworzymy dzięki przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne "
              "elementy usuwamy przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go "
              "odblokować, należy przejść do konfiguracji programu i zaznaczyć opcję \"Włącz możliwość "
              "usuwania kierunków/specjalności wykształcenia formalnego. Przycisk \"Pobierz\" ujawnia się w "
              "sytuacjach, w których będziemy poproszeni o wybranie elementu na potrzeby na przykład tworzenia "
              "opisu stanowiska pracy."),
          GroupFilterSetup{.label = QStringLiteral("Poziom wykształcenia"),
                           .filterLeft = 117,
                           .filterWidth = 469,
                           .groups = &SpecialisationGroups(),
                           .sorted = false})
{}

// Returns a new grouped edit dialog for Dictionary::Specialisations, owned by the caller.
std::unique_ptr<GroupedEditForm> TTarvolimiaLibrarySpecForm::CreateGroupedEditForm()
{
    return std::make_unique<TTarvolimiaLibrarySpecEditForm>();
}
