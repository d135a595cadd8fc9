/*
 * Sets up the edit dialog of working-condition factors. DictionaryEditForm does the work, given
 * the WorkConditions dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryWoCoEditCode.h"

TTarvolimiaLibraryWoCoEditForm::TTarvolimiaLibraryWoCoEditForm()
    : DictionaryEditForm(
          Dictionary::WorkConditions, QStringLiteral("TarvolimiaLibraryWoCoEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję czynnika "
                         "środowiska pracy. Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\" lub "
                         "rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
