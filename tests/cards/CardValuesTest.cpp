/*
 * Tests the tab-separated value lists of a card: entry lists of name and id pairs, career paths of
 * two fields, competences of name, id and level, and task lines of a task pair followed by action
 * and role pairs. Parsing splits at every TAB, and a last group cut short keeps what it holds,
 * with the missing fields empty. Formatting ends every field with a TAB, and each parsed case must
 * come back the same after formatting and parsing again.
 */
#include "cards/CardValues.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// Builds a pair from UTF-8 literals, so Polish letters reach the parser as written.
NameIdPair P(const char *name, const char *id)
{
    return NameIdPair{QString::fromUtf8(name), QString::fromUtf8(id)};
}

TEST(CardValuesTest, EntryListsSplitAtEveryTabAndALastItemTakesTheRest)
{
    const struct
    {
        const char *name;
        QString text;
        std::vector<NameIdPair> items;
    } cases[] = {
        {"empty", QString(), {}},
        {"two items", QStringLiteral("Wiertarka\ta1\tKlucz\tb2\t"), {P("Wiertarka", "a1"), P("Klucz", "b2")}},
        {"same entry twice", QStringLiteral("Klucz\tb2\tKlucz\tb2\t"), {P("Klucz", "b2"), P("Klucz", "b2")}},
        {"no final TAB", QStringLiteral("Wiertarka\ta1\tKlucz\tb2"), {P("Wiertarka", "a1"), P("Klucz", "b2")}},
        {"last item without its id", QStringLiteral("Wiertarka\ta1\tKlucz"), {P("Wiertarka", "a1"), P("Klucz", "")}},
        {"last item name only with TAB", QStringLiteral("Klucz\t"), {P("Klucz", "")}},
        {"empty name and id", QStringLiteral("\t\t"), {P("", "")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseEntryList(c.text), c.items);
        // Formatting then parsing must give the same pairs back, including a last pair whose id is
        // empty.
        EXPECT_EQ(ParseEntryList(FormatEntryList(c.items)), c.items);
    }
}

TEST(CardValuesTest, FormattingEndsEveryFieldWithTabAndMakesTabsInTextsSpaces)
{
    // TAB, CR and LF inside a text each become one space, so "Klucz\r\n" becomes "Klucz" and two
    // spaces, and no field is split.
    EXPECT_EQ(FormatEntryList({P("Wiertarka\tudarowa", "a1"), P("Klucz\r\n", "b2")}),
              QStringLiteral("Wiertarka udarowa\ta1\tKlucz  \tb2\t"));
    EXPECT_EQ(FormatCareerPaths({CareerPath{QStringLiteral("pozioma\t1"), QStringLiteral("Kierownik")}}),
              QStringLiteral("pozioma 1\tKierownik\t"));
    EXPECT_EQ(FormatCompetenceList({CardCompetence{P("Kreatywność", "c1"), QStringLiteral("4")}}),
              QStringLiteral("Kreatywność\tc1\t4\t"));
    // An action with an empty role still writes both role fields, so the line ends in three TABs.
    EXPECT_EQ(FormatTaskLine(TaskLine{P("Sprzedaż", "t1"), {TaskAction{P("Oferty", "a1"), P("", "")}}}),
              QStringLiteral("Sprzedaż\tt1\tOferty\ta1\t\t\t"));
}

TEST(CardValuesTest, CareerPathsAndCompetencesKeepWhatTheyHold)
{
    EXPECT_EQ(ParseCareerPaths(QStringLiteral("pionowa\tDyrektor\tpozioma")),
              (std::vector<CareerPath>{{QStringLiteral("pionowa"), QStringLiteral("Dyrektor")},
                                       {QStringLiteral("pozioma"), QString()}}));
    const std::vector<CardCompetence> items = ParseCompetenceList(QStringLiteral("A\ta1\t5\tB\tb2\t7\tC\tc3"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].LevelNumber(), 5);
    EXPECT_EQ(items[1].level, QStringLiteral("7"));
    // The level "7" is kept as text, yet LevelNumber gives 0 for it, while "5" gives 5.
    EXPECT_EQ(items[1].LevelNumber(), 0);
    EXPECT_EQ(items[2], (CardCompetence{P("C", "c3"), QString()}));
}

TEST(CardValuesTest, TaskLinesOfTooFewFieldsGiveWhatTheyHold)
{
    const struct
    {
        const char *name;
        QString text;
        TaskLine line;
    } cases[] = {
        {"empty", QString(), TaskLine{}},
        {"task name only", QStringLiteral("Sprzedaż"), TaskLine{P("Sprzedaż", ""), {}}},
        {"task pair", QStringLiteral("Sprzedaż\tt1\t"), TaskLine{P("Sprzedaż", "t1"), {}}},
        {"fresh action without role", QStringLiteral("Sprzedaż\tt1\tOferty\ta1\t\t\t"),
         TaskLine{P("Sprzedaż", "t1"), {TaskAction{P("Oferty", "a1"), P("", "")}}}},
        {"two actions with roles", QStringLiteral("Sprzedaż\tt1\tOferty\ta1\tWykonawca\tr1\tUmowy\ta2\tNadzór\tr2\t"),
         TaskLine{
             P("Sprzedaż", "t1"),
             {TaskAction{P("Oferty", "a1"), P("Wykonawca", "r1")}, TaskAction{P("Umowy", "a2"), P("Nadzór", "r2")}}}},
        {"action cut short", QStringLiteral("Sprzedaż\tt1\tOferty\ta1\tWykon"),
         TaskLine{P("Sprzedaż", "t1"), {TaskAction{P("Oferty", "a1"), P("Wykon", "")}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseTaskLine(c.text), c.line);
        // An action written with empty role fields parses back with the same empty role.
        EXPECT_EQ(ParseTaskLine(FormatTaskLine(c.line)), c.line);
    }
}

} // namespace
