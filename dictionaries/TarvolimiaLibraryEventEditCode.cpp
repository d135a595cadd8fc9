/*
 * Sets up the edit dialog of key situations. DictionaryEditForm does everything, given the Events
 * dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryEventEditCode.h"

TTarvolimiaLibraryEventEditForm::TTarvolimiaLibraryEventEditForm()
    : DictionaryEditForm(
          Dictionary::Events, QStringLiteral("TarvolimiaLibraryEventEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję kluczowej "
                         "sytuacji. Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\" lub "
                         "rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
