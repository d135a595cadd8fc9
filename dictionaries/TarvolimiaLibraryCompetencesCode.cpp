/*
 * The list window of the competence dictionary: the generic dictionary list given
 * Dictionary::Competences, its object-name prefix and its Polish help text. Its only behaviour of
 * its own is creating the competence edit dialog.
 */
#include "dictionaries/TarvolimiaLibraryCompetencesCode.h"

#include "dictionaries/TarvolimiaLibraryCompetencesEditCode.h"

TTarvolimiaLibraryCompetencesForm::TTarvolimiaLibraryCompetencesForm()
    : DictionaryListForm(
          Dictionary::Competences, QStringLiteral("TarvolimiaLibraryCompetences"),
          QStringLiteral("Okienko zawiera kartotekę utworzonych kompetencji. Nową kompetencję tworzymy, dzięki "
                         "przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne kompetencje usuwamy "
                         "przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, "
                         "należy przejść do konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania "
                         "kompetencji. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy poproszeni o "
                         "wybranie kompetencji na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

std::unique_ptr<EntryEditForm> TTarvolimiaLibraryCompetencesForm::CreateEditForm()
{
    // Each call makes a fresh edit dialog, which the caller owns.
    return std::make_unique<TTarvolimiaLibraryCompetencesEditForm>();
}
