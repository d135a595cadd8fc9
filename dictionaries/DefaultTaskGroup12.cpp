/*
 * Holds the built-in default task group for the management board's office: an action column count
 * of 6 and eight headings. They cover scheduling for the board, board and supervisory board
 * meetings, the secretariat and document flow, internal regulations, management reports, corporate
 * matters, company-wide projects and the board's outside contacts. Task lists under them hold 5,
 * 4, 4, 4, 4, 4, 3 and 3 texts. TaskGroup12 builds this once and returns the same const object
 * each time.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

const TaskGroup &TaskGroup12()
{
    // Constructed on the first call and reused afterwards. Here the column count of 6 is smaller
    // than the eight headings, which shows the two numbers are independent; the constructor
    // receives 6 whatever the list length. Under the meetings heading, the third and fourth tasks
    // sit on one source line, but a comma keeps them as two separate texts.
    static const TaskGroup group{
        6, // action columns
        {
            {"Wsparcie i obsługa Zarządu w zakresie planowania pracy",
             {"Prowadzenie kalendarza spotkań i terminów członków Zarządu",
              "Przygotowywanie harmonogramów posiedzeń Zarządu",
              "Gromadzenie od komórek organizacyjnych materiałów na posiedzenia Zarządu",
              "Monitorowanie terminów realizacji zadań wynikających z uchwał i decyzji Zarządu",
              "Koordynowanie terminów spotkań Zarządu z kontrahentami i pracownikami"}},
            {"Obsługa posiedzeń Zarządu i Rady Nadzorczej",
             {"Przygotowywanie i rozsyłanie zawiadomień o posiedzeniach wraz z porządkiem obrad",
              "Organizacja sal, sprzętu i poczęstunku na posiedzenia",
              "Protokołowanie posiedzeń oraz redagowanie uchwał", "Prowadzenie księgi protokołów i rejestru uchwał"}},
            {"Prowadzenie sekretariatu i obiegu dokumentów",
             {"Przyjmowanie, rejestrowanie i dekretowanie korespondencji przychodzącej",
              "Przygotowywanie i wysyłanie korespondencji wychodzącej",
              "Nadzór nad obiegiem dokumentów wewnętrznych i ich terminowym zwrotem",
              "Archiwizowanie dokumentacji zgodnie z instrukcją kancelaryjną"}},
            {"Opracowywanie i aktualizacja regulacji wewnętrznych przedsiębiorstwa",
             {"Redagowanie projektów zarządzeń, regulaminów i instrukcji",
              "Uzgadnianie projektów regulacji z kierownikami komórek i radcą prawnym",
              "Prowadzenie rejestru obowiązujących aktów wewnętrznych",
              "Informowanie pracowników o wprowadzonych i zmienionych regulacjach"}},
            {"Przygotowywanie analiz i raportów zarządczych dla Zarządu",
             {"Zbieranie danych z poszczególnych komórek organizacyjnych",
              "Opracowywanie zestawień, wykresów i prezentacji",
              "Przygotowywanie cyklicznych raportów o realizacji planów",
              "Sporządzanie notatek i informacji na zlecenie członków Zarządu"}},
            {"Prowadzenie spraw korporacyjnych spółki",
             {"Przygotowywanie dokumentów na zgromadzenia wspólników lub walne zgromadzenia",
              "Zgłaszanie zmian do Krajowego Rejestru Sądowego",
              "Aktualizowanie informacji w Centralnym Rejestrze Beneficjentów Rzeczywistych",
              "Prowadzenie księgi udziałów lub współpraca z podmiotem prowadzącym rejestr akcjonariuszy"}},
            {"Koordynacja realizacji projektów i inicjatyw ogólnofirmowych zleconych przez Zarząd",
             {"Ustalanie z kierownikami komórek zakresu zadań i terminów ich realizacji",
              "Monitorowanie postępu prac i informowanie Zarządu o opóźnieniach",
              "Organizowanie spotkań roboczych i sporządzanie notatek z ustaleń"}},
            {"Obsługa kontaktów Zarządu z klientami, partnerami i instytucjami",
             {"Przyjmowanie i obsługa gości odwiedzających Zarząd",
              "Prowadzenie korespondencji z instytucjami i partnerami biznesowymi w imieniu Zarządu",
              "Organizacja spotkań biznesowych, konferencji i wyjazdów służbowych"}},
        }};
    // Callers share this instance, and because it is const, changing the defaults means editing
    // this initializer.
    return group;
}

} // namespace DefaultContents
