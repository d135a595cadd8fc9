/*
 * Holds the built-in default task group on debt collection: an action column count of 8 and four
 * headings with 6, 5, 4 and 4 task texts. The headings run from direct contact with debtors,
 * through monitoring receivables and pre-court collection, to overseeing court and enforcement
 * proceedings. TaskGroup10 creates the group once and then keeps returning that same const object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup10()
{
    // Initialized once, on the first call, and thread-safely under C++11 rules. The fourth task
    // under the receivables heading is two adjacent literals that the compiler joins into one
    // string; putting a comma between them would turn it into two tasks and make that list six
    // long.
    static const TaskGroup group{
        8, // action columns
        {
            {"Bezpośredni kontakt z dłużnikami firmy",
             {"Prowadzenie rozmów telefonicznych z dłużnikami w sprawie spłaty zadłużenia",
              "Przeprowadzanie wizyt windykacyjnych u dłużników",
              "Negocjowanie warunków spłaty należności, w tym harmonogramów ratalnych",
              "Przygotowywanie i zawieranie porozumień w sprawie spłaty zadłużenia",
              "Udzielanie dłużnikom informacji o stanie zadłużenia i naliczonych odsetkach",
              "Dokumentowanie przebiegu kontaktów i ustaleń z dłużnikami"}},
            {"Monitorowanie stanu należności i terminowości płatności kontrahentów",
             {"Bieżąca analiza sald i struktury wiekowej należności",
              "Uzgadnianie sald z kontrahentami i wysyłanie potwierdzeń sald",
              "Wysyłanie przypomnień o zbliżającym się lub minionym terminie płatności",
              // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, split at the column limit
              "Wnioskowanie o wstrzymanie sprzedaży z odroczonym terminem płatności dla kontrahentów zalegających z "
              "zapłatą",
              "Sporządzanie zestawień i raportów o stanie należności przeterminowanych"}},
            {"Prowadzenie windykacji przedsądowej",
             {"Przygotowywanie i wysyłanie wezwań do zapłaty oraz przedsądowych wezwań do zapłaty",
              "Naliczanie odsetek za opóźnienie oraz rekompensat za koszty odzyskiwania należności",
              "Kompletowanie dokumentacji niezbędnej do skierowania sprawy na drogę sądową",
              "Współpraca z firmami windykacyjnymi w zakresie przekazanych do obsługi wierzytelności"}},
            {"Nadzór nad windykacją sądową i egzekucyjną należności",
             {"Przekazywanie spraw kancelarii prawnej wraz z kompletem dokumentów",
              "Monitorowanie przebiegu postępowań sądowych i egzekucyjnych",
              "Współpraca z komornikami sądowymi w toku postępowań egzekucyjnych",
              "Zgłaszanie wierzytelności w postępowaniach upadłościowych i restrukturyzacyjnych"}},
        }};
    return group;
}

} // namespace DefaultContents
