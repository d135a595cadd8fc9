/*
 * Builds the two sets of card sizes. The screen keeps the default fonts, margins and row heights
 * and takes only its right edge and column base from the panel width. Paper scales every size from
 * the page and takes its inset and pen width from CardTextLayout, so the metrics agree with the
 * drawing.
 */
#include "cards/CardMetrics.h"

#include "cards/CardTextLayout.h"

CardMetrics CardMetrics::ForScreen(int panelWidth)
{
    CardMetrics metrics;
    metrics.right = panelWidth - 21;
    metrics.columnOrigin = metrics.left;
    metrics.columnBase = panelWidth - 40;
    return metrics;
}

CardMetrics CardMetrics::ForPaper(int pageWidth, int pageHeight)
{
    const auto part = [](int whole, int tenThousandths) { return whole * tenThousandths / 10000; };
    CardMetrics metrics;
    metrics.titleFont = part(pageWidth, 250);
    metrics.sectionFont = part(pageWidth, 220);
    metrics.labelFont = part(pageWidth, 200);
    metrics.dataFont = part(pageWidth, 200);
    metrics.captionFont = part(pageWidth, 120);
    metrics.pad = part(pageWidth, 100);
    metrics.left = part(pageWidth, 100);
    metrics.right = pageWidth - 1 - metrics.left;
    metrics.top = part(pageHeight, 70);
    metrics.bottom = part(pageHeight, 70);
    metrics.columnOrigin = 0;
    metrics.columnBase = pageWidth - 1;
    metrics.signatureRowHeight = part(pageWidth, 900);
    metrics.closingBarHeight = part(pageWidth, 300);
    metrics.inset = CardTextLayout::PaperInset(pageWidth);
    metrics.penWidth = CardTextLayout::PaperPenWidth(pageWidth);
    metrics.paper = true;
    return metrics;
}

int CardMetrics::Boundary(std::initializer_list<int> percents) const
{
    // Each column's width is rounded down by itself, so boundaries add up rounded widths: with
    // base 999, columns of 33 and 33 percent give 329 + 329 = 658, not the 659 that 66 percent
    // would give.
    int boundary = columnOrigin;
    for (const int percent : percents)
        boundary += ColumnWidthPercent(percent);
    return boundary;
}
