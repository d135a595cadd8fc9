/*
 * Holds one built-in default task group about company processes: an action column count of 7 and
 * three headings, for planning, monitoring and improving processes, each with its own ordered list
 * of task texts (6, 5 and 4 entries). TaskGroup09 builds it once and returns the same read-only
 * object on every call.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup09()
{
    // Built on the first call only, as a function-local static. The 7 is set by hand and not
    // counted from the three headings, so editing the list leaves it unchanged.
    static const TaskGroup group{
        7, // action columns
        {
            {"Planowanie procesów",
             {"Identyfikacja i mapowanie procesów realizowanych w przedsiębiorstwie",
              "Określanie celów, właścicieli oraz mierników efektywności procesów",
              "Opracowywanie dokumentacji procesów: map, kart procesów i procedur",
              "Ustalanie zasobów niezbędnych do realizacji procesów",
              "Określanie powiązań i wzajemnych oddziaływań między procesami",
              "Konsultowanie planowanych rozwiązań z właścicielami procesów i kierownikami komórek"}},
            {"Monitorowanie i ocena efektywności procesów w przedsiębiorstwie",
             {"Gromadzenie i analiza danych dotyczących przebiegu procesów",
              "Porównywanie wartości mierników z założonymi celami",
              "Identyfikowanie wąskich gardeł i źródeł marnotrawstwa",
              "Przeprowadzanie przeglądów procesów z udziałem ich właścicieli",
              "Sporządzanie raportów z oceny efektywności procesów dla kierownictwa"}},
            {"Doskonalenie i optymalizacja procesów",
             {"Opracowywanie propozycji zmian usprawniających przebieg procesów",
              "Wdrażanie działań korygujących i zapobiegawczych",
              "Aktualizacja dokumentacji procesów po wprowadzonych zmianach",
              "Ocena skutków wprowadzonych usprawnień"}},
        }};
    return group;
}

} // namespace DefaultContents
