/*
 * Defines default task group 08 as a TaskGroup built once, on the first call, in a function-local
 * static. It holds a column count and nine task rows, each a task name followed by its actions in
 * column order. Every call returns a reference to the same object, which lasts until the program
 * ends.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no input and cannot fail. Calls after the first only return the existing object.
const TaskGroup &TaskGroup08()
{
    // Seven columns, filled only by the first row. The nine rows hold 7, 5, 6, 5, 4, 5, 4, 5 and 4
    // actions, 45 in all, so every row stays within the count. Rows stay in the order written,
    // with the control row first, ahead of the rows running from initiating a project to closing
    // it. Adding an eighth action to the first row would need a larger count.
    static const TaskGroup group{
        7, // action columns
        {{"Kontrola przebiegu i działań w projekcie podejmowanych przez podległych członków zespołu oraz podwykonawców",
          {"Monitorowanie postępu prac w odniesieniu do harmonogramu projektu",
           "Przeprowadzanie cotygodniowych spotkań statusowych z zespołem",
           "Weryfikacja jakości produktów dostarczanych przez członków zespołu",
           "Kontrola realizacji zobowiązań umownych przez podwykonawców",
           "Odbiór prac cząstkowych i zatwierdzanie protokołów odbioru",
           "Egzekwowanie terminów i podejmowanie działań korygujących w razie opóźnień",
           "Dokumentowanie ustaleń i decyzji podejmowanych w trakcie realizacji projektu"}},
         {"Inicjowanie i definiowanie projektu",
          {"Ustalanie ze sponsorem celów, zakresu i oczekiwanych rezultatów projektu",
           "Identyfikacja interesariuszy projektu i ich oczekiwań", "Przygotowywanie karty projektu",
           "Szacowanie wstępnego budżetu i czasu realizacji",
           "Uzyskanie formalnej akceptacji do uruchomienia projektu"}},
         {"Planowanie przebiegu projektu",
          {"Opracowywanie struktury podziału prac", "Ustalanie harmonogramu projektu z kamieniami milowymi",
           "Określanie zapotrzebowania na zasoby ludzkie i materialne", "Opracowywanie budżetu projektu",
           "Przygotowywanie planu komunikacji w projekcie", "Uzgadnianie planu projektu z interesariuszami"}},
         {"Kompletowanie zespołu projektowego i organizacja jego pracy",
          {"Dobór członków zespołu pod względem kompetencji",
           "Uzgadnianie z kierownikami liniowymi dostępności pracowników do projektu",
           "Przydział ról i odpowiedzialności w zespole", "Zapewnienie narzędzi do współpracy i wymiany dokumentów",
           "Rozwiązywanie konfliktów w zespole projektowym"}},
         {"Zarządzanie budżetem projektu",
          {"Zatwierdzanie wydatków projektowych", "Monitorowanie poniesionych kosztów w stosunku do planu",
           "Prognozowanie kosztów do zakończenia projektu", "Rozliczanie finansowe projektu po jego zakończeniu"}},
         {"Zarządzanie ryzykiem w projekcie",
          {"Identyfikacja ryzyk projektowych wspólnie z zespołem",
           "Ocena prawdopodobieństwa i skutków wystąpienia ryzyk", "Planowanie działań zapobiegawczych i awaryjnych",
           "Prowadzenie rejestru ryzyk", "Eskalowanie zagrożeń przekraczających uprawnienia kierownika projektu"}},
         {"Zarządzanie zmianami w projekcie",
          {"Przyjmowanie i rejestrowanie wniosków o zmiany", "Analiza wpływu zmian na zakres, koszt i termin projektu",
           "Przedstawianie zmian do decyzji komitetowi sterującemu",
           "Aktualizacja dokumentacji projektowej po zatwierdzeniu zmian"}},
         {"Raportowanie i komunikacja z interesariuszami projektu",
          {"Przygotowywanie okresowych raportów statusowych", "Prezentowanie postępów projektu komitetowi sterującemu",
           "Informowanie przyszłych użytkowników o terminach i skutkach wdrożenia",
           "Prowadzenie korespondencji z klientem i partnerami projektu",
           "Zarządzanie oczekiwaniami kluczowych interesariuszy"}},
         {"Zamykanie projektu",
          {"Przekazanie produktów projektu do użytkowania", "Uzyskanie akceptacji odbioru końcowego",
           "Przygotowywanie raportu końcowego i zestawienia wniosków na przyszłość",
           "Archiwizacja dokumentacji projektowej"}}}};
    // The returned reference and the literals behind it stay valid for the rest of the program, so
    // callers may keep them without copying.
    return group;
}

} // namespace DefaultContents
