/*
 * Sets up the list window of the years-of-experience dictionary on DictionaryListForm. It passes
 * the Years dictionary, an identifier string and the help text, and it hands out the matching edit
 * dialog.
 */
#include "dictionaries/TarvolimiaLibraryYearCode.h"

#include "dictionaries/TarvolimiaLibraryYearEditCode.h"

TTarvolimiaLibraryYearForm::TTarvolimiaLibraryYearForm()
    : DictionaryListForm(
          Dictionary::Years, QStringLiteral("TarvolimiaLibraryYear"),
          QStringLiteral("Okienko zawiera kartotekę utworzonych zakresów doświadczenia w latach. Nowy element tworzymy "
                         "dzięki przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Usuwamy przyciskiem "
                         "\"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy przejść do "
                         "konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania doświadczenia w latach\". "
                         "Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy poproszeni o wybranie "
                         "elementu na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a new years edit dialog owned by the caller. It is bound to Dictionary::Years, like this
// list.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryYearForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryYearEditForm>();
}
