/*
 * Sets up the list window of the working-conditions dictionary on DictionaryListForm. It passes
 * the WorkConditions dictionary, an identifier string and the help text, and it hands out the
 * matching edit dialog.
 */
#include "dictionaries/TarvolimiaLibraryWoCoCode.h"

#include "dictionaries/TarvolimiaLibraryWoCoEditCode.h"

TTarvolimiaLibraryWoCoForm::TTarvolimiaLibraryWoCoForm()
    : DictionaryListForm(
          Dictionary::WorkConditions, QStringLiteral("TarvolimiaLibraryWoCo"),
          QStringLiteral("Okienko zawiera kartotekę utworzonych czynników. Nowy czynnik tworzymy dzięki przyciskowi "
                         "\"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne czynniki usuwamy przyciskiem \"Usuń\". "
                         "Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy przejść do "
                         "konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania czynników środowiska "
                         "pracy. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy poproszeni o "
                         "wybranie czynnika na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a new working-conditions edit dialog owned by the caller. It is bound to
// Dictionary::WorkConditions, like this list.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryWoCoForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryWoCoEditForm>();
}
