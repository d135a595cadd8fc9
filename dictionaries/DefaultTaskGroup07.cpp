/*
 * Defines default task group 07 as a TaskGroup built once, on first use, in a function-local
 * static. It holds four task rows, and every call returns a reference to the same object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup07()
{
    // Seven columns, yet the four rows hold only 4, 4, 3 and 3 actions, so at least three cells of
    // each row stay unfilled.
    static const TaskGroup group{
        7, // action columns
        {{"Zabezpieczenie interesu klienta oraz firmy",
          {"Przestrzeganie tajemnicy przedsiębiorstwa i poufności informacji o klientach",
           "Dbałość o powierzone mienie firmy", "Reagowanie na sytuacje zagrażające bezpieczeństwu klientów i firmy",
           "Informowanie przełożonych o zauważonych nieprawidłowościach"}},
         {"Przestrzeganie przepisów, procedur i regulaminów obowiązujących w firmie",
          {"Stosowanie zasad BHP i ochrony przeciwpożarowej", "Przestrzeganie zasad ochrony danych osobowych",
           "Stosowanie procedur systemu zarządzania jakością",
           "Przestrzeganie regulaminu pracy i ustalonego czasu pracy"}},
         {"Dbanie o wizerunek firmy",
          {"Zachowanie wysokiej kultury osobistej w kontaktach z klientami i współpracownikami",
           "Przestrzeganie zasad ubioru i standardów obsługi", "Dbałość o porządek na stanowisku pracy"}},
         {"Podnoszenie kwalifikacji zawodowych i dzielenie się wiedzą",
          {"Udział w szkoleniach wewnętrznych i zewnętrznych",
           "Śledzenie zmian w przepisach i wiedzy związanej z zajmowanym stanowiskiem",
           "Przekazywanie wiedzy i doświadczenia współpracownikom"}}}};
    return group;
}

} // namespace DefaultContents
