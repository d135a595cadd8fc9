/*
 * Sets up the edit dialog of roles in a task. DictionaryEditForm does the work, given the Roles
 * dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryRoleEditCode.h"

TTarvolimiaLibraryRoleEditForm::TTarvolimiaLibraryRoleEditForm()
    : DictionaryEditForm(
          Dictionary::Roles, QStringLiteral("TarvolimiaLibraryRoleEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję roli w zadaniu. "
                         "Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", lub rezygnujemy z "
                         "zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
