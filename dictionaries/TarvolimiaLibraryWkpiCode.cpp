/*
 * Sets up the list window of key performance indicators on GroupedListForm, filtered by the areas
 * from KpiAreas. It supplies the grouped KPI edit dialog for creating and changing entries.
 */
#include "dictionaries/TarvolimiaLibraryWkpiCode.h"

#include "dictionaries/TarvolimiaLibraryWkpiEditCode.h"

// The filter starts at x 70 and is 516 px wide, ending at 586 like the other grouped lists.
// labelWidth keeps its default. The areas are listed sorted.
TTarvolimiaLibraryWkpiForm::TTarvolimiaLibraryWkpiForm()
    : GroupedListForm(
          Dictionary::Kpis, QStringLiteral("TarvolimiaLibraryWkpi"),
          QStringLiteral(
              "Okienko zawiera kartotekę utworzonych kluczowych wskaźników efektywności. Nowy element tworzymy "
              "dzięki przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne elementy usuwamy "
              "przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy "
              "przejść do konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania kluczowego "
              "wskaźnika efektywności\". Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy "
              "poproszeni o wybranie elementu na potrzeby na przykład tworzenia opisu stanowiska pracy."),
          GroupFilterSetup{.label = QStringLiteral("Obszary"),
                           .filterLeft = 70,
                           .filterWidth = 516,
                           .groups = &KpiAreas(),
                           .sorted = true})
{}

// Returns a new grouped edit dialog for Dictionary::Kpis, owned by the caller.
std::unique_ptr<GroupedEditForm> TTarvolimiaLibraryWkpiForm::CreateGroupedEditForm()
{
    return std::make_unique<TTarvolimiaLibraryWkpiEditForm>();
}
