// The card's layout through its recorded operations and hit records, measured with a fixed-width stand-in font
// (10 pixels a character, the line as high as the font's cell).

#include "cards/CardLayout.h"

#include "cards/FieldCodes.h"
#include "platform/RecordingCanvas.h"
#include "tests/cards/CardsTestSupport.h"
#include "tests/support/FixedWidthMeasurer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPoint>

#include <algorithm>

namespace
{

using Platform::CanvasOperation;

constexpr CardColours kColours{1, 2, 3, 4, 5, 6, 7};
constexpr int kDataBack = 6;

const Platform::CanvasFont kData{QStringLiteral("ARIAL"), 16, true};

class CardLayoutTest : public ::testing::Test
{
protected:
    CardLayout Lay(int panelWidth = 645) const
    {
        return LayOutCard(card, CardMetrics::ForScreen(panelWidth), kColours, measurer);
    }

    static std::vector<FieldMapRecord> HitsOf(const CardLayout &layout, int code)
    {
        std::vector<FieldMapRecord> hits;
        std::copy_if(layout.fieldMap.begin(), layout.fieldMap.end(), std::back_inserter(hits),
                     [code](const FieldMapRecord &record) { return record.code == code; });
        return hits;
    }

    // Every operation of the card as a canvas is given them.
    std::vector<CanvasOperation> Recorded(const CardLayout &layout) const
    {
        Platform::RecordingCanvas canvas(measurer);
        layout.drawing.Replay(0, layout.drawing.Size(), canvas);
        return canvas.TakeOperations();
    }

    std::vector<CanvasOperation> TextsOf(const CardLayout &layout) const
    {
        const std::vector<CanvasOperation> operations = Recorded(layout);
        std::vector<CanvasOperation> texts;
        std::copy_if(operations.begin(), operations.end(), std::back_inserter(texts),
                     [](const CanvasOperation &op) { return op.kind == CanvasOperation::Kind::Text; });
        return texts;
    }

    // The fills, which are the cells' rectangles, in drawing order.
    std::vector<CanvasOperation> FillsOf(const CardLayout &layout) const
    {
        const std::vector<CanvasOperation> operations = Recorded(layout);
        std::vector<CanvasOperation> fills;
        std::copy_if(operations.begin(), operations.end(), std::back_inserter(fills),
                     [](const CanvasOperation &op) { return op.kind == CanvasOperation::Kind::Fill; });
        return fills;
    }

