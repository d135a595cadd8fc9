/*
 * Sets up the KPI edit dialog on GroupedEditForm. It passes the Kpis dictionary, an identifier
 * string and the help text, and the base holds all the behaviour.
 */
#include "dictionaries/TarvolimiaLibraryWkpiEditCode.h"

TTarvolimiaLibraryWkpiEditForm::TTarvolimiaLibraryWkpiEditForm()
    : GroupedEditForm(
          Dictionary::Kpis, QStringLiteral("TarvolimiaLibraryWkpiEdit"),
          QStringLiteral(
              "Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję kluczowego "
              "wskaźnika efektywności.Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", "
              "lub rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
