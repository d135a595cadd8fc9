/*
 * Checks the built-in tables DefaultContents exposes as lists of UTF-8 C strings: task groups 1 to
 * 25 with their action rows, grouped specialisation and KPI lists, and flat name lists. The tests
 * pin counts, first entries, repeated entries and length ceilings, so any edit to the tables must
 * update the expected numbers here. Text and Texts turn entries into QString first, so comparisons
 * and lengths work on decoded characters rather than bytes.
 */
#include "dictionaries/DefaultContents.h"

#include "tests/support/QtPrinters.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace DefaultContents;

// Decodes one table entry, so sizes below count UTF-16 code units, not bytes; a letter outside
// ASCII counts as one.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Keeps the list's order, so positional checks such as mid(0, 3) see entries as stored.
QStringList Texts(const TextList &list)
{
    QStringList texts;
    for (const char *text : list)
        texts << Text(text);
    return texts;
}

// Expected shape of one task group; kTaskGroups holds group n at index n - 1.
struct TaskGroupCounts
{
    int tasks;
    int columns;
    int actions;
    const char *firstTask;
};

// Per task group: tasks, action cells per row, filled cells, first task.
const TaskGroupCounts kTaskGroups[25] = {
    {10, 6, 43, "Sporządzanie budżetu firmy"},
    {7, 5, 26, "Wprowadzenie i rozwijanie rozwiązań zarządczych podporządkowanych potrzebom systemu controllingu"},
    {27, 6, 85,
     "Udział w sporządzaniu sprawozdań finansowych według obowiązujących standardów i przepisów prawa stosowanych w "
     "firmie"},
    {11, 8, 45, "Nadzór nad prawidłowością stosowania oraz implementowania w przedsiębiorstwie przepisów BHP"},
    {22, 11, 91, "Realizacja i rozwój polityki personalnej przedsiębiorstwa"},
    {6, 3, 17, "Kreowanie strategii działania firmy i jej jendostek organizacyjnych"},
    {4, 7, 14, "Zabezpieczenie interesu klienta oraz firmy"},
    {9, 7, 45,
     "Kontrola przebiegu i działań w projekcie podejmowanych przez podległych członków zespołu oraz podwykonawców"},
    {3, 7, 15, "Planowanie procesów"},
    {4, 8, 19, "Bezpośredni kontakt z dłużnikami firmy"},
    {6, 12, 41, "Zarządzanie i administrowanie flotą samochodową"},
    {8, 6, 31, "Wsparcie i obsługa Zarządu w zakresie planowania pracy"},
    {13, 8, 51, "Udział w tworzeniu strategii sprzedaży produktów przedsiębiorstwa"},
    {24, 10, 112, "Bieżąca eksploatacja kotłów i kotłowni"},
    {8, 8, 39, "Przyjmowanie produktów do sprzedaży"},
    {6, 7, 30, "Obsługa formalna i organizacyjna zleceń na usługi magazynowe zgodnie z zamówieniem klienta"},
    {24, 9, 103, "Koordynacja i zarządzanie wdrożeniami rozwiązań w obszarze IT na potrzeby przedsiębiorstwa"},
    {7, 6, 29, "Poszukiwanie dostawców materiałów i komponentów"},
    {14, 7, 64, "Zarządzanie procesem dostarczania produktu do klienta"},
    {17, 10, 77, "Wnioskowanie o wydanie lub wydawanie świadectw wewnętrznych"},
    {21, 10, 89, "Opracowanie założeń wyjściowych dla produktu do wdrożania"},
    {14, 6, 50, "Nadzór nad sprzętem kontrolno-pomiarowym"},
    {13, 5, 38, "Koordynacja opieki medycznej dla pracowników"},
    {10, 7, 41, "Bieżące zlecenia i nadzorowanie realizacji zadań przez podległych pracowników"},
    {13, 7, 46, "Planowanie i prowadzenie badań i analiz marketingowych"},
};

// Group numbers run from 1 to 25, and 0 or 26 gives an empty group rather than an error. Every row
// needs at least one action, no more actions than its group's column count, and no blank action.
TEST(DefaultContentsTest, TaskGroupsHoldTheirCountsAndEveryRowFitsItsColumns)
{
    int tasks = 0;
    int actions = 0;
    for (int group = 1; group <= 25; ++group) {
        SCOPED_TRACE(group);
        const TaskGroupCounts &expected = kTaskGroups[group - 1];
        const TaskGroup &table = Tasks(group);
        // A count mismatch ends the whole test here, so front() is never reached on an empty
        // group.
        ASSERT_EQ(static_cast<int>(table.rows.size()), expected.tasks);
        EXPECT_EQ(table.columns, expected.columns);
        EXPECT_EQ(Text(table.rows.front().name), Text(expected.firstTask));
        int filled = 0;
        for (const TaskRow &row : table.rows) {
            EXPECT_FALSE(row.actions.empty()) << row.name;
            EXPECT_LE(static_cast<int>(row.actions.size()), table.columns) << row.name;
            for (const char *action : row.actions)
                EXPECT_FALSE(Text(action).trimmed().isEmpty()) << row.name;
            filled += static_cast<int>(row.actions.size());
        }
        EXPECT_EQ(filled, expected.actions);
        tasks += expected.tasks;
        actions += filled;
    }
    // 301 is the sum of the task counts in kTaskGroups, and 1241 the sum of the filled cells
    // actually found, so both figures must move with any row change.
    EXPECT_EQ(tasks, 301);
    EXPECT_EQ(actions, 1241);
    EXPECT_TRUE(Tasks(0).rows.empty());
    EXPECT_TRUE(Tasks(26).rows.empty());
}

