/*
 * Sets up the list window of the education-level dictionary on DictionaryListForm. It gives the
 * base the Education dictionary, an identifier string and the help text, and it supplies the
 * matching edit dialog through CreateEditForm.
 */
#include "dictionaries/TarvolimiaLibraryEducationCode.h"

#include "dictionaries/TarvolimiaLibraryEducationEditCode.h"

TTarvolimiaLibraryEducationForm::TTarvolimiaLibraryEducationForm()
    : DictionaryListForm(
          Dictionary::Education, QStringLiteral("TarvolimiaLibraryEducation"),
          QStringLiteral(
              "Okienko zawiera kartotekę utworzonych poziomów wykształcenia. Nowy poziom wykształcenia tworzymy dzięki "
              "przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne poziomy wykształcenia usuwamy "
              "przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy przejść "
              "do konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania poziomów wykształcenia "
              "formalnego. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy poproszeni o wybranie "
              "poziomu wykształcenia na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a new education edit dialog, which the caller owns through the unique_ptr. That dialog
// is built for the same Education dictionary as this list, so the two must be changed together.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryEducationForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryEducationEditForm>();
}
