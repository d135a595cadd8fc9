/*
 * Defines default task group 04 as a TaskGroup built once, on the first call, in a function-local
 * static. It holds a column count and eleven task rows, each a task name followed by its actions
 * in column order. Every call returns a reference to that same object, which lasts until the
 * program ends.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no input and cannot fail. Every call after the first only returns the existing object.
const TaskGroup &TaskGroup04()
{
    // Eight columns, while the longest of the eleven rows fills six. The rows hold 6, 4, 5, 3, 4,
    // 5, 3, 4, 3, 4 and 4 actions, 45 in all, so at least two cells of every row stay unfilled.
    // The count is written out, not derived from the rows, so it can exceed every row's length, as
    // it does here. Only a row longer than eight would break the at-most rule.
    static const TaskGroup group{
        8, // action columns
        {{"Nadzór nad prawidłowością stosowania oraz implementowania w przedsiębiorstwie przepisów BHP",
          {"Organizowanie szkoleń wstępnych i okresowych z zakresu BHP",
           "Kontrola ważności badań lekarskich i szkoleń BHP pracowników",
           "Prowadzenie dokumentacji wypadków przy pracy i chorób zawodowych",
           "Współpraca ze służbą BHP przy ocenie ryzyka zawodowego na stanowiskach pracy",
           "Nadzór nad przydziałem odzieży roboczej i środków ochrony indywidualnej",
           "Informowanie kierowników o zmianach w przepisach BHP"}},
         {"Prowadzenie dokumentacji pracowniczej",
          {"Zakładanie i prowadzenie akt osobowych pracowników",
           "Przygotowywanie umów o pracę, aneksów i porozumień zmieniających",
           "Wystawianie świadectw pracy i zaświadczeń o zatrudnieniu",
           "Przechowywanie i archiwizacja dokumentacji pracowniczej w postaci papierowej lub elektronicznej"}},
         {"Ewidencja czasu pracy i nieobecności",
          {"Prowadzenie ewidencji czasu pracy pracowników", "Przygotowywanie harmonogramów i rozkładów czasu pracy",
           "Ewidencjonowanie urlopów, zwolnień lekarskich i innych nieobecności",
           "Rozliczanie godzin nadliczbowych i pracy w porze nocnej",
           "Kontrola przestrzegania norm czasu pracy i okresów odpoczynku"}},
         {"Obsługa zgłoszeń pracowników do ubezpieczeń społecznych",
          {"Zgłaszanie i wyrejestrowywanie pracowników oraz członków ich rodzin w ZUS",
           "Przygotowywanie dokumentacji do wniosków o zasiłki", "Przygotowywanie wniosków emerytalnych i rentowych"}},
         {"Naliczanie wynagrodzeń i świadczeń pracowniczych",
          {"Sporządzanie list płac", "Naliczanie wynagrodzeń chorobowych i zasiłków",
           "Obliczanie potrąceń z wynagrodzeń, w tym zajęć komorniczych",
           "Sporządzanie deklaracji rozliczeniowych ZUS i informacji PIT"}},
         {"Obsługa procesu zatrudniania i rozwiązywania stosunku pracy",
          {"Kierowanie kandydatów na wstępne badania lekarskie i szkolenie BHP",
           "Zapoznawanie nowych pracowników z regulaminami i przepisami wewnętrznymi",
           "Przygotowywanie wypowiedzeń i porozumień o rozwiązaniu umowy",
           "Przeprowadzanie rozliczenia obiegowego odchodzącego pracownika",
           "Rozliczanie ekwiwalentu za niewykorzystany urlop wypoczynkowy"}},
         {"Prowadzenie spraw Zakładowego Funduszu Świadczeń Socjalnych",
          {"Przyjmowanie i weryfikacja wniosków o świadczenia socjalne", "Przygotowywanie posiedzeń komisji socjalnej",
           "Prowadzenie ewidencji przyznanych świadczeń i ich rozliczanie"}},
         {"Sporządzanie sprawozdań i raportów kadrowych",
          {"Sporządzanie sprawozdań dla GUS o zatrudnieniu i wynagrodzeniach", "Przygotowywanie deklaracji do PFRON",
           "Przygotowywanie zestawień stanu zatrudnienia i fluktuacji dla kierownictwa",
           "Opracowywanie danych do analiz kosztów osobowych"}},
         {"Opracowywanie i aktualizacja regulaminów wewnętrznych",
          {"Przygotowywanie projektów regulaminu pracy i regulaminu wynagradzania",
           "Konsultowanie zmian regulaminów z przedstawicielami pracowników",
           "Informowanie pracowników o wprowadzanych zmianach"}},
         {"Obsługa kontroli zewnętrznych w zakresie spraw pracowniczych",
          {"Przygotowywanie dokumentów dla inspektorów PIP i ZUS", "Udzielanie wyjaśnień w toku kontroli",
           "Sporządzanie odpowiedzi na wystąpienia pokontrolne",
           "Wprowadzanie zaleceń pokontrolnych do dokumentacji i praktyki kadrowej"}},
         {"Ochrona danych osobowych pracowników i kandydatów do pracy",
          {"Nadawanie i odbieranie upoważnień do przetwarzania danych osobowych",
           "Realizacja obowiązków informacyjnych wobec pracowników i kandydatów",
           "Kontrola zabezpieczenia akt osobowych przed dostępem osób nieuprawnionych",
           "Współpraca z inspektorem ochrony danych"}}}};
    // The reference stays valid until the program ends, together with every text pointer it holds.
    return group;
}

} // namespace DefaultContents
