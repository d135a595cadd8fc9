#pragma once

// The card laid out once into drawing operations and hit records, for the screen and for paper alike: the card
// editor paints the operations of the rows its panel shows, the printer places the units on pages. The blocks are
// those of the field-code table (FieldCodes.h), in its order, each drawn by the row kind, captions and card field
// its row names; the row kinds live here and nowhere else.
//
// A block is laid out when FieldList holds its code and, for a member of a group, the group row's code too. Every
// row shares its top line with the bottom line of the row above. Row heights come from the line counts of the
// texts at the cell widths, and each text is broken once: the count and the drawing use the same lines.

#include "cards/Card.h"
#include "cards/CardDrawing.h"
#include "cards/CardMetrics.h"
#include "cards/FieldCodes.h"
#include "cards/FieldMap.h"
#include "platform/TextMeasurer.h"

#include <QtGlobal>

#include <vector>

struct CardColours
{
    qint32 frame = 0;
    qint32 headerBack = 0; // title, section headers, footer bars
    qint32 headerText = 0;
    qint32 infoBack = 0; // labels and column heads
    qint32 infoText = 0;
    qint32 dataBack = 0; // values
    qint32 dataText = 0;

    static CardColours FromSettings();
};

// A piece of the card that a page break moves whole; only one taller than a page is split (CardPages.h).
struct CardLayoutUnit
{
    using Break = BlockBreak;

    int code = 0;             // the block it belongs to
    Break rule = Break::None; // its block's
    int top = 0;
    int bottom = 0;          // its last line, which the next unit starts on
    std::vector<int> repeat; // units drawn again, in this order, above it at the top of a new page
    int firstOperation = 0;
    int operationCount = 0;
    // The rows its operations touch; a wrapped text taller than its cell runs past the unit.
    int paintTop = 0;
    int paintBottom = 0;
};

struct CardLayout
{
    CardDrawing drawing;
    std::vector<CardLayoutUnit> units;    // in drawing order, covering every operation
    std::vector<FieldMapRecord> fieldMap; // the hit map, in drawing order
    int end = 0;                          // the last block's bottom line; the top margin when nothing is shown
    int height = 0;                       // end + 1 + the bottom margin: how tall the card's image is
};

CardLayout LayOutCard(const Card &card, const CardMetrics &metrics, const CardColours &colours,
                      const Platform::TextMeasurer &measurer);

// Draws the units whose operations reach into the rows top to bottom, moved by (dx, dy).
void PaintCardRows(const CardLayout &layout, Platform::Canvas &canvas, int top, int bottom, int dx = 0, int dy = 0);
