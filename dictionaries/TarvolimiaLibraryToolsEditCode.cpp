/*
 * Sets up the edit dialog of tools and equipment. DictionaryEditForm does the work, given the
 * Tools dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryToolsEditCode.h"

TTarvolimiaLibraryToolsEditForm::TTarvolimiaLibraryToolsEditForm()
    : DictionaryEditForm(
          Dictionary::Tools, QStringLiteral("TarvolimiaLibraryToolsEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję narzędzia lub "
                         "wyposażenia. Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", lub "
                         "rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
