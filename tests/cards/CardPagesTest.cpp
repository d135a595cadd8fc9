// The printed card's pages through the operations recorded page by page, on a page of 4960 by 7016 printer pixels
// (fonts 124, 109, 99, 99 and 59, pad 49, margins 49, R 4910, page limit 6967), measured with a fixed-width
// stand-in font of 10 pixels a character.

#include "cards/CardPages.h"

#include "cards/FieldCodes.h"
#include "platform/RecordingCanvas.h"
#include "tests/cards/CardsTestSupport.h"
#include "tests/support/FixedWidthMeasurer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{

using Platform::CanvasOperation;

constexpr CardColours kColours{1, 2, 3, 4, 5, 6, 7};
constexpr int kHeaderBack = 2;
constexpr int kDataBack = 6;
constexpr int kDataText = 7;
constexpr int kPageWidth = 4960;
constexpr int kPageHeight = 7016;
constexpr int kLimit = 6967;

const Platform::CanvasFont kData{QStringLiteral("ARIAL"), 99, true};
const Platform::CanvasFont kSection{QStringLiteral("ARIAL"), 109, true};

// Texts of one line each, joined by line feeds.
QString Lines(const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QString::number(i);
    return lines.join(QLatin1Char('\n'));
}

std::vector<NameIdPair> Entries(const QString &prefix, int count)
{
    std::vector<NameIdPair> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.push_back({prefix + QString::number(i), QString::number(i)});
    return items;
}

class CardPagesTest : public ::testing::Test
{
protected:
    void Print(int pageHeight = kPageHeight)
    {
        layout = LayOutCard(card, metrics, kColours, measurer);
        pages = PlaceCardOnPages(layout, metrics, pageHeight);
        limit = metrics.PageLimit(pageHeight);
        operations.clear();
        for (const CardPage &page : pages) {
            Platform::RecordingCanvas canvas(measurer);
            PaintCardPage(layout, page, metrics, kColours, canvas);
            operations.push_back(canvas.TakeOperations());
        }
    }

    std::vector<CanvasOperation> TextsOn(std::size_t page) const
    {
        std::vector<CanvasOperation> texts;
        std::copy_if(operations[page].begin(), operations[page].end(), std::back_inserter(texts),
                     [](const CanvasOperation &op) { return op.kind == CanvasOperation::Kind::Text; });
        return texts;
    }

    std::vector<CanvasOperation> FillsOn(std::size_t page) const
    {
        std::vector<CanvasOperation> fills;
        std::copy_if(operations[page].begin(), operations[page].end(), std::back_inserter(fills),
                     [](const CanvasOperation &op) { return op.kind == CanvasOperation::Kind::Fill; });
        return fills;
    }

    // The page on which a text stands, and where; the page count when it is nowhere.
    std::pair<std::size_t, CanvasOperation> Find(const QString &text) const
    {
        for (std::size_t page = 0; page < operations.size(); ++page) {
            for (const CanvasOperation &op : TextsOn(page)) {
                if (op.text == text)
                    return {page, op};
            }
        }
        return {operations.size(), CanvasOperation{}};
    }

    // How many times each text is printed.
    std::map<QString, int> TextCounts() const
    {
        std::map<QString, int> counts;
        for (std::size_t page = 0; page < operations.size(); ++page) {
            for (const CanvasOperation &op : TextsOn(page))
                ++counts[op.text];
        }
        return counts;
    }

    // Every page: nothing above the top margin nor below the limit (a text's cell included), and every page but
    // the last ends with a fill box from the lowest row drawn down to the limit.
    void ExpectEveryPageWithinItsLimits() const
    {
        for (std::size_t page = 0; page < operations.size(); ++page) {
            int lowest = metrics.top;
            for (const CanvasOperation &op : operations[page]) {
                const int top = op.kind == CanvasOperation::Kind::Text ? op.top : std::min(op.top, op.bottom);
                const int bottom =
                    op.kind == CanvasOperation::Kind::Text ? op.top + op.font.height : std::max(op.top, op.bottom);
                EXPECT_GE(top, metrics.top) << "page " << page << ": " << ::testing::PrintToString(op);
                EXPECT_LE(bottom, limit) << "page " << page << ": " << ::testing::PrintToString(op);
                if (op.kind == CanvasOperation::Kind::Fill) {
                    EXPECT_LT(op.top, op.bottom) << "page " << page; // nothing runs upward
                }
                lowest = std::max(lowest, bottom);
            }
            if (page + 1 < operations.size()) {
                const std::vector<CanvasOperation> fills = FillsOn(page);
                ASSERT_FALSE(fills.empty());
                EXPECT_EQ(fills.back().bottom, limit) << "page " << page;
                EXPECT_EQ(fills.back().left, 49);
                EXPECT_EQ(fills.back().right, 4910);
                EXPECT_EQ(fills.back().color, kDataBack);
                EXPECT_EQ(pages[page].fillTop, fills.back().top);
            } else {
                EXPECT_FALSE(pages[page].HasFill());
            }
        }
    }

