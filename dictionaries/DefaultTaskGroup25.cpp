/*
 * Supplies the built-in contents of task group 25: thirteen marketing duties, from market research
 * and strategy through budgeting, campaigns, promotion, online work, branding, trade fairs, print
 * materials and public relations to launching products and measuring results. Each row pairs a
 * task name with its actions; the whole table is a function-local static built on the first call
 * and returned by reference. DefaultContents::Tasks(25) calls it from the last slot of its
 * 25-entry table, and WriteTaskGroupDefaults writes each task record with group number 25 before
 * that task's actions, which point back at the task's fresh id.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// As the last group accessor, its number 25 matches the size of the table in Tasks; a group 26
// would need that array size, the declarations and the fill's writer list all extended.
const TaskGroup &TaskGroup25()
{
    // Seven action columns; the campaign row is the longest with six actions and the last row has
    // two. Strings are UTF-8 literals: RecordWriter::Write converts them with QString::fromUtf8
    // and stores the name leaf encoded, so the Polish diacritics survive.
    static const TaskGroup group{
        7, // action columns
        {
            {"Planowanie i prowadzenie badań i analiz marketingowych",
             {"Określanie celów i problemów badawczych", "Dobór metod badawczych oraz wielkości i struktury próby",
              "Przygotowanie kwestionariuszy ankiet i scenariuszy wywiadów",
              "Zlecanie badań agencjom badawczym i nadzór nad ich przebiegiem",
              "Analiza wyników badań i opracowanie raportu z rekomendacjami dla kierownictwa"}},
            {"Analiza rynku, konkurencji i otoczenia firmy",
             {"Monitorowanie oferty, cen i działań marketingowych konkurencji",
              "Analiza udziałów rynkowych i trendów sprzedaży w poszczególnych segmentach",
              "Przygotowywanie analiz SWOT oraz analiz otoczenia makroekonomicznego"}},
            {"Opracowanie strategii marketingowej firmy",
             {"Segmentacja rynku i wybór grup docelowych", "Określenie pozycjonowania marki i produktów",
              "Formułowanie celów marketingowych zgodnych ze strategią firmy",
              "Dobór instrumentów marketingu mix dla poszczególnych produktów"}},
            {"Przygotowanie rocznego planu i budżetu marketingowego",
             {"Planowanie działań marketingowych w podziale na kwartały i linie produktowe",
              "Szacowanie kosztów działań i podział budżetu", "Kontrola wykorzystania budżetu marketingowego"}},
            {"Planowanie i realizacja kampanii reklamowych",
             {"Opracowanie briefu kampanii dla agencji reklamowej", "Wybór agencji reklamowej i domu mediowego",
              "Ocena i akceptacja projektów kreacji", "Zatwierdzanie planu mediowego",
              "Nadzór nad emisją reklam w prasie, radiu, telewizji i internecie",
              "Ocena skuteczności kampanii na podstawie badań i wskaźników sprzedaży"}},
            {"Organizacja działań promocyjnych",
             {"Przygotowywanie akcji promocyjnych, konkursów i programów lojalnościowych dla klientów",
              "Współpraca z sieciami handlowymi przy promocjach w punktach sprzedaży",
              "Rozliczanie kosztów i efektów promocji"}},
            {"Prowadzenie działań marketingu internetowego",
             {"Zarządzanie treścią strony internetowej firmy", "Prowadzenie profili firmy w mediach społecznościowych",
              "Planowanie kampanii w wyszukiwarkach i sieciach reklamowych",
              "Analiza ruchu na stronie internetowej i współczynników konwersji"}},
            {"Zarządzanie marką i identyfikacją wizualną firmy",
             {"Nadzór nad stosowaniem księgi identyfikacji wizualnej", "Zlecanie i odbiór projektów graficznych",
              "Monitorowanie wizerunku marki i opinii klientów"}},
            {"Organizacja udziału firmy w targach i wydarzeniach branżowych",
             {"Wybór targów i wydarzeń zgodnych z planem marketingowym", "Zamówienie projektu i zabudowy stoiska",
              "Przygotowanie materiałów informacyjnych i obsady stoiska",
              "Ocena efektów udziału w targach na podstawie pozyskanych kontaktów"}},
            {"Przygotowanie materiałów reklamowych i informacyjnych",
             {"Opracowywanie treści katalogów, ulotek i prezentacji firmowych",
              "Zamawianie druku i kontrola jakości wydrukowanych materiałów",
              "Zaopatrywanie działu sprzedaży w materiały reklamowe"}},
            {"Współpraca z mediami i prowadzenie działań public relations",
             {"Przygotowywanie informacji prasowych i artykułów sponsorowanych", "Organizowanie konferencji prasowych",
              "Monitorowanie publikacji o firmie i jej produktach"}},
            {"Wprowadzanie nowych produktów na rynek",
             {"Przygotowanie planu wprowadzenia produktu na rynek", "Udział w ustalaniu polityki cenowej",
              "Szkolenie handlowców z argumentacji sprzedażowej"}},
            {"Ocena efektywności działań marketingowych",
             {"Porównywanie poniesionych kosztów z osiągniętymi efektami sprzedażowymi i wizerunkowymi",
              "Sporządzanie okresowych raportów z realizacji planu marketingowego"}},
        }};
    // Because the object is static and const, every call returns the same read-only table, and
    // Tasks(25) can be called again without rebuilding it.
    return group;
}

} // namespace DefaultContents