    FixedWidthMeasurer measurer;
    Card card;
};

TEST_F(CardLayoutTest, TitleAndDateGiveTheSingleDateRecord)
{
    card.FieldList = Codes({1000, 1002});
    card.SetCardDate(45000); // 15-03-2023
    const CardLayout layout = Lay(645);

    EXPECT_EQ(FieldMapText(layout.fieldMap), QStringLiteral("1002;201;49;624;74;0;0;\t"));
    EXPECT_EQ(layout.end, 74);
    EXPECT_EQ(layout.height, 95);

    const Platform::CanvasFont title{QStringLiteral("ARIAL"), 20, true};
    const std::vector<CanvasOperation> texts = {
        CanvasOperation::ClippedText(182, 25, title, 3, Utf8("KARTA OPISU STANOWISKA PRACY"), 25, 20, 619, 49),
        CanvasOperation::ClippedText(-9, 54, kData, 5, Utf8("Data sporządzenia opisu:"), 25, 49, 196, 74),
        CanvasOperation::ClippedText(363, 54, kData, 7, QStringLiteral("15-03-2023"), 206, 49, 619, 74),
    };
    EXPECT_EQ(TextsOf(layout), texts);
    const std::vector<CanvasOperation> cells = {
        CanvasOperation::Fill(20, 20, 624, 49, 2),  // title
        CanvasOperation::Fill(20, 49, 624, 74, 6),  // the row in value colours first
        CanvasOperation::Fill(20, 49, 201, 74, 4),  // label
        CanvasOperation::Fill(201, 49, 624, 74, 6), // value
    };
    EXPECT_EQ(FillsOf(layout), cells);
}

TEST_F(CardLayoutTest, EmptyFieldListGivesAnEmptyCardOfHeight41)
{
    const CardLayout layout = Lay();
    EXPECT_EQ(layout.height, 41);
    EXPECT_EQ(layout.drawing.Size(), 0);
    EXPECT_TRUE(layout.units.empty());
    for (const QPoint point : {QPoint(0, 0), QPoint(20, 20), QPoint(300, 40)})
        EXPECT_EQ(HitTestField(layout.fieldMap, point.x(), point.y()), FieldHit{});
}

TEST_F(CardLayoutTest, MembersNeedTheirGroupRow)
{
    const struct
    {
        int group;
        std::vector<int> members;
    } groups[] = {
        {1000, {1001, 1002, 1003, 1004}},
        {1700, {1701, 1702, 1703, 1704}},
        {2000, {2001, 2002, 2003, 2004, 2005}},
        {2100, {2101, 2102, 2103, 2104, 2105}},
        {2200, {2201, 2202}},
    };
    for (const auto &group : groups) {
        QStringList members;
        for (const int code : group.members)
            members << QString::number(code);
        card.FieldList = FieldListOf(members);
        EXPECT_EQ(Lay().drawing.Size(), 0) << group.group;

        card.FieldList = FieldListOf(QStringList(members) << QString::number(group.group));
        const CardLayout layout = Lay();
        std::vector<int> codes;
        for (const CardLayoutUnit &unit : layout.units) {
            if (unit.code != group.group && (codes.empty() || codes.back() != unit.code))
                codes.push_back(unit.code);
        }
        EXPECT_EQ(codes, group.members) << group.group;
    }
}

TEST_F(CardLayoutTest, EmptyListsGiveOneClickableRowButCompetencesDoNot)
{
    card.FieldList = Codes({1900, 2000, 2001, 2002, 2003, 2004, 2100, 2103, 2200, 2201, 2202, 2300, 2400});
    const CardLayout layout = Lay();
    for (const int code : {19001, 20001, 20002, 20003, 20004, 21005, 2300, 2400}) {
        const auto hits = HitsOf(layout, code);
        ASSERT_EQ(hits.size(), 1u) << code;
        EXPECT_EQ(hits[0].index, 0) << code;
        EXPECT_EQ(hits[0].subIndex, 0) << code;
    }
    EXPECT_TRUE(HitsOf(layout, 22001).empty());
    EXPECT_TRUE(HitsOf(layout, 22002).empty());
    EXPECT_EQ(layout.fieldMap.size(), 8u);
}

TEST_F(CardLayoutTest, EmptyTaskTableIsOneNumberedRow)
{
    card.FieldList = Codes({1900});
    const CardLayout layout = Lay(645);
    // Header 20..47; head row 47..88, its role caption two lines in the 14 characters of the role column (472..624);
    // then the 42-pixel row.
    const auto hits = HitsOf(layout, 19001);
    ASSERT_EQ(hits.size(), 1u);
    const int nr = 20 + 605 * 5 / 100;
    const int task = nr + 605 * 35 / 100;
    EXPECT_EQ(hits[0], (FieldMapRecord{19001, nr, 88, task, 88 + 41, 0, 0}));
    const auto texts = TextsOf(layout);
    const auto one = std::find_if(texts.begin(), texts.end(), [](const auto &op) { return op.text == "1"; });
    ASSERT_NE(one, texts.end());
    EXPECT_EQ(one->left, nr - 5 - 10); // right-aligned at the inner edge
    EXPECT_EQ(one->font, kData);
    EXPECT_EQ(layout.end, 129);
}

TEST_F(CardLayoutTest, ShortListIsStretchedToItsLabel)
{
    card.FieldList = Codes({2000, 2001, 2002});
    card.SetEntryList(20001, {{QStringLiteral("Młotek"), QStringLiteral("a1")}});
    card.SetEntryList(20002, {{QStringLiteral("Hałas"), QStringLiteral("b1")},
                              {QStringLiteral("Pył"), QStringLiteral("b2")},
                              {QStringLiteral("Zimno"), QStringLiteral("b3")}});
    const CardLayout layout = Lay(645);
    // Label cell 20..201: 17 characters a line. "Narzędzia i wyposażenie przypisane do stanowiska" takes four
    // lines (each space starts the next one), so the label needs 4 x 16 + 10 = 74 pixels and the one row is
    // stretched from 26 to 74.
    const int top0 = 47;
    EXPECT_EQ(HitsOf(layout, 20001), (std::vector<FieldMapRecord>{{20001, 201, top0, 624, top0 + 73, 0, 0}}));
    // "Warunki pracy/czynniki środowiska" takes three lines (58 pixels); three rows of 26 sharing their lines are
    // taller, so none is stretched.
    const int top1 = top0 + 73;
    EXPECT_EQ(HitsOf(layout, 20002), (std::vector<FieldMapRecord>{{20002, 201, top1, 624, top1 + 25, 0, 0},
                                                                  {20002, 201, top1 + 25, 624, top1 + 50, 1, 0},
                                                                  {20002, 201, top1 + 50, 624, top1 + 75, 2, 0}}));
    // Each label cell spans its whole block, drawn after the rows.
    const auto fills = FillsOf(layout);
    EXPECT_THAT(fills, ::testing::Contains(CanvasOperation::Fill(20, top0, 201, top0 + 73, 4)));
    EXPECT_THAT(fills, ::testing::Contains(CanvasOperation::Fill(20, top1, 201, top1 + 75, 4)));
}

TEST_F(CardLayoutTest, APointOnASharedLineHitsTheUpperRow)
{
    card.FieldList = Codes({1700, 1701, 1702});
    const CardLayout layout = Lay(645);
    const auto upper = HitsOf(layout, 1701);
    const auto lower = HitsOf(layout, 1702);
    ASSERT_EQ(upper.size(), 1u);
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(upper[0].bottom, lower[0].top);
    const int shared = upper[0].bottom;
    EXPECT_EQ(HitTestField(layout.fieldMap, 400, shared).code, 1701);
    EXPECT_EQ(HitTestField(layout.fieldMap, 400, shared + 1).code, 1702);
    EXPECT_EQ(HitTestField(layout.fieldMap, upper[0].left, upper[0].top).code, 1701); // edges belong to the cell
    EXPECT_EQ(HitTestField(layout.fieldMap, upper[0].left - 1, upper[0].top + 5).code, 0);
    EXPECT_EQ(HitTestField(layout.fieldMap, 624, lower[0].bottom).code, 1702);
    EXPECT_EQ(HitTestField(layout.fieldMap, 625, lower[0].bottom).code, 0);
    EXPECT_EQ(HitTestField(layout.fieldMap, 400, lower[0].bottom + 1).code, 0);
}

TEST_F(CardLayoutTest, AWiderPanelRewrapsEveryText)
{
    card.FieldList = Codes({1200, 1700, 1701});
    card.SetText(1200, QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(60, QLatin1Char('b')));
    card.SetText(1701, QStringLiteral("kierownik działu kadr i płac"));
    const struct
    {
        int width;
        int valueLines; // of 1200
        int labelRowBottom;
    } cases[] = {
        // 645: 1200's cell holds 59 characters a line (60 with the one that overflowed), so each word is broken:
        // 3 lines; 1701's value (cell 322..624) holds 29 characters: one line.
        {645, 3, 20 + 27 + 57 + 27 + 25},
        // 1300: 125 characters a line: the whole text on one.
        {1300, 1, 20 + 27 + 25 + 27 + 25},
        // 400: 35 characters a line: 4 lines; 1701's value (cell 200..379) holds 17 characters: two lines.
        {400, 4, 20 + 27 + 73 + 27 + 41},
    };
    for (const auto &c : cases) {
        const CardLayout layout = Lay(c.width);
        const auto text = HitsOf(layout, 1200);
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].bottom - text[0].top, c.valueLines * 16 + 9) << c.width;
        EXPECT_EQ(text[0].right, c.width - 21) << c.width;
        const auto row = HitsOf(layout, 1701);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0].bottom, c.labelRowBottom) << c.width;
        EXPECT_EQ(row[0].left, 20 + (c.width - 40) / 2) << c.width;
    }
}