    FixedWidthMeasurer measurer;
    const CardMetrics metrics = CardMetrics::ForPaper(kPageWidth, kPageHeight);
    Card card;
    CardLayout layout;
    std::vector<CardPage> pages;
    int limit = kLimit;
    std::vector<std::vector<CanvasOperation>> operations; // by page
};

TEST_F(CardPagesTest, ExactPositionsOnBothSidesOfABreak)
{
    card.FieldList = Codes({1000, 1002, 2300});
    card.SetCardDate(45000);
    card.SetEntryList(2300, Entries(QStringLiteral("wskaźnik "), 50));
    Print();
    ASSERT_EQ(pages.size(), 2u);

    // Title row 49..221 (124 + 49 high), its caption (28 characters) centred in the inner edges 73..4886.
    const Platform::CanvasFont title{QStringLiteral("ARIAL"), 124, true};
    const std::vector<CanvasOperation> firstTexts = TextsOn(0);
    ASSERT_GE(firstTexts.size(), 4u);
    EXPECT_EQ(firstTexts[0], CanvasOperation::ClippedText(73 + (4813 - 280 + 1) / 2, 49 + 24, title, 3,
                                                          Utf8("KARTA OPISU STANOWISKA PRACY"), 73, 49, 4886, 221));
    EXPECT_EQ(FillsOn(0)[0], CanvasOperation::Fill(49, 49, 4910, 221, kHeaderBack));
    // The date row 221..368: its label cell ends at 30 % of the page, 1487.
    EXPECT_EQ(FillsOn(0)[2], CanvasOperation::Fill(49, 221, 1487, 368, 4));
    EXPECT_EQ(layout.fieldMap[0], (FieldMapRecord{1002, 1487, 221, 4910, 368, 0, 0}));
    // The section header 368..525 in the 109-pixel font, then rows of 148 sharing their lines.
    EXPECT_EQ(Find(Utf8("KLUCZOWE WSKAŹNIKI EFEKTYWNOŚCI (KPI)")).second.font, kSection);

    // Row 42 ends at 525 + 43 x 147 = 6846; row 43 would end at 6993, below the limit 6967, so it moves.
    const auto last = Find(Utf8("wskaźnik 42"));
    EXPECT_EQ(last.first, 0u);
    EXPECT_EQ(last.second, CanvasOperation::Text(73, 6846 - 147 + 24, kData, kDataText, Utf8("wskaźnik 42")));
    EXPECT_EQ(FillsOn(0).back(), CanvasOperation::Fill(49, 6846, 4910, 6967, kDataBack));
    EXPECT_EQ(pages[0].fillTop, 6846);

    // The next page: the header again at the top margin, 49..206, and the moved row under it.
    const std::vector<CanvasOperation> fills = FillsOn(1);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0], CanvasOperation::Fill(49, 49, 4910, 206, kHeaderBack));
    EXPECT_EQ(fills[1], CanvasOperation::Fill(49, 206, 4910, 353, kDataBack));
    const std::vector<CanvasOperation> texts = TextsOn(1);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, Utf8("KLUCZOWE WSKAŹNIKI EFEKTYWNOŚCI (KPI)"));
    EXPECT_EQ(texts[0].top, 49 + 24);
    EXPECT_EQ(texts[1], CanvasOperation::Text(73, 206 + 24, kData, kDataText, Utf8("wskaźnik 43")));
    // The frame pen of the page.
    const auto line = std::find_if(operations[1].begin(), operations[1].end(),
                                   [](const CanvasOperation &op) { return op.kind == CanvasOperation::Kind::Line; });
    ASSERT_NE(line, operations[1].end());
    EXPECT_EQ(line->penWidth, 9);
    ExpectEveryPageWithinItsLimits();
}

