/*
 * Sets up the list window of the key-situation dictionary on DictionaryListForm. It passes the
 * Events dictionary, an identifier string and the help text, and it hands out the matching edit
 * dialog.
 */
#include "dictionaries/TarvolimiaLibraryEventCode.h"

#include "dictionaries/TarvolimiaLibraryEventEditCode.h"

TTarvolimiaLibraryEventForm::TTarvolimiaLibraryEventForm()
    : DictionaryListForm(
          Dictionary::Events, QStringLiteral("TarvolimiaLibraryEvent"),
          QStringLiteral("Okienko zawiera kartotekę utworzonych kluczowych sytuacji. Nowy element tworzymy dzięki "
                         "przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne elementy usuwamy "
                         "przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, "
                         "należy przejść do konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania "
                         "kluczowych sytuacji. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy "
                         "poproszeni o wybranie elementu na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a fresh event edit dialog owned by the caller. It works on Dictionary::Events, the same
// dictionary this list was built with.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryEventForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryEventEditForm>();
}
