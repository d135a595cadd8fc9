/*
 * Defines default task group 01 as one TaskGroup built on first use: a column count and ten task
 * rows. Each row is a task name followed by its action texts in column order. The accessor returns
 * a reference to a function-local static, so every call yields the same object, which lasts until
 * the program ends.
 */
#include "dictionaries/DefaultTaskGroups.h"

namespace DefaultContents
{

// Takes no input and cannot fail. After the first call, it does no work beyond returning the
// reference.
const TaskGroup &TaskGroup01()
{
    // Six columns matches the longest rows: the first and seventh fill all six, and the others
    // fill three to five, so the remaining cells of a shorter row stay unfilled. As a check, the
    // ten rows hold 6, 5, 4, 3, 5, 4, 6, 4, 3 and 3 actions, 43 in all, and none exceeds six, as
    // the columns field requires. Adding a seventh action to a row means raising this count as
    // well.
    static const TaskGroup group{
        6, // action columns
        {{"Sporządzanie budżetu firmy",
          {"Planowanie budżetu", "Tworzenie struktur budżetu w ramach MPK (miejsce powstawania kosztów)",
           "Tworzenie stanowiskowych kart pracy dla kierowników budżetowanych komórek",
           "Tworzenie budżetów centrów zysków", "Tworzenie budżetów zbiorczych w tym głównego",
           "Opracowywanie harmonogramu i procedur budżetowych"}},
         {"Kontrola realizacji budżetu i analiza odchyleń od planu",
          {"Monitorowanie wykonania budżetów poszczególnych komórek organizacyjnych",
           "Porównywanie danych rzeczywistych z planem w ujęciu miesięcznym i narastającym",
           "Wyjaśnianie przyczyn istotnych odchyleń z kierownikami budżetowanych komórek",
           "Przygotowywanie raportów z wykonania budżetu dla Zarządu",
           "Przedstawianie propozycji działań korygujących oraz aktualizacji prognoz na pozostałą część roku"}},
         {"Zarządzanie płynnością finansową przedsiębiorstwa",
          {"Sporządzanie krótkoterminowych prognoz przepływów pieniężnych",
           "Planowanie harmonogramu płatności zobowiązań",
           "Bieżące monitorowanie stanu środków na rachunkach bankowych",
           "Lokowanie nadwyżek finansowych na lokatach i w bezpiecznych instrumentach finansowych"}},
         {"Pozyskiwanie finansowania zewnętrznego",
          {"Analiza ofert kredytowych i leasingowych instytucji finansowych",
           "Przygotowywanie dokumentacji do wniosków kredytowych",
           "Negocjowanie warunków umów kredytowych i ustanawianych zabezpieczeń"}},
         {"Współpraca z bankami i instytucjami finansowymi",
          {"Otwieranie i zamykanie rachunków bankowych oraz zarządzanie uprawnieniami do nich",
           "Negocjowanie opłat i prowizji bankowych", "Obsługa gwarancji bankowych i ubezpieczeniowych",
           "Przekazywanie bankom wymaganych sprawozdań i informacji finansowych",
           "Monitorowanie wypełniania kowenantów zawartych w umowach kredytowych"}},
         {"Analiza sytuacji finansowej firmy",
          {"Obliczanie i interpretacja wskaźników rentowności, płynności i zadłużenia",
           "Analiza struktury aktywów i pasywów",
           "Porównywanie wyników firmy z wynikami konkurencji i średnimi branżowymi",
           "Opracowywanie wniosków i rekomendacji dla Zarządu"}},
         {"Ocena efektywności planowanych inwestycji",
          {"Gromadzenie danych o nakładach inwestycyjnych i spodziewanych korzyściach",
           "Sporządzanie prognoz przepływów pieniężnych dla projektów inwestycyjnych",
           "Obliczanie wskaźników NPV, IRR i okresu zwrotu nakładów",
           "Przeprowadzanie analizy wrażliwości i analizy scenariuszowej",
           "Przygotowywanie rekomendacji inwestycyjnych dla Zarządu",
           // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, split at the column limit
           "Monitorowanie realizacji zatwierdzonych inwestycji w stosunku do założeń przyjętych w ocenie ich "
           "opłacalności"}},
         {"Zarządzanie ryzykiem finansowym",
          {"Identyfikacja ryzyka kursowego, ryzyka stopy procentowej i ryzyka kredytowego",
           "Zawieranie z bankami transakcji zabezpieczających", "Ustalanie limitów kupieckich dla kontrahentów",
           "Monitorowanie ekspozycji firmy na ryzyko i raportowanie jej Zarządowi"}},
         {"Nadzór nad rozrachunkami z kontrahentami",
          {"Kontrola terminowości spływu należności", "Zatwierdzanie przelewów zobowiązań do realizacji",
           "Uzgadnianie sald rozrachunków z kluczowymi kontrahentami"}},
         {"Optymalizacja obciążeń podatkowych firmy",
          {"Analiza skutków podatkowych planowanych transakcji",
           "Współpraca z doradcą podatkowym przy rozwiązywaniu kwestii spornych",
           "Planowanie terminów i wysokości płatności podatkowych"}}}};
    // The reference stays valid for the rest of the program, so callers may hold it, or the text
    // pointers inside it, without copying.
    return group;
}

} // namespace DefaultContents
