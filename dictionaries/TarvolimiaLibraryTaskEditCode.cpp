/*
 * Sets up the task edit dialog on GroupedEditForm. It passes the Tasks dictionary, an identifier
 * string and the help text, and the base holds all the behaviour.
 */
#include "dictionaries/TarvolimiaLibraryTaskEditCode.h"

TTarvolimiaLibraryTaskEditForm::TTarvolimiaLibraryTaskEditForm()
    : GroupedEditForm(Dictionary::Tasks, QStringLiteral("TarvolimiaLibraryTaskEdit"),
                      QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję "
                                     "zadania.Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", "
                                     "lub rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