// Compares the first row of groups 1, 6 and 23 entry by entry, which catches an altered or swapped
// action that counts alone would miss. Group 1's row has 6 actions and group 6's row 3, equal to
// those groups' column counts.
TEST(DefaultContentsTest, TheThreeFullTaskRowsStandAsGiven)
{
    const struct
    {
        int group;
        QStringList row; // task, then its actions in column order
    } cases[] = {
        {1,
         {"Sporządzanie budżetu firmy", "Planowanie budżetu",
          "Tworzenie struktur budżetu w ramach MPK (miejsce powstawania kosztów)",
          "Tworzenie stanowiskowych kart pracy dla kierowników budżetowanych komórek",
          "Tworzenie budżetów centrów zysków", "Tworzenie budżetów zbiorczych w tym głównego",
          "Opracowywanie harmonogramu i procedur budżetowych"}},
        {6,
         {"Kreowanie strategii działania firmy i jej jendostek organizacyjnych",
          "Udział w tworzeniu wizji działania całej firmy", "Udział w tworzeniu strategii działania całej firmy",
          "Udział we wdrażaniu wizji i strategii działania"}},
        {23, {"Koordynacja opieki medycznej dla pracowników", "Kierowanie pracowników na badania wstępne i okresowe"}},
    };
    for (const auto &c : cases) {
        const TaskRow &first = Tasks(c.group).rows.front();
        // The task name is prepended to its actions so one list comparison covers both.
        EXPECT_EQ(QStringList{Text(first.name)} + Texts(first.actions), c.row) << "group " << c.group;
    }
}

// Specialisations holds two groups and Kpis ten. Each group's size and first three entries are
// checked in stored order, with doubled spaces written exactly as the tables hold them, since
// comparison is character for character.
TEST(DefaultContentsTest, GroupedDictionariesHoldTheirCountsAndFirstEntries)
{
    const struct
    {
        const std::vector<TextList> &groups;
        std::vector<int> counts;
        std::vector<QStringList> firsts;
    } cases[] = {
        {Specialisations(),
         {79, 83},
         {{"Bez znaczenia", "Administracja", "Ekonomia"},
          {"Administracja", "Analityka medyczna", "Architektura krajobrazu"}}},
        {Kpis(),
         {48, 28, 30, 21, 18, 17, 13, 13, 24, 22},
         {{"% realizowanych procedur do ogółu wymaganych", "% aktualizowanych danych o klientach w bazie w okresie",
           "% klientów  wyrażających pozytywną opinię o współpracy z pracownikiem"},
          {"% niesprawnych czasowo podległych urządzeń pomiarowych do ich ogólnej liczby każdego rodzaju",
           "% opracowanych planów operacyjnych według ustalonych norm i harmonogramu sporządzania",
           "% opracowań wymagań technicznych w celu standaryzacji urządzeń i rozwiązań technicznych dla branży do "
           "oczekiwanych opracowań"},
          {"% czynności eksploatacyjnych i łączeniowych w obsługiwanych sieciach bez konieczności poprawek do ogółu "
           "wykonanych",
           "% niesprawnych czasowo podległych urządzeń pomiarowych do ich ogólnej liczby każdego rodzaju",
           "% opracowanych planów operacyjnych według ustalonych norm i harmonogramu sporządzania"},
          {"% niesprawnych czasowo podległych urządzeń pomiarowych do ich ogólnej liczby każdego rodzaju",
           "% opracowanych planów operacyjnych według ustalonych norm i harmonogramu sporządzania",
           "% planów, zleceń, realizacji, odbiorów, rozliczeń wymagających poprawek"},
          {"% opracowanych planów operacyjnych według ustalonych norm i harmonogramu sporządzania",
           "% planów, zleceń, realizacji, odbiorów, rozliczeń wymagających poprawek",
           "% procesów przebiegających zgodnie z założonymi  wskaźnikami (np. czas, ilość, koszt)"},
          {"% klientów zewnętrznych wyrażających pozytywną opinię o współpracy z dyrektorem/podległymi mu "
           "pracownikami",
           "% pracowników objętych indywidualną ścieżką rozwoju",
           "% procesów przebiegających zgodnie z założonymi  wskaźnikami (np. czas, ilość, koszt)"},
          {"% planów, zleceń, realizacji, odbiorów, rozliczeń wymagających poprawek",
           "% pozyskanych informacji na czas do harmonogramu ich pozyskiwania",
           "% procesów przebiegających zgodnie z założonymi  wskaźnikami (np. czas, ilość, koszt)"},
          {"% osób, które nie wykorzystały urlopu w ustawowym terminie",
           "% pozyskanych informacji na czas do harmonogramu ich pozyskiwania",
           "% procesów przebiegających zgodnie z założonymi wskaźnikami (np. czas, ilość, koszt)"},
          {"% ukończonych z wynikiem pozytywnym szkoleń specjalistycznych z sumy zaplanowanych na okres",
           "% niesprawnych czasowo podległych urządzeń pomiarowych do ich ogólnej liczby każdego rodzaju",
           "% opracowanej dokumentacji w zakresie ochrony prawnej wynalazków, znaków, patentów do oczekiwanej"},
          {"% opracowanych planów operacyjnych według ustalonych norm i harmonogramu sporządzania",
           "% planów, zleceń, realizacji, odbiorów, rozliczeń wymagających poprawek",
           "% pozyskanych informacji na czas do harmonogramu ich pozyskiwania"}}},
    };
    for (const auto &c : cases) {
        // Checking the group count first keeps the indexing into counts and firsts in range.
        ASSERT_EQ(c.groups.size(), c.counts.size());
        for (std::size_t g = 0; g < c.groups.size(); ++g) {
            // Shows the 1-based group number on a failure.
            SCOPED_TRACE(g + 1);
            EXPECT_EQ(static_cast<int>(c.groups[g].size()), c.counts[g]);
            EXPECT_EQ(Texts(c.groups[g]).mid(0, 3), c.firsts[g]);
        }
    }
}

