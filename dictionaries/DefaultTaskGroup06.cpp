/*
 * Defines default task group 06 as a TaskGroup built on first use in a function-local static. It
 * holds three columns and six task rows, each a task name followed by its actions. Every call
 * returns a reference to the same object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup06()
{
    // Five of the six rows fill all three columns and the last fills two, 17 actions in all. No
    // row may exceed the count of three.
    static const TaskGroup group{
        3, // action columns
        {{"Kreowanie strategii działania firmy i jej jendostek organizacyjnych",
          {"Udział w tworzeniu wizji działania całej firmy", "Udział w tworzeniu strategii działania całej firmy",
           "Udział we wdrażaniu wizji i strategii działania"}},
         {"Analiza otoczenia i pozycji konkurencyjnej firmy",
          {"Analiza trendów rynkowych, technologicznych i regulacyjnych",
           "Ocena mocnych i słabych stron firmy na tle konkurencji", "Przygotowywanie analiz SWOT i PEST dla Zarządu"}},
         {"Wyznaczanie celów strategicznych i ich kaskadowanie na jednostki organizacyjne",
          {"Określanie mierzalnych celów strategicznych firmy",
           "Przekładanie celów strategicznych na cele operacyjne jednostek", "Budowa strategicznej karty wyników"}},
         {"Monitorowanie realizacji strategii",
          {"Okresowy przegląd stopnia osiągnięcia celów strategicznych",
           "Raportowanie postępów realizacji strategii Zarządowi i radzie nadzorczej",
           "Aktualizacja strategii w reakcji na zmiany w otoczeniu"}},
         {"Przygotowywanie i ocena projektów rozwojowych firmy",
          {"Analiza możliwości wejścia na nowe rynki", "Ocena celowości przejęć, fuzji i aliansów strategicznych",
           "Przygotowywanie biznesplanów nowych przedsięwzięć"}},
         {"Zarządzanie portfelem działalności firmy",
          {"Analiza portfela produktów i obszarów biznesowych",
           "Przygotowywanie rekomendacji rozwoju, utrzymania lub wycofania poszczególnych obszarów działalności"}}}};
    return group;
}

} // namespace DefaultContents
