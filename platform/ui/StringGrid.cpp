/*
 * Turns a QTableWidget into a grid whose header row and first column are painted in the window
 * colours, using two private painters: a header view for the header sections and a delegate for
 * every cell, both taking the line colour from the style's table grid-line hint. The constructor
 * fixes the row height, allows a single whole-row selection and turns editing off. SetColumns sets
 * the column count and widths. SetCell, Cell and CellValue write and read a text plus an extra
 * value, which is kept on each item under Qt::UserRole.
 */
#include "platform/ui/StringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace Platform
{

namespace
{

// The option is initialised from the grid so the style hint sees its palette and state; the hint
// comes back as an int holding an RGBA value.
QColor GridLineColour(const QWidget *grid)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    return QColor::fromRgba(static_cast<QRgb>(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)));
}

class FixedHeader : public QHeaderView
{
public:
    explicit FixedHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // An invalid rect means no part of the section is visible.
        if (!rect.isValid())
            return;
        painter->save();
        painter->fillRect(rect, palette().color(QPalette::Window));
        painter->setPen(GridLineColour(parentWidget()));
        // Only the right and bottom edges are drawn, so neighbouring sections share one line
        // instead of doubling it.
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(palette().color(QPalette::WindowText));
        painter->setFont(font());
        // Clipping keeps a long header text from spilling into the next section.
        painter->setClipRect(rect);
        painter->drawText(rect, Qt::AlignCenter, model()->headerData(logicalIndex, Qt::Horizontal).toString());
        painter->restore();
    }
};

class CellDrawing : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool fixed = index.column() == 0;
        // The fixed first column never shows the highlight, even though a selection covers the
        // whole row.
        const bool selected = !fixed && option.state.testFlag(QStyle::State_Selected);
        const QPalette &palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, fixed      ? palette.color(QPalette::Window)
                                       : selected ? palette.color(QPalette::Highlight)
                                                  : palette.color(QPalette::Base));
        painter->setPen(fixed      ? palette.color(QPalette::WindowText)
                        : selected ? palette.color(QPalette::HighlightedText)
                                   : palette.color(QPalette::Text));
        painter->setFont(option.font);
        painter->setClipRect(option.rect);
        // Example: in a 60-pixel cell the fixed column's text is right-aligned within the first 57
        // pixels, while other cells' text starts 2 pixels in.
        const QRect textRect = fixed ? option.rect.adjusted(0, 0, -3, 0) : option.rect.adjusted(2, 0, 0, 0);
        painter->drawText(textRect, static_cast<int>((fixed ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                          index.data().toString());
        painter->restore();
    }
};

} // namespace

StringGrid::StringGrid(QWidget *parent, int rowHeight) : QTableWidget(parent)
{
    setHorizontalHeader(new FixedHeader(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setFixedHeight(rowHeight);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With Fixed resizing and both the minimum and the default set to rowHeight, every row is
    // exactly rowHeight high.
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setItemDelegate(new CellDrawing(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
}

void StringGrid::SetColumns(const QStringList &headers, const QList<int> &widths)
{
    setColumnCount(static_cast<int>(headers.size()));
    setHorizontalHeaderLabels(headers);
    // Widths beyond the header count are skipped, and columns given no width keep their default
    // width.
    for (int column = 0; column < widths.size() && column < columnCount(); ++column)
        setColumnWidth(column, widths[column]);
}

void StringGrid::SetCell(int row, int column, const QString &text, const QVariant &value)
{
    QTableWidgetItem *cell = item(row, column);
    // A cell that has never been written has no item, so one is created on the first write.
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    cell->setText(text);
    // The value travels with the cell but is never drawn; CellValue reads it back.
    cell->setData(Qt::UserRole, value);
}

QString StringGrid::Cell(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    // A cell that was never written gives an empty string.
    return cell ? cell->text() : QString();
}

QVariant StringGrid::CellValue(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->data(Qt::UserRole) : QVariant();
}

} // namespace Platform
