/*
 * Holds the built-in default task group for purchasing and the supply chain: an action column
 * count of 6 and seven headings. They cover finding suppliers, assessing and approving them,
 * negotiating contracts, planning material needs, tuning stock levels, coordinating flows along
 * the chain, and analysing cost and risk. The task lists hold 6, 4, 4, 4, 4, 4 and 3 texts, 29 in
 * all. TaskGroup18 builds this once and returns the same const object thereafter.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Returns by const reference, so no caller can edit the shared group through the result.
const TaskGroup &TaskGroup18()
{
    // Initialized on the first call only. The 6 is fixed by hand and is smaller than the seven
    // headings, so it does not follow the list length. The last task under the material planning
    // heading is written as two adjacent literals with no comma, which the compiler joins into one
    // text, so that list has four entries, not five.
    static const TaskGroup group{
        6, // action columns
        {
            {"Poszukiwanie dostawców materiałów i komponentów",
             {"Analiza rynku dostawców pod kątem wymaganych materiałów i komponentów",
              "Wyszukiwanie potencjalnych dostawców w katalogach branżowych, na targach i w internecie",
              "Wysyłanie zapytań ofertowych i zbieranie informacji o możliwościach produkcyjnych dostawców",
              "Porównanie otrzymanych ofert pod względem ceny, jakości, terminów dostaw i warunków płatności",
              "Zamawianie próbek i organizacja ich oceny przez dział jakości",
              "Przedstawianie przełożonemu rekomendacji wyboru dostawcy"}},
            {"Ocena i kwalifikacja dostawców",
             {"Przeprowadzanie audytów u dostawców we współpracy z działem jakości",
              "Okresowa ocena dostawców według ustalonych kryteriów (jakość, terminowość, cena, współpraca)",
              "Prowadzenie listy dostawców kwalifikowanych",
              "Uzgadnianie z dostawcami działań korygujących po stwierdzonych niezgodnościach"}},
            {"Negocjowanie i zawieranie umów z dostawcami",
             {"Negocjowanie cen, rabatów i warunków płatności",
              "Ustalanie warunków dostaw z zastosowaniem reguł Incoterms",
              "Uzgadnianie treści umów ramowych i jakościowych z działem prawnym",
              "Monitorowanie terminów obowiązywania umów i przygotowanie ich odnowienia"}},
            {"Planowanie zapotrzebowania materiałowego na podstawie planu produkcji i prognoz sprzedaży",
             {"Analiza prognoz sprzedaży i harmonogramów produkcji",
              "Wyliczanie zapotrzebowania na materiały z uwzględnieniem stanów magazynowych i zamówień w realizacji",
              "Uzgadnianie z dostawcami harmonogramów dostaw",
              "Aktualizacja parametrów planistycznych w systemie (czasy realizacji dostaw, minimalne wielkości "
              "zamówień)"}},
            {"Optymalizacja poziomu zapasów w łańcuchu dostaw",
             {"Analiza rotacji zapasów i ich klasyfikacja metodą ABC/XYZ",
              "Ustalanie poziomów zapasów bezpieczeństwa dla poszczególnych grup materiałów",
              "Wskazywanie zapasów zalegających i proponowanie sposobu ich zagospodarowania",
              "Wdrażanie we współpracy z dostawcami dostaw w systemie just in time lub na zasadach konsygnacji"}},
            {"Koordynacja przepływu materiałów i informacji między ogniwami łańcucha dostaw",
             {"Bieżący kontakt z dostawcami, przewoźnikami i magazynami w sprawie realizacji dostaw",
              "Reagowanie na opóźnienia dostaw i uruchamianie dostaw awaryjnych",
              "Wymiana prognoz i danych o zapasach z kluczowymi dostawcami",
              "Informowanie produkcji i sprzedaży o zagrożeniach dla ciągłości dostaw"}},
            {"Analiza kosztów i ryzyka w łańcuchu dostaw",
             {"Analiza całkowitego kosztu pozyskania materiałów (cena, transport, cło, magazynowanie)",
              "Wskazanie dostawców o krytycznym znaczeniu i ocena ryzyka przerwania dostaw",
              "Opracowanie planów awaryjnych, w tym pozyskanie dostawców alternatywnych"}},
        }};
    // The same reference comes back on every call and stays valid until program exit.
    return group;
}

} // namespace DefaultContents
