/*
 * Sets up the list window of the tools-and-equipment dictionary on DictionaryListForm. It passes
 * the Tools dictionary, an identifier string and the help text, and it hands out the tools edit
 * dialog.
 */
#include "dictionaries/TarvolimiaLibraryToolsCode.h"

#include "dictionaries/TarvolimiaLibraryToolsEditCode.h"

TTarvolimiaLibraryToolsForm::TTarvolimiaLibraryToolsForm()
    : DictionaryListForm(
          Dictionary::Tools, QStringLiteral("TarvolimiaLibraryTools"),
          QStringLiteral(
              "Okienko zawiera kartotekę utworzonych narzędzi i wyposażenia. Nowe narzędzie lub wysposażenie tworzymy "
              "dzięki przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne narzędzia i wyposażenie "
              "usuwamy przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy "
              "przejść do konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania narzędzi i wysposażenia. "
              "Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy poproszeni o wybranie narzędzia lub "
              "wyposażenia na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a new tools edit dialog owned by the caller. It is bound to Dictionary::Tools, like this
// list.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryToolsForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryToolsEditForm>();
}
