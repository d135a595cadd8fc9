#include "cards/CardPages.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

using Break = CardLayoutUnit::Break;

// Where a unit is split: the upper part ends on row at, and the lower part starts at nextStart, above at only when
// no place was free of text and the lines it cuts through go down whole.
struct Cut
{
    int at = 0;
    int nextStart = 0;
};

class PagePlanner
{
public:
    PagePlanner(const CardLayout &layout, const CardMetrics &metrics, int pageHeight)
        : layout_(layout), m_(metrics), limit_(metrics.PageLimit(pageHeight))
    {}

    std::vector<CardPage> Place();

private:
    const CardLayoutUnit &Unit(int index) const { return layout_.units[static_cast<std::size_t>(index)]; }

    // Whether the rest of a unit from its row start, placed at y_, stays within the page.
    bool Fits(const CardLayoutUnit &unit, int start) const
    {
        const int bottom = y_ + unit.bottom - start;
        return (unit.rule == Break::Block ? bottom - 1 : bottom) <= limit_;
    }

    // Whether a unit fits on no page, even right under its repeated headers.
    bool TallerThanAPage(const CardLayoutUnit &unit) const
    {
        int bottom = m_.top;
        for (const int header : unit.repeat)
            bottom += Unit(header).bottom - Unit(header).top;
        bottom += unit.bottom - unit.top;
        return (unit.rule == Break::Block ? bottom - 1 : bottom) > limit_;
    }

    void Put(int index, int from, int to, int start);
    void NewPage(const std::vector<int> &repeat);
    void PlaceUnit(int index);
    std::optional<Cut> FindCut(const CardLayoutUnit &unit, int from, int start, int lowest) const;

    const CardLayout &layout_;
    const CardMetrics &m_;
    const int limit_;
    std::vector<CardPage> pages_;
    int y_ = 0;
    bool fresh_ = true; // nothing but repeated headers on the page yet
};

std::vector<CardPage> PagePlanner::Place()
{
    pages_.assign(1, CardPage{});
    y_ = m_.top;
    fresh_ = true;
    for (int i = 0; i < static_cast<int>(layout_.units.size()); ++i)
        PlaceUnit(i);
    return std::move(pages_);
}

void PagePlanner::Put(int index, int from, int to, int start)
{
    pages_.back().pieces.push_back(CardPagePiece{index, from, to, y_ - start});
}

void PagePlanner::NewPage(const std::vector<int> &repeat)
{
    CardPage &page = pages_.back();
    page.fillTop = y_;
    page.fillBottom = limit_;
    pages_.emplace_back();
    y_ = m_.top;
    for (const int header : repeat) {
        const CardLayoutUnit &unit = Unit(header);
        Put(header, INT_MIN, INT_MAX, unit.top);
        y_ += unit.bottom - unit.top;
    }
    fresh_ = true;
}

void PagePlanner::PlaceUnit(int index)
{
    const CardLayoutUnit &unit = Unit(index);
    // Moving to a page that holds nothing yet would only leave an empty one behind, and one that is split
    // anyway starts where it stands.
    if (!Fits(unit, unit.top) && unit.rule != Break::None && !fresh_ && !TallerThanAPage(unit))
        NewPage(unit.repeat);

    int from = INT_MIN;
    int start = unit.top;
    while (!Fits(unit, start)) {
        const std::optional<Cut> cut = FindCut(unit, from, start, start + limit_ - y_);
        if (!cut) {
            if (fresh_)
                break; // a single line taller than the page: printed as it is
            NewPage(unit.repeat);
            continue;
        }
        Put(index, from, cut->at, start);
        y_ += cut->at - start;
        NewPage(unit.repeat);
        from = cut->at;
        start = cut->nextStart;
    }
    Put(index, from, INT_MAX, start);
    y_ += unit.bottom - start;
    fresh_ = false;
}

std::optional<Cut> PagePlanner::FindCut(const CardLayoutUnit &unit, int from, int start, int lowest) const
{
    const CardDrawing &drawing = layout_.drawing;
    struct Span
    {
        int top;
        int bottom;
    };
    std::vector<Span> texts;
    std::vector<int> rows;
    std::vector<int> lines;
    const int end = unit.firstOperation + unit.operationCount;
    for (int i = unit.firstOperation; i < end; ++i) {
        const int top = drawing.TopOf(i);
        const int bottom = drawing.BottomOf(i);
        if (drawing.IsText(i)) {
            // Texts of the upper parts are drawn already.
            if (bottom > from)
                texts.push_back(Span{top, bottom});
            lines.push_back(top);
            lines.push_back(bottom);
        } else {
            rows.push_back(top);
            rows.push_back(bottom);
        }
    }
    const auto free = [&texts](int y) {
        return std::none_of(texts.begin(), texts.end(),
                            [y](const Span &text) { return text.top < y && y < text.bottom; });
    };
    // The lowest free place among the candidates that lies below the part's start and fits on the page.
    const auto lowestFree = [&](std::vector<int> &candidates) -> std::optional<int> {
        std::sort(candidates.begin(), candidates.end(), std::greater<>());
        for (const int y : candidates) {
            if (y > lowest)
                continue;
            if (y <= std::max(from, start))
                break;
            if (free(y))
                return y;
        }
        return std::nullopt;
    };
    if (const std::optional<int> row = lowestFree(rows))
        return Cut{*row, *row};
    if (const std::optional<int> line = lowestFree(lines))
        return Cut{*line, *line};

    // Lines of text side by side with no common boundary: cut at the page's end and carry the lines it cuts
    // through down whole, which must still leave something on this page.
    if (lowest <= std::max(from, start))
        return std::nullopt;
    int nextStart = lowest;
    for (const Span &text : texts) {
        if (text.top < lowest && lowest < text.bottom)
            nextStart = std::min(nextStart, text.top);
    }
    if (nextStart <= start)
        return std::nullopt;
    return Cut{lowest, nextStart};
}

} // namespace

std::vector<CardPage> PlaceCardOnPages(const CardLayout &layout, const CardMetrics &metrics, int pageHeight)
{
    return PagePlanner(layout, metrics, pageHeight).Place();
}

void PaintCardPage(const CardLayout &layout, const CardPage &page, const CardMetrics &metrics,
                   const CardColours &colours, Platform::Canvas &canvas)
{
    for (const CardPagePiece &piece : page.pieces) {
        const CardLayoutUnit &unit = layout.units[static_cast<std::size_t>(piece.unit)];
        if (piece.Whole())
            layout.drawing.Replay(unit.firstOperation, unit.operationCount, canvas, 0, piece.dy);
        else
            layout.drawing.ReplayRows(unit.firstOperation, unit.operationCount, canvas, piece.from, piece.to, 0,
                                      piece.dy);
    }
    if (page.HasFill())
        canvas.CellBox(metrics.left, page.fillTop, metrics.right, page.fillBottom, colours.frame, metrics.penWidth,
                       colours.dataBack);
}
