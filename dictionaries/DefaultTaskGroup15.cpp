/*
 * Holds the built-in default task group for shop sales staff: an action column count of 8 and
 * eight headings. They cover receiving goods, serving customers, the till and fiscal register,
 * complaints, shelf display, stocktaking, online and pick-up orders, and meeting the shop's sales
 * plan. Their task lists hold 7, 6, 5, 5, 4, 4, 4 and 4 texts, 39 in total. TaskGroup15 creates
 * this data once and then returns the same const object.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no input and has no failure path; every call yields the one static group.
const TaskGroup &TaskGroup15()
{
    // Built on the first call only. Many source lines here carry two tasks separated by a comma,
    // as in the first heading, where price labelling and placing goods share a line. Each comma
    // starts a new entry, so the first list stays at seven items, and joining such a pair without
    // the comma would silently merge two tasks into one string. The column count of 8 equals the
    // number of headings here but is set by hand, not computed.
    static const TaskGroup group{
        8, // action columns
        {
            {"Przyjmowanie produktów do sprzedaży",
             {"Odbiór dostaw towaru i sprawdzanie zgodności z dokumentami dostawy",
              "Kontrola jakości, terminów przydatności i stanu opakowań towaru",
              "Zgłaszanie braków, nadwyżek i uszkodzeń stwierdzonych przy dostawie",
              "Wprowadzanie przyjętego towaru do systemu magazynowo-sprzedażowego",
              "Oznaczanie towaru cenami i etykietami", "Rozmieszczanie towaru na zapleczu i na sali sprzedaży",
              "Przygotowywanie zwrotów towaru do dostawcy"}},
            {"Obsługa klientów w punkcie sprzedaży",
             {"Powitanie klienta i rozpoznanie jego potrzeb", "Doradzanie w wyborze produktów i prezentowanie ich cech",
              "Informowanie klientów o aktualnych promocjach i programie lojalnościowym",
              "Proponowanie produktów uzupełniających", "Przyjmowanie zamówień na produkty niedostępne w sklepie",
              "Dbanie o pozytywny wizerunek sklepu i wysoką kulturę obsługi"}},
            {"Prowadzenie sprzedaży i obsługa kasy fiskalnej",
             {"Rejestrowanie sprzedaży na kasie fiskalnej i wydawanie paragonów",
              "Przyjmowanie płatności gotówkowych i bezgotówkowych", "Wystawianie faktur na żądanie klienta",
              "Sporządzanie raportów dobowych i rozliczanie kasy na koniec zmiany",
              "Odprowadzanie utargu zgodnie z obowiązującą procedurą"}},
            {"Przyjmowanie i rozpatrywanie reklamacji klientów",
             {"Przyjmowanie reklamacji i sporządzanie protokołu reklamacyjnego",
              "Informowanie klienta o przysługujących mu uprawnieniach reklamacyjnych",
              "Przekazywanie reklamowanego towaru do rozpatrzenia lub do serwisu",
              "Udzielanie klientowi odpowiedzi na reklamację w ustawowym terminie",
              "Realizacja uznanych reklamacji: wymiana, naprawa lub zwrot pieniędzy"}},
            {"Dbanie o ekspozycję towaru i wygląd sali sprzedaży",
             {"Układanie towaru zgodnie z planogramem",
              "Uzupełnianie półek i rotacja towaru według terminów przydatności",
              "Kontrola poprawności i czytelności cen na półkach",
              "Przygotowywanie ekspozycji promocyjnych i sezonowych"}},
            {"Udział w inwentaryzacji i kontroli stanów towarowych",
             {"Liczenie towaru podczas inwentaryzacji okresowych i rocznych",
              "Wyjaśnianie przyczyn rozbieżności między stanem faktycznym a systemowym",
              "Wycofywanie ze sprzedaży towaru przeterminowanego i uszkodzonego",
              "Spisywanie strat i przygotowywanie protokołów"}},
            {"Realizacja sprzedaży internetowej i zamówień z odbiorem w sklepie",
             {"Kompletowanie zamówień internetowych", "Pakowanie zamówień i przygotowywanie ich do wysyłki",
              "Wydawanie zamówień klientom w punkcie odbioru",
              "Odpowiadanie na zapytania klientów przesyłane drogą elektroniczną"}},
            {"Realizacja planów sprzedażowych sklepu",
             {"Monitorowanie dziennej i miesięcznej realizacji planu sprzedaży",
              "Analiza sprzedaży w podziale na grupy towarowe", "Proponowanie działań zwiększających sprzedaż",
              "Realizacja zadań sprzedażowych wyznaczonych przez kierownika sklepu"}},
        }};
    return group;
}

} // namespace DefaultContents