TEST_F(CardLayoutTest, AnActionRowIsAsTallAsItsRole)
{
    card.FieldList = Codes({1900});
    TaskLine line{{QStringLiteral("Zadanie"), QStringLiteral("t1")}, {}};
    // At 645 the role column (472..624) holds 14 characters a line: the first role takes three lines.
    line.actions.push_back({{QStringLiteral("Liczenie"), QStringLiteral("a1")},
                            {QStringLiteral("wykonawca i osoba odpowiedzialna"), QStringLiteral("r1")}});
    line.actions.push_back({{QStringLiteral("Sprawdzanie"), QStringLiteral("a2")}, {}});
    card.InsertTask(0, line);
    const CardLayout layout = Lay(645);

    const auto actions = HitsOf(layout, 19002);
    ASSERT_EQ(actions.size(), 2u);
    const int top = actions[0].top;
    EXPECT_EQ(actions[0].bottom, top + 3 * 16 + 9);
    EXPECT_EQ(actions[1].top, actions[0].bottom);
    // The row holds both sub-rows (58 + 26 pixels); the last reaches the row's bottom.
    EXPECT_EQ(actions[1].bottom, top + 58 + 26 - 1);
    EXPECT_EQ(HitsOf(layout, 19001), (std::vector<FieldMapRecord>{{19001, 50, top, 261, top + 83, 0, 0}}));
    // A named action's role is clickable, also before a role was picked.
    EXPECT_EQ(HitsOf(layout, 19003), (std::vector<FieldMapRecord>{{19003, 472, top, 624, top + 57, 0, 0},
                                                                  {19003, 472, top + 57, 624, top + 83, 0, 1}}));
    // Every line of the role stays inside its own sub-row.
    for (const CanvasOperation &op : TextsOf(layout)) {
        if (op.left >= 472 && op.top >= top) {
            EXPECT_LE(op.top + 16, actions[0].bottom) << op.text.toStdString();
        }
    }
}

