#include "cards/FieldCodes.h"

#include "cards/Card.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

// Which rows are fixed is checked where it shows: the template editor locks and ticks exactly those rows.
TEST(FieldCodesTest, TheTableHoldsTheBlocksInOrder)
{
    const auto &table = FieldCodeTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(table[i - 1].code, table[i].code);
        }
        // A member belongs to the nearest group row above it.
        if (table[i].group != 0) {
            EXPECT_EQ(table[i].code / 100 * 100, table[i].group) << table[i].code;
        }
    }
    EXPECT_EQ(table.front().code, 1000);
    EXPECT_EQ(table.back().code, 2700);
}

TEST(FieldCodesTest, CaptionsAreTheEditorsOwnTexts)
{
    const struct
    {
        int code;
        const char *caption;
        int group;
    } cases[] = {
        {1000, "Nagłówek", 0},
        {1001, "- Nazwa firmy lub logo", 1000},
        {1600, "Dział/sekcja", 0},
        {2000, "Charakterystyka stanowiska pracy", 0},
        {2002, "- Warunki pracy/czynniki środkowiska", 2000},
        {2003, "- Kluczowe sytuacje z którymi pracownik może mieć do czynienia", 2000},
        {2105, "- Zdolności fizyczne manualne", 2100},
        {2300, "Kluczowe wskaźniki efektywności (KPI)", 0},
        {2700, "Stopka", 0},
    };
    for (const auto &c : cases) {
        const FieldCodeRow *row = FindFieldCode(c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(row->group, c.group) << c.code;
    }
    EXPECT_EQ(FindFieldCode(1900 + 1), nullptr);
    EXPECT_EQ(FindFieldCode(10041), nullptr);
}

// The card's leaves name the block that shows each field; the blocks name the fields they draw. A field given to
// the wrong block would be shown under another caption, or not at all.
TEST(FieldCodesTest, EveryCardFieldIsDrawnByTheBlockItsLeafNames)
{
    std::vector<std::pair<int, int>> drawn; // field, block
    for (const FieldCodeRow &row : FieldCodeTable()) {
        for (const int field : {row.block.field, row.block.secondField}) {
            if (field != 0)
                drawn.emplace_back(field, row.code);
        }
    }
    std::vector<std::pair<int, int>> leaves;
    for (const CardLeaf &leaf : CardLeafTable()) {
        if (leaf.block != 0)
            leaves.emplace_back(leaf.code, leaf.block);
    }
    std::sort(drawn.begin(), drawn.end());
    std::sort(leaves.begin(), leaves.end());
    EXPECT_EQ(drawn, leaves);
}

// A member repeats its group's section header at the top of a new page, so a group row is a header with no rows of
// its own; under the title the card's head repeats nothing.
TEST(FieldCodesTest, GroupRowsAreBareHeaders)
{
    for (const FieldCodeRow &row : FieldCodeTable()) {
        if (row.group == 0)
            continue;
        const FieldCodeRow *group = FindFieldCode(row.group);
        ASSERT_NE(group, nullptr) << row.code;
        EXPECT_TRUE(group->block.rows == BlockRows::Header || group->block.rows == BlockRows::Title) << row.code;
    }
}

TEST(FieldCodesTest, MembershipIsTestedByTheCodeBetweenTabs)
{
    const QString stored = FieldListOf({QStringLiteral("2700"), QStringLiteral("1000"), QStringLiteral("abc")});
    EXPECT_EQ(stored, QStringLiteral("\t2700\t1000\tabc\t"));
    const QString preview = QStringLiteral("\t1000\t\t1001\t");
    const struct
    {
        const char *name;
        QString list;
        int code;
        bool has;
    } cases[] = {
        {"stored, foreign order, first", stored, 2700, true},
        {"stored, foreign order, second", stored, 1000, true},
        {"part of a longer code", QStringLiteral("\t10041\t"), 1004, false},
        {"code inside an unknown one", stored, 100, false},
        {"each code enclosed, as the preview builds it", preview, 1001, true},
        {"empty list", QString(), 1000, false},
        {"template without fields", FieldListOf({}), 1000, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldListHas(c.list, c.code), c.has) << c.name;
    EXPECT_TRUE(FieldListHas(stored, QStringLiteral("abc")));
}

TEST(FieldCodesTest, ATabInsideAStoredCodeAddsNoCode)
{
    const QString list = FieldListOf({QStringLiteral("1000\t2000")});
    EXPECT_FALSE(FieldListHas(list, 1000));
    EXPECT_FALSE(FieldListHas(list, 2000));
}

} // namespace
