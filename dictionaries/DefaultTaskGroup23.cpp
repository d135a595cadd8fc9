/*
 * Supplies the built-in contents of task group 23: thirteen occupational health and safety duties,
 * each a task name with the actions that belong to it, held in one table built on first use and
 * handed out by reference. DefaultContents::Tasks(23) reaches it through its function table, and
 * WriteTaskGroupDefaults writes every row as a task record tagged with group number 23, followed
 * by one action record per listed string pointing at that task's new id.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Returns the same object on every call; callers may keep the reference, since a function-local
// static lives until program exit and its initialisation runs once, even under concurrent first
// calls.
const TaskGroup &TaskGroup23()
{
    // The first value is the action column count, 5 here; the braces after it are the rows in the
    // order they are written, each a task name then its action list. WriteTaskGroupDefaults
    // neither sorts nor deduplicates them, so a repeated string becomes a second record.
    static const TaskGroup group{
        5, // action columns
        {
            {"Koordynacja opieki medycznej dla pracowników", {"Kierowanie pracowników na badania wstępne i okresowe"}},
            {"Przeprowadzanie szkoleń z zakresu bezpieczeństwa i higieny pracy",
             {"Prowadzenie instruktażu ogólnego dla nowo zatrudnionych pracowników",
              "Organizowanie szkoleń okresowych dla pracowników i kadry kierowniczej",
              "Prowadzenie ewidencji odbytych szkoleń i pilnowanie terminów ich ważności",
              "Aktualizacja programów szkoleń w związku ze zmianami przepisów"}},
            {"Ocena ryzyka zawodowego na stanowiskach pracy",
             {"Identyfikacja zagrożeń występujących na stanowiskach pracy", "Szacowanie ryzyka zawodowego",
              "Opracowanie kart oceny ryzyka zawodowego",
              "Zapoznawanie pracowników z ryzykiem zawodowym związanym z wykonywaną pracą",
              "Aktualizacja oceny ryzyka po zmianach technologii, organizacji lub wyposażenia stanowisk"}},
            {"Kontrola warunków pracy i przestrzegania przepisów BHP",
             {"Przeprowadzanie kontroli stanowisk pracy i sporządzanie protokołów z zaleceniami",
              "Nadzór nad realizacją zaleceń pokontrolnych",
              "Wstrzymywanie pracy w razie bezpośredniego zagrożenia życia lub zdrowia pracowników"}},
            {"Prowadzenie postępowań powypadkowych",
             {"Udział w pracach zespołu powypadkowego", "Ustalanie okoliczności i przyczyn wypadku przy pracy",
              "Sporządzanie protokołu powypadkowego", "Prowadzenie rejestru wypadków przy pracy",
              "Opracowanie wniosków i działań zapobiegających podobnym wypadkom"}},
            {"Nadzór nad środkami ochrony indywidualnej oraz odzieżą i obuwiem roboczym",
             {"Ustalanie zasad i norm przydziału środków ochrony indywidualnej",
              "Udział w doborze i zakupie środków ochrony", "Kontrola stosowania środków ochrony przez pracowników"}},
            {"Organizacja pomiarów czynników szkodliwych w środowisku pracy",
             {"Zlecanie akredytowanemu laboratorium pomiarów hałasu, zapylenia i stężeń substancji chemicznych",
              "Prowadzenie rejestru czynników szkodliwych dla zdrowia",
              "Informowanie pracowników o wynikach pomiarów"}},
            {"Zapewnienie ochrony przeciwpożarowej w zakładzie",
             {"Kontrola stanu sprzętu gaśniczego i drożności dróg ewakuacyjnych", "Organizowanie próbnych ewakuacji",
              "Aktualizacja instrukcji bezpieczeństwa pożarowego"}},
            {"Organizacja systemu pierwszej pomocy",
             {"Wyznaczanie i szkolenie pracowników udzielających pierwszej pomocy",
              "Kontrola wyposażenia apteczek i punktów pierwszej pomocy"}},
            {"Opracowywanie instrukcji bezpieczeństwa i higieny pracy",
             {"Sporządzanie instrukcji bezpiecznej obsługi maszyn i urządzeń",
              "Opracowanie instrukcji postępowania z substancjami i mieszaninami niebezpiecznymi",
              "Uzgadnianie treści instrukcji z kierownikami komórek organizacyjnych"}},
            {"Udział w odbiorach nowych i modernizowanych obiektów oraz stanowisk pracy",
             {"Ocena zgodności projektów z przepisami i zasadami BHP",
              "Udział w komisjach odbioru obiektów, maszyn i urządzeń"}},
            {"Prowadzenie dokumentacji chorób zawodowych",
             {"Prowadzenie rejestru chorób zawodowych i podejrzeń o takie choroby"}},
            {"Doradztwo w sprawach BHP dla pracodawcy i pracowników",
             {"Informowanie pracodawcy o zagrożeniach zawodowych i stanie BHP w zakładzie",
              "Sporządzanie rocznej analizy stanu bezpieczeństwa i higieny pracy",
              "Udział w posiedzeniach komisji BHP"}},
        }};
    // A row with an empty action list would still produce its task record; every row here has at
    // least one action, the shortest having exactly one.
    return group;
}

} // namespace DefaultContents