TEST_F(CardPagesTest, RowsFitOnTheLimitAndBlocksOnePixelBelowIt)
{
    // Under the post's name, which the head prints where it falls.
    const struct
    {
        const char *name;
        QString fieldList;
        int belowLimit; // how far the unit's bottom line lies below the limit
        std::size_t pages;
    } cases[] = {
        {"text row on the limit", Codes({1100, 1200}), 0, 1},    {"text row one below", Codes({1100, 1200}), 1, 2},
        {"block on the limit", Codes({1100, 2200, 2201}), 0, 1}, {"block one below", Codes({1100, 2200, 2201}), 1, 1},
        {"block two below", Codes({1100, 2200, 2201}), 2, 2},
    };
    for (const auto &c : cases) {
        card = Card();
        card.FieldList = c.fieldList;
        layout = LayOutCard(card, metrics, kColours, measurer);
        ASSERT_EQ(layout.units.size(), 4u);
        const CardLayoutUnit header = layout.units[2]; // copies: printing lays the card out anew
        const CardLayoutUnit unit = layout.units[3];
        Print(unit.bottom - c.belowLimit + metrics.bottom);
        EXPECT_EQ(pages.size(), c.pages) << c.name;
        if (pages.size() == 2) {
            // Moved whole under its header; the header stays at the foot of the first page too.
            EXPECT_EQ(pages[0].pieces.back().unit, 2) << c.name;
            EXPECT_EQ(pages[0].fillTop, header.bottom) << c.name;
            EXPECT_EQ(pages[1].pieces, (std::vector<CardPagePiece>{{2, INT_MIN, INT_MAX, 49 - header.top},
                                                                   {3, INT_MIN, INT_MAX, 206 - unit.top}}))
                << c.name;
        }
    }
}

TEST_F(CardPagesTest, NoFillBoxRunsUpwardAfterABlockBelowTheLimit)
{
    card.FieldList = Codes({2200, 2201, 2202});
    layout = LayOutCard(card, metrics, kColours, measurer);
    // The first block ends one pixel below the limit, which a block may; the second moves.
    const int bottom = layout.units[1].bottom;
    Print(bottom - 1 + metrics.bottom);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(pages[0].HasFill());
    for (const CanvasOperation &op : FillsOn(0))
        EXPECT_LT(op.top, op.bottom);
    EXPECT_EQ(Find(Utf8("Stanowiskowe")).first, 1u);
    EXPECT_EQ(Find(Utf8("PROFIL KOMPETENCJI")).first, 0u);
    EXPECT_EQ(TextCounts()[Utf8("PROFIL KOMPETENCJI")], 2);
}

TEST_F(CardPagesTest, TextRowLeavesItsHeaderAtTheFootAndRepeatsIt)
{
    // 45 lines fill the first page to 49 + 157 + 45 x 99 + 48 = 4709; the next header 4709..4866 still fits,
    // its text of 22 lines (2226 pixels) does not.
    card.FieldList = Codes({1200, 1300});
    card.SetText(1200, Lines(QStringLiteral("cel "), 45));
    card.SetText(1300, Lines(QStringLiteral("miejsce "), 22));
    Print();
    ASSERT_EQ(pages.size(), 2u);
    const QString header = Utf8("MIEJSCE FUNKCJONOWANIA STANOWISKA (ewentualnie adres)");
    EXPECT_EQ(TextCounts()[header], 2);
    EXPECT_EQ(pages[0].fillTop, 4866);
    const std::vector<CanvasOperation> texts = TextsOn(1);
    ASSERT_EQ(texts.size(), 23u);
    EXPECT_EQ(texts[0].text, header);
    EXPECT_EQ(texts[0].top, 49 + 24);
    EXPECT_EQ(texts[1].text, QStringLiteral("miejsce 0"));
    EXPECT_EQ(texts[1].top, 206 + 24);
    ExpectEveryPageWithinItsLimits();
}

