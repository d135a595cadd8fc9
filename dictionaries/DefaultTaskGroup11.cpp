/*
 * Holds the built-in default task group for administration and company assets: an action column
 * count of 12 and six headings covering the car fleet, buildings and offices, fixed-asset records
 * and stocktaking, intangible assets, office supplies, and protection of property. Each heading is
 * paired with an ordered list of task texts, 10, 7, 7, 6, 6 and 5 long, 41 in total. TaskGroup11
 * creates the data on first use and returns a reference to the same const object afterwards.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Returns by const reference, so the function itself makes no copy of the 41 texts; a caller that
// binds the result to a reference shares the single static instance.
const TaskGroup &TaskGroup11()
{
    // 12 is the column count given by hand; it is not derived from the six headings or the 41
    // tasks, so it stays 12 if entries are added. In the supplies section two tasks share one
    // source line but are separated by a comma, so they remain two entries. In the intangibles
    // section the fifth task is two adjacent literals with no comma, which the compiler joins into
    // one text.
    static const TaskGroup group{
        12, // action columns
        {
            {"Zarządzanie i administrowanie flotą samochodową",
             {"Prowadzenie ewidencji pojazdów służbowych i ich wyposażenia",
              "Przydzielanie pojazdów pracownikom oraz sporządzanie protokołów zdawczo-odbiorczych",
              "Planowanie i nadzorowanie przeglądów technicznych, serwisów i napraw pojazdów",
              "Zawieranie i odnawianie umów ubezpieczenia komunikacyjnego OC, AC i NNW",
              "Likwidacja szkód komunikacyjnych we współpracy z ubezpieczycielem i warsztatem",
              "Kontrola zużycia paliwa oraz rozliczanie kart paliwowych",
              "Weryfikacja i rozliczanie kart drogowych oraz ewidencji przebiegu pojazdów",
              "Współpraca z firmami leasingowymi i wynajmu długoterminowego",
              "Analiza kosztów utrzymania floty i przygotowywanie propozycji jej optymalizacji",
              "Przygotowywanie pojazdów do sprzedaży lub zwrotu po zakończeniu umowy leasingu"}},
            {"Administrowanie nieruchomościami i pomieszczeniami biurowymi przedsiębiorstwa",
             {"Nadzór nad bieżącym stanem technicznym budynków i pomieszczeń",
              "Zlecanie i odbiór prac remontowych, konserwacyjnych i porządkowych",
              "Zawieranie i kontrola realizacji umów na dostawę mediów, ochronę i sprzątanie",
              "Prowadzenie rozliczeń z najemcami i wynajmującymi",
              "Zapewnienie wykonania okresowych przeglądów budowlanych, kominiarskich i instalacji elektrycznych",
              "Planowanie i przydział powierzchni biurowej dla komórek organizacyjnych",
              "Reprezentowanie firmy wobec zarządców nieruchomości i wspólnot mieszkaniowych"}},
            {"Prowadzenie ewidencji i inwentaryzacji składników majątku trwałego",
             {"Znakowanie środków trwałych i wyposażenia numerami inwentarzowymi",
              "Prowadzenie ewidencji środków trwałych, wyposażenia oraz wartości niematerialnych i prawnych",
              "Rejestrowanie przemieszczeń składników majątku między komórkami i osobami odpowiedzialnymi",
              "Przygotowanie i przeprowadzanie inwentaryzacji zgodnie z harmonogramem",
              "Wyjaśnianie różnic inwentaryzacyjnych i sporządzanie protokołów rozliczenia",
              "Przygotowywanie wniosków o likwidację lub sprzedaż zbędnych i zużytych składników majątku",
              "Uzgadnianie ewidencji ilościowej z ewidencją księgową"}},
            {"Zarządzanie wartościami niematerialnymi i prawnymi przedsiębiorstwa",
             {"Prowadzenie rejestru licencji na oprogramowanie i kontrola ich wykorzystania",
              "Monitorowanie terminów ochrony znaków towarowych, patentów i wzorów przemysłowych",
              "Współpraca z rzecznikiem patentowym przy zgłoszeniach i przedłużaniu ochrony",
              "Nadzór nad umowami licencyjnymi i umowami przeniesienia autorskich praw majątkowych",
              // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, split at the column limit
              "Kontrola przestrzegania zasad korzystania z praw własności intelektualnej przez pracowników i "
              "kontrahentów",
              "Przekazywanie działowi księgowości informacji o wartości i okresie ochrony praw"}},
            {"Zaopatrzenie firmy w wyposażenie biurowe i materiały eksploatacyjne",
             {"Zbieranie i weryfikacja zapotrzebowania zgłaszanego przez komórki organizacyjne",
              "Wybór dostawców oraz negocjowanie warunków dostaw", "Składanie zamówień i kontrola terminowości dostaw",
              "Odbiór ilościowy i jakościowy dostarczonego wyposażenia i materiałów",
              "Wydawanie materiałów i wyposażenia oraz prowadzenie ich ewidencji",
              "Kontrola wykorzystania budżetu przeznaczonego na zakupy administracyjne"}},
            {"Nadzór nad zabezpieczeniem i ochroną mienia firmy",
             {"Organizowanie i kontrola pracy firmy ochroniarskiej",
              "Nadzór nad systemami alarmowymi, monitoringiem wizyjnym i kontrolą dostępu",
              "Prowadzenie ewidencji kluczy, identyfikatorów i kart dostępu",
              "Zawieranie umów ubezpieczenia majątku firmy i nadzór nad ich aktualnością",
              "Wyjaśnianie okoliczności powstania szkód i strat w mieniu firmy"}},
        }};
    // The returned object lives until static destruction at program exit, so a reference held by
    // another static object must not be used from that object's destructor.
    return group;
}

} // namespace DefaultContents
