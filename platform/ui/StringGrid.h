#pragma once

// A grid of texts with one fixed row (the column headers) and one fixed column (the first), both in the window's
// colour. Lines are drawn between all cells, the user may resize the columns, and a selection covers whole rows.
// Every text is vertically centred; headers are centred, texts of the fixed column end 3 pixels before the cell's
// right edge, and the other cells start 2 pixels from their left edge. Texts are clipped to their cells.

#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace Platform
{

class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    StringGrid(QWidget *parent, int rowHeight);

    // The columns with their headers and widths; the rows stay as they are.
    void SetColumns(const QStringList &headers, const QList<int> &widths);

    // A cell's text, creating the cell when it has none yet.
    void SetCell(int row, int column, const QString &text, const QVariant &value = QVariant());
    QString Cell(int row, int column) const;
    QVariant CellValue(int row, int column) const;
};

} // namespace Platform
