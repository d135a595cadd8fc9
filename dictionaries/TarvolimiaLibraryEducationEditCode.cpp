/*
 * Sets up the edit dialog of education levels. DictionaryEditForm does all the work, given the
 * Education dictionary, an identifier string and the help text.
 */
#include "dictionaries/TarvolimiaLibraryEducationEditCode.h"

TTarvolimiaLibraryEducationEditForm::TTarvolimiaLibraryEducationEditForm()
    : DictionaryEditForm(
          Dictionary::Education, QStringLiteral("TarvolimiaLibraryEducationEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję poziomu "
                         "wykształcenia formalnego. Operację kończymy zapisaniem poprawek, wybierając przycisk "
                         "\"Zapisz\", lub rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
