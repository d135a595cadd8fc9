/*
 * Sets up the edit dialog of specialisations on GroupedEditForm. It passes the Specialisations
 * dictionary, an identifier string and the help text, and the base does the rest.
 */
#include "dictionaries/TarvolimiaLibrarySpecEditCode.h"

TTarvolimiaLibrarySpecEditForm::TTarvolimiaLibrarySpecEditForm()
    : GroupedEditForm(
          Dictionary::Specialisations, QStringLiteral("TarvolimiaLibrarySpecEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję "
                         "kierunku/specjalności wykształcenia formalnego. Operację kończymy zapisaniem poprawek, "
                         "wybierając przycisk \"Zapisz\" lub rezygnujemy z zapisania zmian, wybierając przycisk "
                         "\"Rezygnuj\"."))
{}
