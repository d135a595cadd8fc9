#pragma once

// The sizes a card is laid out with, in device pixels: image pixels for the screen, printer pixels for paper.
// Every row height of the card is built from these by the same formulas, so one layout serves both.

#include <initializer_list>

struct CardMetrics
{
    // Font cell heights.
    int titleFont = 20;
    int sectionFont = 18;
    int labelFont = 16;
    int dataFont = 16;
    int captionFont = 12; // signature captions

    int pad = 10; // added to every text height

    int left = 20;   // where every row's first cell starts
    int right = 0;   // R: where every row's last cell ends
    int top = 20;    // y of the first row
    int bottom = 20; // kept free under the last row (screen) or under the page limit (paper)

    // Column boundaries: columnOrigin plus the widths of the columns before, each percent of columnBase by itself.
    int columnOrigin = 20;
    int columnBase = 0;

    int signatureRowHeight = 90;
    int closingBarHeight = 30;

    int inset = 5;    // between a cell's side edges and its text
    int penWidth = 1; // frame lines

    // The paper's signature footer: both captions wrapped in the value text colour, the employee's over two lines.
    bool paper = false;

    // A panel panelWidth pixels wide: usable width W - 40, R = W - 21.
    static CardMetrics ForScreen(int panelWidth);
    // A page in printer pixels: sizes in ten-thousandths of the page, columns counted from the page's left edge.
    static CardMetrics ForPaper(int pageWidth, int pageHeight);

    int ColumnWidthPercent(int percent) const { return percent * columnBase / 100; }
    // The boundary after columns of the given percents.
    int Boundary(std::initializer_list<int> percents) const;

    // A one-line row of label or data text (the column heads, the date row, an empty list row).
    int LabelLineHeight() const { return labelFont + pad; }
    int DataLineHeight() const { return dataFont + pad; }
    // The row of the task table when there is no task.
    int EmptyTaskRowHeight() const { return 2 * dataFont + pad; }
    // The paper's page limit for a page pageHeight high; rows may reach it, not pass it.
    int PageLimit(int pageHeight) const { return pageHeight - bottom; }
};