TEST_F(CardPagesTest, ListBlocksMoveWholeWhenOnlyTheirLastRowCrosses)
{
    const struct
    {
        int group;
        int block;
        std::function<void(Card &)> fill;
        int hitCode;
        QString groupCaption;
    } cases[] = {
        {2000, 2001, [](Card &c) { c.SetEntryList(20001, Entries(QStringLiteral("narzędzie "), 4)); }, 20001,
         Utf8("CHARAKTERYSTYKA STANOWISKA PRACY")},
        {2000, 2004,
         [](Card &c) {
             c.SetCareerPaths({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")}});
         },
         20004, Utf8("CHARAKTERYSTYKA STANOWISKA PRACY")},
        {2100, 2103, [](Card &c) { c.SetEntryList(21005, Entries(QStringLiteral("szkolenie "), 3)); }, 21005,
         Utf8("WYMAGANIA STANOWISKOWE")},
        {2200, 2202,
         [](Card &c) {
             std::vector<CardCompetence> items;
             for (const NameIdPair &entry : Entries(QStringLiteral("kompetencja "), 3))
                 items.push_back({entry, QStringLiteral("4")});
             c.SetCompetences(22002, items);
         },
         22002, Utf8("PROFIL KOMPETENCJI")},
    };
    for (const auto &c : cases) {
        card = Card();
        card.FieldList = Codes({1200, c.group, c.block});
        card.SetText(1200, Lines(QStringLiteral("cel "), 30));
        c.fill(card);
        layout = LayOutCard(card, metrics, kColours, measurer);
        std::vector<FieldMapRecord> rows;
        std::copy_if(layout.fieldMap.begin(), layout.fieldMap.end(), std::back_inserter(rows),
                     [&](const FieldMapRecord &record) { return record.code == c.hitCode; });
        ASSERT_GE(rows.size(), 2u) << c.block;
        // The limit inside the last row: every row above it would fit.
        Print(rows.back().top + 10 + metrics.bottom);
        ASSERT_EQ(pages.size(), 2u) << c.block;
        // The block whole on the second page under its group's header; the header also at the first's foot.
        const CardLayoutUnit &block = layout.units.back();
        ASSERT_EQ(block.code, c.block);
        EXPECT_EQ(pages[0].pieces.back().unit, static_cast<int>(layout.units.size()) - 2) << c.block;
        ASSERT_EQ(pages[1].pieces.size(), 2u) << c.block;
        EXPECT_TRUE(pages[1].pieces[1].Whole()) << c.block;
        EXPECT_EQ(pages[1].pieces[1].dy, 206 - block.top) << c.block;
        EXPECT_EQ(TextCounts()[c.groupCaption], 2) << c.block;
        EXPECT_EQ(TextsOn(1).front().text, c.groupCaption) << c.block;
        ExpectEveryPageWithinItsLimits();
    }
}

TEST_F(CardPagesTest, UnitsTallerThanAPageAreSplitUnderTheirHeaders)
{
    const struct
    {
        const char *name;
        QString fieldList;
        std::function<void(Card &)> fill;
        QString header; // repeated above every part; empty for the card's head
        QString prefix; // of count texts, each printed once
        int count;
        std::size_t pages;
    } cases[] = {
        {"competences cut between rows", Codes({2200, 2201}),
         [](Card &c) {
             std::vector<CardCompetence> items;
             for (const NameIdPair &entry : Entries(QStringLiteral("kompetencja "), 100))
                 items.push_back({entry, QStringLiteral("5")});
             c.SetCompetences(22001, items);
         },
         Utf8("PROFIL KOMPETENCJI"), QStringLiteral("kompetencja "), 100, 3},
        {"text cut between lines", Codes({2500}),
         [](Card &c) { c.SetText(2500, Lines(QStringLiteral("wiersz "), 150)); },
         Utf8("CZYNNIKI MAJĄCE WPŁYW NA ZMIANĘ CHARAKTERU STANOWISKA"), QStringLiteral("wiersz "), 150, 3},
        {"task cut between actions", Codes({1900}),
         [](Card &c) {
             TaskLine line{{QStringLiteral("Sprzedaż"), QStringLiteral("t")}, {}};
             for (int a = 0; a < 60; ++a) {
                 line.actions.push_back({{Utf8("czynność %1").arg(a), QString::number(a)},
                                         {QStringLiteral("rola %1").arg(a), QString::number(a)}});
             }
             c.InsertTask(0, line);
         },
         Utf8("CHARAKTERYSTYKA ZADAŃ"), Utf8("czynność "), 60, 2},
        {"head continued without a header", Codes({1000, 1001}),
         [](Card &c) { c.SetCompanyLine(Lines(QStringLiteral("firma "), 100)); }, QString(), QStringLiteral("firma "),
         100, 2},
    };
    for (const auto &c : cases) {
        card = Card();
        card.FieldList = c.fieldList;
        c.fill(card);
        Print();
        EXPECT_EQ(pages.size(), c.pages) << c.name;
        ExpectEveryPageWithinItsLimits();

        // Nothing lost, nothing printed twice but the repeated headers.
        std::map<QString, int> laidOut;
        {
            Platform::RecordingCanvas canvas(measurer);
            layout.drawing.Replay(0, layout.drawing.Size(), canvas);
            for (const CanvasOperation &op : canvas.Operations())
                laidOut[op.text] += op.kind == CanvasOperation::Kind::Text ? 1 : 0;
        }
        const std::map<QString, int> printed = TextCounts();
        int parts = 0;
        for (const auto &[text, count] : laidOut) {
            EXPECT_GE(printed.contains(text) ? printed.at(text) : 0, count) << c.name << ": " << text.toStdString();
            if (text.startsWith(c.prefix)) {
                EXPECT_EQ(printed.at(text), 1) << c.name << ": " << text.toStdString();
                ++parts;
            }
        }
        EXPECT_EQ(parts, c.count) << c.name;
        if (!c.header.isEmpty()) {
            EXPECT_EQ(printed.at(c.header), static_cast<int>(pages.size())) << c.name;
        }

        for (std::size_t page = 1; page < pages.size(); ++page) {
            const std::vector<CanvasOperation> texts = TextsOn(page);
            ASSERT_FALSE(texts.empty());
            if (!c.header.isEmpty()) {
                EXPECT_EQ(texts.front().text, c.header) << c.name << " page " << page;
            }
            // The part goes on right under the headers, its cut cells framed again at their top.
            const CardPagePiece &part = pages[page].pieces.back();
            EXPECT_FALSE(part.Whole()) << c.name;
            int under = 49;
            for (std::size_t i = 0; i + 1 < pages[page].pieces.size(); ++i) {
                const CardLayoutUnit &header = layout.units[static_cast<std::size_t>(pages[page].pieces[i].unit)];
                under += header.bottom - header.top;
            }
            EXPECT_EQ(part.from + part.dy, under) << c.name << " page " << page;
            EXPECT_THAT(FillsOn(page), ::testing::Contains(::testing::Field(&CanvasOperation::top, under)))
                << c.name << " page " << page;
        }
    }
}

TEST_F(CardPagesTest, EveryBlockOfALongCard)
{
    QStringList codes;
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << QString::number(row.code);
    card.FieldList = FieldListOf(codes);
    card.SetCompanyLine(QStringLiteral("Firma"));
    for (const int code : {1200, 1300, 1800, 2500, 2600})
        card.SetText(code, Lines(QStringLiteral("tekst %1 ").arg(code), 12));
    for (const int code : {20001, 20002, 20003, 21005, 2300, 2400})
        card.SetEntryList(code, Entries(QStringLiteral("pozycja %1 ").arg(code), 15));
    for (int t = 0; t < 20; ++t) {
        TaskLine line{{QStringLiteral("zadanie %1").arg(t), QString::number(t)}, {}};
        for (int a = 0; a < 3; ++a)
            line.actions.push_back({{QStringLiteral("czynność %1 %2").arg(t).arg(a), QString::number(a)}, {}});
        card.InsertTask(t, line);
    }
    Print();
    ASSERT_GE(pages.size(), 5u);
    ExpectEveryPageWithinItsLimits();
    // No unit shorter than a page is split.
    for (const CardPage &page : pages) {
        for (const CardPagePiece &piece : page.pieces)
            EXPECT_TRUE(piece.Whole()) << piece.unit;
    }
    // The footer on the last page, whole.
    EXPECT_EQ(Find(Utf8("(podpis pracownika)")).first, pages.size() - 1);
}

} // namespace
