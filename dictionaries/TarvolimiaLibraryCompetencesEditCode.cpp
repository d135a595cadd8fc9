/*
 * Sets up the edit dialog of the competence dictionary. DictionaryEditForm supplies all the
 * behaviour; this constructor only hands it the Competences dictionary, an identifier string and
 * the help text.
 */
#include "dictionaries/TarvolimiaLibraryCompetencesEditCode.h"

TTarvolimiaLibraryCompetencesEditForm::TTarvolimiaLibraryCompetencesEditForm()
    : DictionaryEditForm(
          Dictionary::Competences, QStringLiteral("TarvolimiaLibraryCompetencesEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję kompetencji. "
                         "Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\" lub rezygnujemy z "
                         "zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
