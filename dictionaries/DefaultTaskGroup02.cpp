/*
 * Defines default task group 02 as a TaskGroup built once, on the first call, in a function-local
 * static. It holds a column count and seven task rows, each a task name followed by its actions in
 * column order. Every call returns a reference to the same object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup02()
{
    // Five columns, filled only by the first row. The seven rows hold 5, 4, 3, 4, 3, 4 and 3
    // actions, 26 in all, so every row stays within the count. A row given a sixth action would
    // need a larger count.
    static const TaskGroup group{
        5, // action columns
        {{"Wprowadzenie i rozwijanie rozwiązań zarządczych podporządkowanych potrzebom systemu controllingu",
          {"Analiza potrzeb informacyjnych kadry zarządzającej",
           "Projektowanie struktury ośrodków odpowiedzialności i centrów kosztów",
           "Opracowywanie zasad i procedur controllingowych obowiązujących w firmie",
           "Dostosowywanie planu kont i systemu informatycznego do wymagań controllingu",
           "Szkolenie kierowników komórek organizacyjnych w zakresie korzystania z narzędzi controllingowych"}},
         {"Prowadzenie rachunku kosztów i kalkulacji wyrobów oraz usług",
          {"Ustalanie kluczy rozliczania kosztów pośrednich", "Sporządzanie kalkulacji wstępnych i wynikowych",
           "Analiza kosztów zmiennych i stałych oraz wyznaczanie progu rentowności",
           "Aktualizacja kosztów standardowych w systemie"}},
         {"Analiza rentowności produktów, klientów i kanałów sprzedaży",
          {"Wyliczanie marży na poszczególnych poziomach rachunku wyników",
           "Wskazywanie produktów i klientów o niskiej lub ujemnej rentowności",
           "Przygotowywanie rekomendacji dotyczących polityki cenowej i asortymentowej"}},
         {"Raportowanie zarządcze",
          {"Przygotowywanie miesięcznych raportów wyników dla Zarządu",
           "Budowa i rozwijanie zestawu kluczowych wskaźników efektywności",
           "Tworzenie kokpitów menedżerskich i zestawień w arkuszach kalkulacyjnych",
           "Komentowanie wyników i wskazywanie obszarów wymagających decyzji"}},
         {"Prognozowanie wyników finansowych firmy",
          {"Aktualizacja prognozy rocznej na podstawie wykonania",
           "Przygotowywanie wariantów prognoz dla różnych scenariuszy rynkowych",
           "Uzgadnianie założeń prognostycznych z kierownikami pionów"}},
         {"Wsparcie kierowników w procesie planowania i kontroli budżetów",
          {"Udostępnianie kierownikom danych o wykonaniu ich budżetów",
           "Konsultowanie projektów budżetów komórek organizacyjnych",
           "Weryfikacja zasadności zgłaszanych wydatków ponadbudżetowych",
           "Prowadzenie spotkań przeglądowych wyników z kierownikami"}},
         {"Analiza kosztów działalności i poszukiwanie oszczędności",
          {"Analiza dynamiki i struktury kosztów rodzajowych",
           "Porównywanie poziomu kosztów z podobnymi przedsiębiorstwami w branży",
           "Przygotowywanie propozycji programów redukcji kosztów"}}}};
    // The returned reference and the literals it points to outlive every caller, so callers need
    // no copy.
    return group;
}

} // namespace DefaultContents