TEST_F(CardLayoutTest, ActionsWithoutANameAndTasksWithoutActions)
{
    card.FieldList = Codes({1900});
    card.InsertTask(0, TaskLine{{QStringLiteral("A"), QStringLiteral("1")}, {}});
    card.InsertTask(1, TaskLine{{QStringLiteral("B"), QStringLiteral("2")}, {{{}, {QStringLiteral("rola"), {}}}}});
    const CardLayout layout = Lay(645);
    // The task without actions: its empty action cell is clickable with sub-index 0, its role cell is not.
    const auto actions = HitsOf(layout, 19002);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].index, 0);
    EXPECT_EQ(actions[0].subIndex, 0);
    EXPECT_EQ(actions[1].index, 1);
    // An action without a name has no clickable role.
    EXPECT_TRUE(HitsOf(layout, 19003).empty());
    EXPECT_EQ(HitsOf(layout, 19001).size(), 2u);
}

TEST_F(CardLayoutTest, UnitsCarryTheHeadersAPageRepeats)
{
    card.FieldList = Codes({1000, 1002, 1100, 1200, 1900, 2000, 2001, 2300, 2700});
    card.InsertTask(0, TaskLine{{QStringLiteral("A"), QStringLiteral("1")}, {}});
    card.InsertTask(1, TaskLine{{QStringLiteral("B"), QStringLiteral("2")}, {}});
    card.SetEntryList(2300, {{QStringLiteral("x"), QStringLiteral("1")}, {QStringLiteral("y"), QStringLiteral("2")}});
    const CardLayout layout = Lay();
    using Break = CardLayoutUnit::Break;
    struct Expected
    {
        int code;
        Break rule;
        std::vector<int> repeat;
    };
    const std::vector<Expected> expected = {
        {1000, Break::None, {}},    // 0 title
        {1002, Break::None, {}},    // 1 date
        {1100, Break::None, {}},    // 2 header
        {1100, Break::None, {2}},   // 3 text
        {1200, Break::Row, {}},     // 4 header
        {1200, Break::Row, {4}},    // 5 text
        {1900, Break::Row, {}},     // 6 header
        {1900, Break::Row, {6}},    // 7 table head
        {1900, Break::Row, {6, 7}}, // 8 task A
        {1900, Break::Row, {6, 7}}, // 9 task B
        {2000, Break::Row, {}},     // 10 header
        {2001, Break::Block, {10}}, // 11 the whole list block
        {2300, Break::Row, {}},     // 12 header
        {2300, Break::Row, {12}},   // 13 row x
        {2300, Break::Row, {12}},   // 14 row y
        {2700, Break::Block, {}},   // 15 footer
    };
    ASSERT_EQ(layout.units.size(), expected.size());
    int next = 0;
    int y = 20;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CardLayoutUnit &unit = layout.units[i];
        EXPECT_EQ(unit.code, expected[i].code) << i;
        EXPECT_EQ(unit.rule, expected[i].rule) << i;
        EXPECT_EQ(unit.repeat, expected[i].repeat) << i;
        // The units follow each other without gaps and hold every operation once.
        EXPECT_EQ(unit.top, y) << i;
        EXPECT_EQ(unit.firstOperation, next) << i;
        y = unit.bottom;
        next += unit.operationCount;
    }
    EXPECT_EQ(next, layout.drawing.Size());
    EXPECT_EQ(y, layout.end);
}

