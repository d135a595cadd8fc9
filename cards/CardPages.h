#pragma once

// The printed card's pages: the units of a card laid out for paper (CardMetrics::ForPaper), placed one under the
// other from the top margin, each page's rows kept within its page limit.
//
// A unit that does not fit under the rows already on a page moves whole to the next one: the rest of the page
// gets a fill box (an empty value cell down to the limit), and the new page starts with the header rows the unit
// repeats. A row unit fits when its bottom line is not below the limit, a block of rows when its bottom line
// less one is not. The card's head (Break::None) is never moved.
//
// A unit that would not fit even on a page of its own, and a head that reaches past the limit, is split where it
// stands: at the lowest row boundary that fits and cuts through no line of text, or failing one, between two lines
// of text; the rest continues on the next page under the same repeated headers. No fill box runs upward: a page
// ends with one only when its rows end above the limit.

#include "cards/CardLayout.h"

#include <climits>
#include <vector>

// Rows of one unit placed on a page.
struct CardPagePiece
{
    int unit = 0; // index into the layout's units
    // The rows of the layout it holds: the whole unit, or one part of a split one (see CardDrawing::ReplayRows).
    int from = INT_MIN;
    int to = INT_MAX;
    int dy = 0; // added to the layout's rows on the page

    bool Whole() const { return from == INT_MIN && to == INT_MAX; }
    bool operator==(const CardPagePiece &) const = default;
};

struct CardPage
{
    std::vector<CardPagePiece> pieces; // in drawing order, the repeated headers among them
    // The fill box from fillTop to fillBottom across the card; none when fillTop is not above fillBottom.
    int fillTop = 0;
    int fillBottom = 0;

    bool HasFill() const { return fillTop < fillBottom; }
};

// The pages of layout on pages pageHeight printer pixels high; metrics are those layout was made with.
std::vector<CardPage> PlaceCardOnPages(const CardLayout &layout, const CardMetrics &metrics, int pageHeight);

// Draws one page: its pieces, then its fill box in value colours.
void PaintCardPage(const CardLayout &layout, const CardPage &page, const CardMetrics &metrics,
                   const CardColours &colours, Platform::Canvas &canvas);
