/*
 * Sets up the list window of the dictionary of roles in a task on DictionaryListForm. It passes
 * the Roles dictionary, an identifier string and the help text, and it hands out the role edit
 * dialog.
 */
#include "dictionaries/TarvolimiaLibraryRoleCode.h"

#include "dictionaries/TarvolimiaLibraryRoleEditCode.h"

TTarvolimiaLibraryRoleForm::TTarvolimiaLibraryRoleForm()
    : DictionaryListForm(
          Dictionary::Roles, QStringLiteral("TarvolimiaLibraryRole"),
          QStringLiteral(
              "Okienko zawiera kartotekę utworzonych ról w zadaniu. Nową rolę tworzymy dzięki przyciskowi \"Utwórz\", "
              "poprawiamy przyciskiem \"Popraw\". Zbędne role usuwamy przyciskiem \"Usuń\". Przycisk \"Usuń\" jest "
              "domyślnie zablokowany. Aby go odblokować, należy przejść do konfiguracji programu i zaznaczyć opcję "
              "\"Włącz możliwość usuwania ról w zadaniu. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których "
              "będziemy poproszeni o wybranie roli na potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

// Returns a new role edit dialog owned by the caller. It is bound to Dictionary::Roles, like this
// list.
std::unique_ptr<EntryEditForm> TTarvolimiaLibraryRoleForm::CreateEditForm()
{
    return std::make_unique<TTarvolimiaLibraryRoleEditForm>();
}
