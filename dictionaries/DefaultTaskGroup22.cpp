/*
 * Holds the built-in default task group for quality assurance: an action column count of 6 and
 * fourteen headings. They run from measuring equipment, the ISO 9001 system and internal and
 * external audits, through incoming, in-process and final inspection, customer complaints,
 * nonconforming product and corrective actions, to supplier approval, quality indicators, training
 * and approval of new products and processes. Task lists run 5, 4, 4, 4, 4, 5, 3, 4, 3, 3, 3, 3, 2
 * and 3 long, 50 texts in total. TaskGroup22 builds the group once and returns the same const
 * object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no arguments and cannot fail; each call returns a reference to one shared instance.
const TaskGroup &TaskGroup22()
{
    // Built on the first call, thread-safely under C++11. The 6 is a hand-set value, well below
    // the fourteen headings, and is not recomputed when entries change. The heading on assessing
    // and approving suppliers has the same text as a heading in TaskGroup18 but a different,
    // shorter task list; the two are separate data, so editing one leaves the other unchanged.
    // Where two tasks share a source line, as in the internal audit and incoming inspection
    // sections, the comma keeps them as separate entries.
    static const TaskGroup group{
        6, // action columns
        {
            {"Nadzór nad sprzętem kontrolno-pomiarowym",
             {"Prowadzenie ewidencji wyposażenia kontrolno-pomiarowego",
              "Planowanie i zlecanie wzorcowania przyrządów pomiarowych",
              "Sprawdzanie świadectw wzorcowania i ocena przydatności przyrządów do dalszego użytkowania",
              "Wycofywanie z użytku przyrządów uszkodzonych lub bez ważnego wzorcowania",
              "Przeprowadzanie analiz systemów pomiarowych (MSA)"}},
            {"Utrzymanie i doskonalenie systemu zarządzania jakością zgodnego z normą ISO 9001",
             {"Opracowywanie i aktualizacja procedur, instrukcji i formularzy systemowych",
              "Nadzór nad dokumentacją i zapisami systemu zarządzania jakością",
              "Przygotowanie danych wejściowych do przeglądu zarządzania",
              "Monitorowanie realizacji celów jakościowych przez komórki organizacyjne"}},
            {"Planowanie i przeprowadzanie audytów wewnętrznych",
             {"Opracowanie rocznego programu audytów", "Przygotowanie planów audytów i list pytań kontrolnych",
              "Przeprowadzanie audytów i sporządzanie raportów z audytu",
              "Weryfikacja skuteczności działań podjętych po audycie"}},
            {"Obsługa audytów zewnętrznych, certyfikacyjnych i klienckich",
             {"Uzgadnianie terminów i zakresu audytów z jednostką certyfikującą lub klientem",
              "Przygotowanie dokumentacji i pracowników do audytu", "Udział w audycie jako przedstawiciel firmy",
              "Opracowanie planu działań dotyczących niezgodności stwierdzonych podczas audytu"}},
            {"Kontrola jakości dostaw materiałów i komponentów",
             {"Przeprowadzanie kontroli wejściowej dostaw", "Pobieranie próbek zgodnie z planem kontroli",
              "Blokowanie i oznaczanie partii niezgodnych", "Sporządzanie reklamacji jakościowych do dostawców"}},
            {"Kontrola jakości w procesie produkcji",
             {"Prowadzenie kontroli międzyoperacyjnej według planów kontroli",
              "Nadzór nad zatwierdzaniem pierwszej sztuki po uruchomieniu lub przezbrojeniu maszyny",
              "Prowadzenie kart kontrolnych SPC i reagowanie na sygnały rozregulowania procesu",
              "Wstrzymywanie produkcji w razie wykrycia wad krytycznych",
              "Zgłaszanie problemów jakościowych kierownikom zmian"}},
            {"Kontrola końcowa i zwalnianie wyrobów gotowych",
             {"Sprawdzanie zgodności wyrobów gotowych z wymaganiami specyfikacji",
              "Wystawianie świadectw jakości i atestów", "Zwalnianie partii do wysyłki"}},
            {"Rozpatrywanie reklamacji jakościowych klientów",
             {"Rejestracja reklamacji i zebranie informacji od klienta",
              "Analiza przyczyn źródłowych z zastosowaniem metod 8D, 5 Why lub diagramu Ishikawy",
              "Uzgadnianie z klientem sposobu rozpatrzenia reklamacji",
              "Przygotowanie odpowiedzi na reklamację w wymaganym terminie"}},
            {"Nadzór nad wyrobem niezgodnym",
             {"Identyfikacja i izolowanie wyrobów niezgodnych",
              "Zwoływanie komisji decydującej o naprawie, selekcji lub złomowaniu wyrobów",
              "Ewidencjonowanie niezgodności oraz kosztów złej jakości"}},
            {"Prowadzenie działań korygujących i zapobiegawczych",
             {"Inicjowanie działań korygujących na podstawie analizy niezgodności",
              "Wyznaczanie osób odpowiedzialnych i terminów realizacji działań",
              "Sprawdzanie skuteczności wdrożonych działań"}},
            {"Ocena i kwalifikacja dostawców",
             {"Przeprowadzanie audytów u dostawców",
              "Okresowa ocena dostawców według kryteriów jakości i terminowości dostaw",
              "Prowadzenie listy kwalifikowanych dostawców"}},
            {"Analiza wskaźników jakości",
             {"Zbieranie danych o wadliwości, reklamacjach i kosztach jakości",
              "Sporządzanie miesięcznych raportów jakościowych dla kierownictwa",
              "Wskazywanie obszarów wymagających doskonalenia"}},
            {"Szkolenie pracowników w zakresie jakości",
             {"Rozpoznawanie potrzeb szkoleniowych w zakresie jakości",
              "Prowadzenie szkoleń z procedur systemowych i narzędzi jakościowych"}},
            {"Zatwierdzanie jakościowe nowych wyrobów i procesów",
             {"Opracowanie planów kontroli dla nowych wyrobów",
              "Udział w ocenie zdolności jakościowej procesów produkcyjnych",
              "Przygotowanie dokumentacji zatwierdzenia części dla klienta"}},
        }};
    // The returned object lives until static destruction at program exit, so references to it
    // remain valid for the rest of the run.
    return group;
}

} // namespace DefaultContents