// Duplicates are part of the tables: these exact counts fail whether a copy is removed or another
// is added.
TEST(DefaultContentsTest, RepeatedTextsStandAsOftenAsGiven)
{
    const auto count = [](const QStringList &texts, const char *text) { return texts.count(Text(text)); };
    const QStringList higher = Texts(Specialisations()[0]);
    EXPECT_EQ(count(higher, "Informatyka"), 2);
    EXPECT_EQ(count(higher, "Energetyka"), 2);
    EXPECT_EQ(count(Texts(Kpis()[0]), "% klientów  wyrażających pozytywną opinię o współpracy z pracownikiem"), 2);

    QStringList accounting;
    for (const TaskRow &row : Tasks(3).rows)
        accounting << Text(row.name);
    EXPECT_EQ(count(accounting, "Weryfikacja dokumentów pod względem formalnym i rachunkowym"), 2);

    QStringList endingInNoBreakSpace;
    // Scans every action of every group for a trailing no-break space, U+00A0, and expects exactly
    // two, both in group 17, tagged group:text in scan order.
    for (int group = 1; group <= 25; ++group) {
        for (const TaskRow &row : Tasks(group).rows) {
            for (const char *action : row.actions) {
                if (Text(action).endsWith(QChar(0x00A0)))
                    endingInNoBreakSpace << QString::number(group) + QLatin1Char(':') + Text(action);
            }
        }
    }
    EXPECT_EQ(endingInNoBreakSpace, (QStringList{QString::fromUtf8("17:Aktualizacja oprogramowania\u00a0"),
                                                 QString::fromUtf8("17:Instalowanie poprawek bezpieczeństwa\u00a0")}));
}

// Tracks the longest decoded length over every name-like entry, task names and role names
// included, and separately over task actions, and holds them to 157 and 247.
TEST(DefaultContentsTest, EveryTextFitsTheNameFieldOfTheEditDialogs)
{
    qsizetype longestName = 0;
    qsizetype longestAction = 0;
    // Updates the shared longestName through its reference capture, so all the flat and grouped
    // lists feed one figure.
    const auto names = [&](const TextList &list) {
        for (const char *text : list)
            longestName = std::max(longestName, Text(text).size());
    };
    for (const TextList *list :
         {&Competences(), &Education(), &Tools(), &WorkConditions(), &Learning(), &Years(), &Certificates(), &Events()})
        names(*list);
    for (const Role &role : Roles())
        longestName = std::max(longestName, Text(role.name).size());
    for (const TextList &group : Specialisations())
        names(group);
    for (const TextList &group : Kpis())
        names(group);
    for (int group = 1; group <= 25; ++group) {
        for (const TaskRow &row : Tasks(group).rows) {
            longestName = std::max(longestName, Text(row.name).size());
            for (const char *action : row.actions)
                longestAction = std::max(longestAction, Text(action).size());
        }
    }
    EXPECT_LE(longestName, 157);
    EXPECT_LE(longestAction, 247);
}

} // namespace
