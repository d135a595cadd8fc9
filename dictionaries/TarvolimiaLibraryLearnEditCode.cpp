/*
 * Sets up the edit dialog of trainings. DictionaryEditForm does the work, given the Learning
 * dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryLearnEditCode.h"

TTarvolimiaLibraryLearnEditForm::TTarvolimiaLibraryLearnEditForm()
    : DictionaryEditForm(
          Dictionary::Learning, QStringLiteral("TarvolimiaLibraryLearnEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję szkolenia. "
                         "Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\" lub rezygnujemy z "
                         "zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
