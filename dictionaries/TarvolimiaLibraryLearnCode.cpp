/*
 * Sets up the list window of the training dictionary on DictionaryListForm. It passes the Learning
 * dictionary, an identifier string and the help text, and it hands out the training edit dialog.
 */
#include "dictionaries/TarvolimiaLibraryLearnCode.h"

#include "dictionaries/TarvolimiaLibraryLearnEditCode.h"

TTarvolimiaLibraryLearnForm::TTarvolimiaLibraryLearnForm()
    : DictionaryListForm(
          Dictionary::Learning, QStringLiteral("TarvolimiaLibraryLearn"),
          QStringLiteral(
              "Okienko zawiera kartotekę szkoleń. Nowe szkolenie tworzymy dzięki przyciskowi \"Utwórz\", poprawiamy "
              "przyciskiem \"Popraw\". Zbędne szkolenia usuwamy przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie "
              "zablokowany. Aby go odblokować, należy przejść do konfiguracji programu i zaznaczyć opcję \"Włącz "
              "możliwość usuwania szkoleń. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy "
              "poproszeni o wybranie szkolenia na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a new training edit dialog owned by the caller. It is bound to Dictionary::Learning,
// like this list.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryLearnForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryLearnEditForm>();
}
