/*
 * Holds the built-in default task group for business-to-business sales: an action column count of
 * 8 and thirteen headings. They run from helping shape the sales strategy and winning new clients,
 * through offers, contracts, order handling, key-client care, complaints and regional plan
 * targets, to distributors, payment follow-up, sales reporting, promotion at clients and new
 * product launches. Task lists are 6, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3 and 3 long, 51 texts in all.
 * TaskGroup13 creates the data once and hands back the same const object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no arguments, so every call returns a reference to the same object, and the addresses of
// any two results compare equal.
const TaskGroup &TaskGroup13()
{
    // Initialized once, on the first call, with thread-safe static initialization. The 8 is a
    // literal and not the count of the thirteen headings below it. Several source lines hold two
    // tasks separated by a comma, for example under the regional sales plan heading, where route
    // planning and plan monitoring share a line, and under reporting. Each still counts as its own
    // entry, which keeps those lists at four and three items.
    static const TaskGroup group{
        8, // action columns
        {
            {"Udział w tworzeniu strategii sprzedaży produktów przedsiębiorstwa",
             {"Analiza wyników sprzedaży w podziale na produkty, klientów i regiony",
              "Analiza działań konkurencji i sytuacji na rynku",
              "Zgłaszanie propozycji celów sprzedażowych i kierunków rozwoju oferty",
              "Udział w określaniu grup docelowych i kanałów dystrybucji",
              "Współtworzenie polityki cenowej i rabatowej",
              "Udział w opracowywaniu planów sprzedaży na kolejne okresy"}},
            {"Pozyskiwanie nowych klientów biznesowych",
             {"Wyszukiwanie i kwalifikowanie potencjalnych klientów",
              "Nawiązywanie pierwszego kontaktu telefonicznego, mailowego lub osobistego",
              "Prowadzenie prezentacji oferty i spotkań handlowych",
              "Udział w targach branżowych i wydarzeniach biznesowych",
              "Wprowadzanie danych o potencjalnych klientach do systemu CRM"}},
            {"Przygotowywanie ofert handlowych i prowadzenie negocjacji",
             {"Rozpoznawanie potrzeb i wymagań klienta",
              "Kalkulowanie cen i warunków dostaw w ramach przyznanych uprawnień",
              "Przygotowywanie ofert handlowych i odpowiedzi na zapytania ofertowe",
              "Negocjowanie warunków handlowych, terminów płatności i dostaw",
              "Przygotowywanie ofert w postępowaniach przetargowych"}},
            {"Zawieranie umów handlowych z kontrahentami",
             {"Przygotowywanie projektów umów na podstawie wzorów obowiązujących w firmie",
              "Uzgadnianie zapisów umów z działem prawnym i klientem",
              "Weryfikacja wiarygodności finansowej kontrahenta przed zawarciem umowy",
              "Wnioskowanie o przyznanie kontrahentowi limitu kredytu kupieckiego"}},
            {"Obsługa zamówień klientów hurtowych",
             {"Przyjmowanie i rejestrowanie zamówień w systemie",
              "Potwierdzanie klientom dostępności towaru i terminu realizacji",
              "Koordynacja realizacji zamówień z magazynem i działem logistyki",
              "Wystawianie lub kontrola poprawności dokumentów sprzedaży"}},
            {"Utrzymywanie i rozwijanie relacji z kluczowymi klientami",
             {"Regularne wizyty u klientów i spotkania podsumowujące współpracę",
              "Opracowywanie planów rozwoju współpracy z klientem",
              "Proponowanie produktów uzupełniających i nowości z oferty",
              "Badanie satysfakcji klientów ze współpracy"}},
            {"Obsługa reklamacji i zwrotów od klientów biznesowych",
             {"Przyjmowanie zgłoszeń reklamacyjnych i kompletowanie dokumentacji",
              "Współpraca z działem jakości przy rozpatrywaniu reklamacji",
              "Informowanie klienta o sposobie rozpatrzenia reklamacji",
              "Uzgadnianie sposobu rozliczenia zwrotów i korekt"}},
            {"Realizacja planów sprzedażowych w przydzielonym regionie",
             {"Planowanie tras i harmonogramu wizyt handlowych", "Monitorowanie realizacji planu sprzedaży i marży",
              "Podejmowanie działań korygujących w przypadku zagrożenia realizacji planu",
              "Raportowanie wyników sprzedaży przełożonemu"}},
            {"Współpraca z dystrybutorami i partnerami handlowymi",
             {"Pozyskiwanie i wdrażanie nowych partnerów handlowych",
              "Ustalanie z dystrybutorami planów sprzedaży i warunków współpracy",
              "Kontrola przestrzegania przez dystrybutorów polityki cenowej i standardów ekspozycji"}},
            {"Monitorowanie płatności i należności od klientów",
             {"Kontrola terminowości płatności klientów", "Przypominanie klientom o zaległych płatnościach",
              "Współpraca z działem windykacji w sprawach klientów zalegających z zapłatą"}},
            {"Prowadzenie dokumentacji i raportowanie działań sprzedażowych",
             {"Rejestrowanie kontaktów handlowych i ustaleń w systemie CRM", "Sporządzanie raportów z wizyt handlowych",
              "Przygotowywanie prognoz sprzedaży"}},
            {"Organizowanie działań wspierających sprzedaż u klientów",
             {"Przygotowywanie i wdrażanie akcji promocyjnych dla klientów hurtowych",
              "Przekazywanie klientom materiałów reklamowych i informacyjnych",
              "Prowadzenie szkoleń produktowych dla personelu klientów"}},
            {"Wprowadzanie nowych produktów do oferty u klientów",
             {"Prezentowanie klientom nowych produktów i korzyści z ich stosowania",
              "Ustalanie warunków wprowadzenia nowych produktów do asortymentu klientów",
              "Zbieranie informacji zwrotnych od klientów o nowych produktach"}},
        }};
    // The object is destroyed only at program exit, so after the first call returns the reference
    // stays usable for the whole run.
    return group;
}

} // namespace DefaultContents