TEST_F(CardLayoutTest, FooterRowsAndCaptions)
{
    card.FieldList = Codes({2700});
    const CardLayout layout = Lay(645);
    // Bar 20..47, signature row 47..136, closing bar 136..165.
    EXPECT_EQ(layout.end, 165);
    EXPECT_TRUE(layout.fieldMap.empty());
    const int c1 = 20 + 30, c2 = c1 + 211, c3 = c2 + 30, c4 = c3 + 302;
    const std::vector<CanvasOperation> fills = {
        CanvasOperation::Fill(20, 20, 624, 47, 2),  CanvasOperation::Fill(20, 47, 624, 136, 6),
        CanvasOperation::Fill(20, 47, c1, 136, 4),  CanvasOperation::Fill(c1, 47, c2, 136, 6),
        CanvasOperation::Fill(c2, 47, c3, 136, 4),  CanvasOperation::Fill(c3, 47, c4, 136, 6),
        CanvasOperation::Fill(c4, 47, 624, 136, 4), CanvasOperation::Fill(20, 136, 624, 165, 2),
    };
    EXPECT_EQ(FillsOf(layout), fills);
    const Platform::CanvasFont caption{QStringLiteral("ARIAL"), 12, true};
    const auto texts = TextsOf(layout);
    ASSERT_EQ(texts.size(), 3u);
    // Bottom-aligned: the caption's cell ends 12 pixels above the row's bottom line; the statement 13 higher.
    EXPECT_EQ(texts[0].top, 136 - 12);
    EXPECT_EQ(texts[1].top, 136 - 12);
    EXPECT_EQ(texts[2].top, 136 - 13 - 12);
    EXPECT_EQ(texts[2].text, Utf8("Przyjmuje do wiadomości i przestrzegania"));
    EXPECT_EQ(texts[2].font, caption);
    EXPECT_EQ(texts[2].color, 5);
}

TEST_F(CardLayoutTest, PaperSizesFollowThePage)
{
    const CardMetrics paper = CardMetrics::ForPaper(4960, 7016);
    EXPECT_EQ(paper.labelFont, 99);
    EXPECT_EQ(paper.dataFont, 99);
    EXPECT_EQ(paper.pad, 49);
    EXPECT_EQ(paper.left, 49);
    EXPECT_EQ(paper.right, 4960 - 1 - 49);
    EXPECT_EQ(paper.top, 49);
    EXPECT_EQ(paper.PageLimit(7016), 7016 - 49);
    EXPECT_EQ(paper.inset, 24);
    EXPECT_EQ(paper.penWidth, 9);

    card.FieldList = Codes({1000, 1002, 2700});
    const CardLayout layout = LayOutCard(card, paper, kColours, measurer);
    // The 30 % label cell runs from the left margin to 30 % of the page.
    ASSERT_EQ(layout.fieldMap.size(), 1u);
    EXPECT_EQ(layout.fieldMap[0].left, 1487);
    // The footer's employee caption is one text of two lines, wrapped and bottom-aligned in the value text colour.
    const auto texts = TextsOf(layout);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, Utf8("(podpis pracownika)"));
    EXPECT_EQ(texts.back().text, Utf8("Przyjmuje do wiadomości i przestrzegania"));
    EXPECT_EQ(texts.back().color, 7);
    EXPECT_EQ(texts.back().top - texts[texts.size() - 2].top, paper.captionFont);
    EXPECT_FALSE(texts.back().clipped);
}

TEST_F(CardLayoutTest, PaintingRowsReplaysOnlyTheUnitsThatReachThem)
{
    card.FieldList = Codes({2300});
    std::vector<NameIdPair> items;
    items.reserve(40);
    for (int i = 0; i < 40; ++i)
        items.push_back({QStringLiteral("wskaźnik %1").arg(i), QString::number(i)});
    card.SetEntryList(2300, items);
    const CardLayout layout = Lay(645);
    // Header 20..47, then rows of 26 pixels sharing their lines: row j from 47 + 25j to 72 + 25j.
    Platform::RecordingCanvas canvas(measurer);
    PaintCardRows(layout, canvas, 100, 140, 0, -100);
    std::vector<QString> texts;
    for (const CanvasOperation &op : canvas.Operations()) {
        if (op.kind == CanvasOperation::Kind::Text)
            texts.push_back(op.text);
    }
    // Rows 2 (97..122), 3 (122..147) and row 1 (72..97, its text reaching no lower than 97) is left out.
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("wskaźnik 2"), QStringLiteral("wskaźnik 3")}));
    EXPECT_EQ(canvas.Operations().front(), CanvasOperation::Fill(20, 97 - 100, 624, 122 - 100, kDataBack));
}

} // namespace
