/*
 * Supplies the built-in contents of task group 24: ten duties of a team leader toward subordinate
 * staff, from assigning and checking work to planning, appraisal, development, recruitment and
 * reporting. The table is built once on the first call and returned by reference;
 * DefaultContents::Tasks(24) dispatches here, and WriteTaskGroupDefaults turns each row into one
 * task record of group 24 plus one action record per action string, each action carrying the id of
 * its task.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no arguments; the group number written with these tasks comes from WriteDefaultTaskGroup24
// and this function's slot in the Tasks table, so both must stay in step with the function name.
const TaskGroup &TaskGroup24()
{
    // Seven action columns here, while the rows list three to five actions each; the writer emits
    // them in exactly this order.
    static const TaskGroup group{
        7, // action columns
        {
            {"Bieżące zlecenia i nadzorowanie realizacji zadań przez podległych pracowników",
             {"Przydzielanie zadań z określeniem terminów i oczekiwanych rezultatów",
              "Udzielanie pracownikom wskazówek i instrukcji potrzebnych do wykonania zadań",
              "Monitorowanie postępów pracy", "Kontrola jakości i terminowości wykonanych zadań",
              "Reagowanie na opóźnienia i trudności w realizacji zadań"}},
            {"Planowanie pracy zespołu",
             {"Opracowywanie miesięcznych i tygodniowych planów pracy", "Ustalanie priorytetów zadań zespołu",
              "Sporządzanie grafików pracy z uwzględnieniem planu urlopów",
              "Zapewnienie zastępstw na czas nieobecności pracowników"}},
            {"Wyznaczanie celów i okresowa ocena podległych pracowników",
             {"Ustalanie indywidualnych celów pracowników zgodnych z celami komórki",
              "Prowadzenie okresowych rozmów oceniających", "Udzielanie pracownikom bieżącej informacji zwrotnej",
              "Przygotowywanie wniosków o awanse, premie i zmiany wynagrodzenia"}},
            {"Motywowanie pracowników",
             {"Docenianie osiągnięć i zaangażowania pracowników", "Wnioskowanie o nagrody i wyróżnienia",
              "Powierzanie ambitnych zadań i uprawnień pracownikom wyróżniającym się",
              "Dbanie o atmosferę pracy sprzyjającą współpracy i zaangażowaniu"}},
            {"Rozwój kompetencji członków zespołu",
             {"Rozpoznawanie potrzeb szkoleniowych pracowników", "Planowanie indywidualnych ścieżek rozwoju",
              "Coaching i mentoring pracowników",
              "Przekazywanie wiedzy i doświadczenia mniej doświadczonym pracownikom",
              "Ocena wykorzystania wiedzy zdobytej na szkoleniach w codziennej pracy"}},
            {"Udział w doborze i wdrażaniu nowych pracowników",
             {"Określanie wymagań wobec kandydatów na stanowiska w zespole", "Udział w rozmowach kwalifikacyjnych",
              "Organizowanie procesu adaptacji nowego pracownika i wyznaczanie jego opiekuna",
              "Ocena pracownika po okresie próbnym"}},
            {"Zapewnienie sprawnej komunikacji w zespole",
             {"Prowadzenie cyklicznych spotkań zespołu", "Przekazywanie pracownikom informacji i decyzji kierownictwa",
              "Zbieranie uwag i propozycji pracowników oraz przekazywanie ich przełożonym"}},
            {"Rozwiązywanie konfliktów i problemów w zespole",
             {"Rozpoznawanie źródeł konfliktów", "Prowadzenie rozmów wyjaśniających i mediacyjnych",
              "Stosowanie środków dyscyplinujących zgodnie z regulaminem pracy"}},
            {"Organizacja warunków pracy zespołu",
             {"Zapewnienie pracownikom narzędzi i materiałów potrzebnych do pracy",
              "Nadzór nad przestrzeganiem przepisów BHP i dyscypliny pracy",
              "Akceptowanie wniosków urlopowych i ewidencji czasu pracy",
              "Zgłaszanie potrzeb w zakresie wyposażenia stanowisk pracy"}},
            {"Raportowanie wyników pracy zespołu",
             {"Zbieranie danych o realizacji zadań i wskaźników efektywności", "Sporządzanie raportów dla przełożonych",
              "Analiza wydajności zespołu i proponowanie usprawnień",
              "Prezentowanie wyników zespołu na spotkaniach kierownictwa",
              "Rozliczanie pracowników z realizacji wyznaczonych celów"}},
        }};
    // The returned reference stays valid for the whole run, so WriteTaskGroupDefaults can iterate
    // its rows while writing without copying them.
    return group;
}

} // namespace DefaultContents
