/*
 * Holds the built-in default task group for warehouse work and purchasing: an action column count
 * of 7 and six headings with 6, 5, 5, 5, 5 and 4 task texts. The headings cover client orders for
 * warehouse services, receiving deliveries, picking and dispatching goods, buying materials,
 * managing stock and running the warehouse. TaskGroup16 builds the data once and returns the same
 * read-only object on each call.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup16()
{
    // As a function-local static, this is constructed once, on the first call, and the
    // construction is thread-safe under C++11. The 7 is not derived from the six headings. Tasks
    // that share a source line, such as picking orders and checking them, are still separate
    // comma-separated entries.
    static const TaskGroup group{
        7, // action columns
        {
            {"Obsługa formalna i organizacyjna zleceń na usługi magazynowe zgodnie z zamówieniem klienta",
             {"Przyjmowanie i weryfikacja zleceń klientów na przyjęcie, składowanie i wydanie towaru",
              "Awizowanie dostaw i odbiorów oraz planowanie pracy doków załadunkowych",
              "Przygotowywanie dokumentów magazynowych PZ, WZ i MM",
              "Potwierdzanie klientowi realizacji zlecenia i przekazywanie raportów stanów magazynowych",
              "Rozliczanie usług magazynowych i przekazywanie danych do fakturowania",
              "Wyjaśnianie z klientem rozbieżności ilościowych i jakościowych"}},
            {"Przyjmowanie dostaw do magazynu",
             {"Rozładunek dostaw z wykorzystaniem wózków widłowych i paletowych",
              "Sprawdzanie zgodności dostawy z zamówieniem i dokumentami przewozowymi",
              "Kontrola ilościowa i jakościowa przyjmowanych towarów", "Sporządzanie protokołów rozbieżności i szkód",
              "Rozlokowanie towarów w miejscach składowania i rejestrowanie lokalizacji w systemie WMS"}},
            {"Kompletowanie i wydawanie towarów z magazynu",
             {"Kompletowanie zamówień na podstawie list pobrań", "Kontrola poprawności skompletowanych zamówień",
              "Pakowanie, zabezpieczanie i oznaczanie przesyłek", "Załadunek towarów na środki transportu",
              "Wydawanie towarów zgodnie z zasadą FIFO lub FEFO"}},
            {"Planowanie i realizacja zakupów materiałów i towarów",
             {"Określanie zapotrzebowania na podstawie planów produkcji i stanów magazynowych",
              "Wyszukiwanie dostawców i zbieranie ofert", "Negocjowanie cen, terminów i warunków dostaw",
              "Składanie zamówień i monitorowanie terminowości dostaw",
              "Ocena dostawców pod względem jakości, terminowości i cen"}},
            {"Zarządzanie zapasami magazynowymi",
             {"Monitorowanie stanów magazynowych i poziomów zapasu minimalnego",
              "Analiza rotacji zapasów i identyfikacja zapasów zalegających",
              "Przygotowywanie propozycji zagospodarowania zapasów zbędnych",
              "Przeprowadzanie inwentaryzacji okresowych i ciągłych", "Rozliczanie różnic inwentaryzacyjnych"}},
            {"Organizacja pracy i utrzymanie porządku w magazynie",
             {"Planowanie rozmieszczenia towarów i stref składowania", "Przydzielanie zadań pracownikom magazynu",
              "Nadzór nad stanem technicznym regałów i sprzętu magazynowego",
              "Kontrola przestrzegania przepisów BHP i przeciwpożarowych w magazynie"}},
        }};
    // Because the object is const and shared, no caller can change these defaults at run time.
    return group;
}

} // namespace DefaultContents
