/*
 * Sets up the edit dialog of experience ranges. DictionaryEditForm does the work, given the Years
 * dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryYearEditCode.h"

TTarvolimiaLibraryYearEditForm::TTarvolimiaLibraryYearEditForm()
    : DictionaryEditForm(
          Dictionary::Years, QStringLiteral("TarvolimiaLibraryYearEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję zakresu "
                         "doświadczenia. Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", lub "
                         "rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
