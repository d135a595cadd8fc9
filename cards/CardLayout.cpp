/*
 * Lays out a card as a list of page-break units over one recorded drawing, and replays those units
 * for painting. LayOutCard runs a one-use CardLayoutBuilder. Its Build walks FieldCodeTable in
 * order and lays out each block the card shows, from the top margin downwards. Every row's cell
 * operations go through CardTextLayout into DrawingRecorder, which appends them to
 * layout_.drawing. Each unit keeps the range of operations it recorded, its top and bottom lines,
 * the header units a new page repeats above it, and the extent its operations really reach, while
 * fieldMap collects the clickable rectangles by field code and index. PaintCardRows later replays
 * only the units that meet the rows asked for.
 */
#include "cards/CardLayout.h"

#include "cards/CardTextLayout.h"
#include "cards/FieldCodes.h"
#include "core/Config.h"

#include <QStringLiteral>

#include <algorithm>

namespace
{

// Records what the cell operations draw into the card's drawing, measuring through the layout's measurer.
class DrawingRecorder : public Platform::Canvas
{
public:
    // Measuring is handed to the given measurer, so text breaks the same way the caller's measurer
    // does. The drawing calls only append operations to drawing and paint nothing.
    DrawingRecorder(const Platform::TextMeasurer &measurer, CardDrawing &drawing)
        : measurer_(measurer), drawing_(drawing)
    {}

    int TextWidth(const Platform::CanvasFont &font, const QString &text) const override
    {
        return measurer_.TextWidth(font, text);
    }
    int TextHeight(const Platform::CanvasFont &font, const QString &text) const override
    {
        return measurer_.TextHeight(font, text);
    }
    void FillRect(int left, int top, int right, int bottom, qint32 color) override
    {
        drawing_.AddFill(left, top, right, bottom, color);
    }
    void Line(int x1, int y1, int x2, int y2, qint32 color, int penWidth) override
    {
        drawing_.AddLine(x1, y1, x2, y2, color, penWidth);
    }
    void Text(int x, int y, const Platform::CanvasFont &font, qint32 color, const QString &text) override
    {
        drawing_.AddText(x, y, font, color, text);
    }
    void ClippedText(int x, int y, const Platform::CanvasFont &font, qint32 color, const QString &text, int clipLeft,
                     int clipTop, int clipRight, int clipBottom) override
    {
        drawing_.AddClippedText(x, y, font, color, text, clipLeft, clipTop, clipRight, clipBottom);
    }
    void CellBox(int left, int top, int right, int bottom, qint32 frameColor, int penWidth, qint32 backColor) override
    {
        drawing_.AddBox(left, top, right, bottom, frameColor, penWidth, backColor);
    }

private:
    // Both references must outlive the recorder. In the builder, drawing is the builder's own
    // layout_.drawing.
    const Platform::TextMeasurer &measurer_;
    CardDrawing &drawing_;
};

// A text broken to a cell's width: its lines and how many lines it counts for (at least 1).
struct Broken
{
    WrappedLines lines;
    // An empty text still counts as one line, so a blank cell keeps one line of height.
    int count = 1;
};

// Builds one CardLayout and is meant for a single Build. Build moves layout_ out, and after that
// canvas_ refers to the moved-from drawing.
class CardLayoutBuilder
{
public:
    // The initialisers rely on the member order. layout_ is declared before canvas_, which records
    // into layout_.drawing, and canvas_ is declared before cells_, which draws through it.
    // Reordering the members would bind these references to objects not yet constructed.
    CardLayoutBuilder(const Card &card, const CardMetrics &metrics, const CardColours &colours,
                      const Platform::TextMeasurer &measurer)
        : card_(card), m_(metrics), c_(colours), canvas_(measurer, layout_.drawing),
          cells_(canvas_, metrics.inset, metrics.penWidth)
    {}

    CardLayout Build();

private:
    using Break = CardLayoutUnit::Break;

    // Opens a unit at y_ and returns its index. EndUnit only ever closes the last unit, so a unit
    // must be closed before the next one opens.
    int BeginUnit(int code, Break rule, std::vector<int> repeat = {});
    void EndUnit();

    Broken BreakText(int left, int right, int font, const QString &text) const;
    void Box(int left, int top, int right, int bottom, qint32 back);
    void Wrapped(int left, int top, int right, int bottom, int font, int align, const Broken &text, qint32 colour);
    void OneLine(int left, int top, int right, int bottom, int font, int align, const QString &text, qint32 colour);
    void Hit(int code, int left, int top, int right, int bottom, int index = 0, int subIndex = 0);

    QString ValueText(int field) const;

    // A block of the field-code table: its units, with the header rows a new page repeats above them.
    void LayOutBlock(const FieldCodeRow &row);
    void LayOutRows(const CardBlock &block);
    std::vector<int> GroupHeaderOf(const FieldCodeRow &row) const;

    // The row kinds; each starts at y_ and leaves y_ on its bottom line.
    void TitleRow(const CardBlock &block);
    // Returns the header's own unit index, which the units under it list in repeat.
    int SectionHeaderRow(int code, const CardBlock &block);
    void TextRow(int hitCode, const QString &value);
    void DateRow(const CardBlock &block);
    void LabelRow30(const CardBlock &block);
    void LabelRow50(const CardBlock &block);
    void SplitLabelRow(const CardBlock &block);
    void LabelListBlock(const CardBlock &block);
    void CareerPathBlock(const CardBlock &block);
    void CompetenceBlock(const CardBlock &block);
    void ColumnHeads(int left, int middle, const QString &head2, const QString &head3);
    void ListRows(int code);
    void TaskTable(int code, const CardBlock &block, int headerUnit);
    void TaskRow(int index, const TaskLine &line);
    void SignatureFooter(const CardBlock &block);

    const Card &card_;
    const CardMetrics &m_;
    const CardColours &c_;
    CardLayout layout_;
    DrawingRecorder canvas_;
    CardTextLayout cells_;
    // The next row's top. Each row leaves it on that row's bottom line, so neighbouring cells
    // share one frame line.
    int y_ = 0;
    // The last section header of a group, which its members repeat.
    int groupCode_ = 0;
    // Stays at -1 until a bare Header block has been laid out.
    int groupHeader_ = -1;
};

// Records where the unit's operations start in the drawing; EndUnit counts the operations from
// this point.
int CardLayoutBuilder::BeginUnit(int code, Break rule, std::vector<int> repeat)
{
    CardLayoutUnit unit;
    unit.code = code;
    unit.rule = rule;
    unit.top = y_;
    unit.repeat = std::move(repeat);
    unit.firstOperation = layout_.drawing.Size();
    layout_.units.push_back(std::move(unit));
    return static_cast<int>(layout_.units.size()) - 1;
}

void CardLayoutBuilder::EndUnit()
{
    // Always the unit opened last, hence no two BeginUnit/EndUnit pairs may overlap.
    CardLayoutUnit &unit = layout_.units.back();
    unit.bottom = y_;
    const CardDrawing &drawing = layout_.drawing;
    unit.operationCount = drawing.Size() - unit.firstOperation;
    // The paint extent starts at the unit's rows and widens to cover every operation the unit
    // recorded. PaintCardRows tests this extent, not top and bottom, so an operation that reaches
    // past its row lines still gets painted.
    unit.paintTop = unit.top;
    unit.paintBottom = unit.bottom;
    for (int i = unit.firstOperation; i < drawing.Size(); ++i) {
        unit.paintTop = std::min(unit.paintTop, drawing.TopOf(i));
        unit.paintBottom = std::max(unit.paintBottom, drawing.BottomOf(i));
    }
}

Broken CardLayoutBuilder::BreakText(int left, int right, int font, const QString &text) const
{
    Broken broken;
    broken.lines = cells_.WrapText(left, right, font, true, text);
    broken.count = std::max(1, static_cast<int>(broken.lines.size()));
    return broken;
}

void CardLayoutBuilder::Box(int left, int top, int right, int bottom, qint32 back)
{
    // Every frame uses the one frame colour; only the back colour changes by cell kind.
    cells_.DrawCellBox(left, top, right, bottom, c_.frame, back);
}

void CardLayoutBuilder::Wrapped(int left, int top, int right, int bottom, int font, int align, const Broken &text,
                                qint32 colour)
{
    // Wrapped and OneLine always centre vertically; the signature footer calls cells_ directly
    // when it needs bottom alignment.
    cells_.DrawWrappedLines(left, top, right, bottom, font, true, align, kAlignMiddle, text.lines, colour);
}

void CardLayoutBuilder::OneLine(int left, int top, int right, int bottom, int font, int align, const QString &text,
                                qint32 colour)
{
    cells_.DrawCellLine(left, top, right, bottom, font, true, align, kAlignMiddle, text, colour);
}

void CardLayoutBuilder::Hit(int code, int left, int top, int right, int bottom, int index, int subIndex)
{
    // Hit regions go to fieldMap in layout order. index selects the list item or task, and
    // subIndex selects the action within a task.
    layout_.fieldMap.push_back(FieldMapRecord{code, left, top, right, bottom, index, subIndex});
}

// A field of one value as the card shows it: a picked entry by its name, the date as "dd-mm-yyyy".
QString CardLayoutBuilder::ValueText(int field) const
{
    // A field the leaf table does not know, or one of another format, is shown as its plain text.
    const CardLeaf *leaf = FindCardField(field);
    if (leaf != nullptr && leaf->format == CardValueFormat::EntryReference)
        return card_.EntryReference(field).name;
    if (leaf != nullptr && leaf->format == CardValueFormat::Date)
        return card_.CardDateText();
    return card_.Text(field);
}

// A section header is a unit of its own; the rows under it repeat it. Every other block is one unit, split further
// only by the lists and the task table, whose rows break one by one.
void CardLayoutBuilder::LayOutBlock(const FieldCodeRow &row)
{
    const CardBlock &block = row.block;
    switch (block.rows) {
    // A bare header lays out no rows. It is its own unit and is remembered as the group header for
    // later blocks whose group equals its code.
    case BlockRows::Header:
        groupCode_ = row.code;
        groupHeader_ = SectionHeaderRow(row.code, block);
        return;
    case BlockRows::HeaderText:
    case BlockRows::HeaderList: {
        const int header = SectionHeaderRow(row.code, block);
        // The text or list unit repeats its own header, so a page break before it leaves the rows
        // with their heading.
        BeginUnit(row.code, block.breakRule, {header});
        if (block.rows == BlockRows::HeaderText)
            TextRow(block.field, ValueText(block.field));
        else
            ListRows(block.field);
        EndUnit();
        return;
    }
    case BlockRows::HeaderTasks: {
        const int header = SectionHeaderRow(row.code, block);
        // TaskTable opens and closes its own units: one for the column heads and one for each
        // task.
        TaskTable(row.code, block, header);
        return;
    }
    default:
        // Only here can a block repeat a group header; HeaderText, HeaderList and HeaderTasks
        // blocks repeat their own header instead.
        BeginUnit(row.code, block.breakRule, GroupHeaderOf(row));
        LayOutRows(block);
        EndUnit();
    }
}

void CardLayoutBuilder::LayOutRows(const CardBlock &block)
{
    switch (block.rows) {
    case BlockRows::Title:
        TitleRow(block);
        break;
    case BlockRows::CompanyLine:
        // Hit code 0 records no hit region, so the company line is not clickable.
        TextRow(0, ValueText(block.field));
        break;
    case BlockRows::Date:
        DateRow(block);
        break;
    case BlockRows::Label:
        LabelRow30(block);
        break;
    case BlockRows::ShortLabel:
        LabelRow50(block);
        break;
    case BlockRows::SplitLabel:
        SplitLabelRow(block);
        break;
    case BlockRows::LabelList:
        LabelListBlock(block);
        break;
    case BlockRows::CareerPaths:
        CareerPathBlock(block);
        break;
    case BlockRows::Competences:
        CompetenceBlock(block);
        break;
    case BlockRows::Footer:
        SignatureFooter(block);
        break;
    case BlockRows::Header:
    case BlockRows::HeaderText:
    case BlockRows::HeaderList:
    case BlockRows::HeaderTasks:
        break; // laid out with their header (LayOutBlock)
    }
}

// The title is no section header: the members of the card's head repeat nothing.
std::vector<int> CardLayoutBuilder::GroupHeaderOf(const FieldCodeRow &row) const
{
    // The group != 0 test keeps a block with no group from matching the initial groupCode_ of 0
    // and receiving the index -1.
    if (row.group != 0 && row.group == groupCode_)
        return {groupHeader_};
    return {};
}

void CardLayoutBuilder::TitleRow(const CardBlock &block)
{
    // Example: a title font of 20 and a pad of 6 give a 26-high row, and y_ moves on by 25 to its
    // bottom line. The title records no hit.
    const int h = m_.titleFont + m_.pad;
    Box(m_.left, y_, m_.right, y_ + h - 1, c_.headerBack);
    OneLine(m_.left, y_, m_.right, y_ + h - 1, m_.titleFont, kAlignCentre, block.Caption(), c_.headerText);
    y_ += h - 1;
}

int CardLayoutBuilder::SectionHeaderRow(int code, const CardBlock &block)
{
    // The header is a unit of its own, so it can be repeated above later units on a new page.
    const int unit = BeginUnit(code, block.breakRule);
    const int h = m_.sectionFont + m_.pad;
    Box(m_.left, y_, m_.right, y_ + h - 1, c_.headerBack);
    OneLine(m_.left, y_, m_.right, y_ + h - 1, m_.sectionFont, kAlignCentre, block.Caption(), c_.headerText);
    y_ += h - 1;
    EndUnit();
    return unit;
}

void CardLayoutBuilder::TextRow(int hitCode, const QString &value)
{
    const Broken text = BreakText(m_.left, m_.right, m_.dataFont, value);
    // Example: two lines at a data font of 14 with pad 6 give h = 34. From y_ = 100 the cell spans
    // 100 to 133, and y_ ends on 133.
    const int h = text.count * m_.dataFont + m_.pad;
    Box(m_.left, y_, m_.right, y_ + h - 1, c_.dataBack);
    Wrapped(m_.left, y_, m_.right, y_ + h - 1, m_.dataFont, kAlignJustify, text, c_.dataText);
    if (hitCode != 0)
        Hit(hitCode, m_.left, y_, m_.right, y_ + h - 1);
    y_ += h - 1;
}

void CardLayoutBuilder::DateRow(const CardBlock &block)
{
    const int h = m_.DataLineHeight();
    const int bottom = y_ + h - 1;
    // The label column ends at Boundary({30}), the same boundary the other label rows and lists
    // use, so the labels line up down the card.
    const int middle = m_.Boundary({30});
    Box(m_.left, y_, m_.right, bottom, c_.dataBack);
    Box(m_.left, y_, middle, bottom, c_.infoBack);
    OneLine(m_.left, y_, middle, bottom, m_.labelFont, kAlignCentre, block.Caption(), c_.infoText);
    Box(middle, y_, m_.right, bottom, c_.dataBack);
    OneLine(middle, y_, m_.right, bottom, m_.dataFont, kAlignCentre, ValueText(block.field), c_.dataText);
    Hit(block.field, middle, y_, m_.right, bottom);
    y_ += h - 1;
}

void CardLayoutBuilder::LabelRow30(const CardBlock &block)
{
    const int code = block.field;
    // A CentredValue block centres its value; every other block justifies it.
    const int valueAlign = block.text == BlockText::CentredValue ? kAlignCentre : kAlignJustify;
    const int middle = m_.Boundary({30});
    const Broken labelText = BreakText(m_.left, middle, m_.labelFont, block.Caption());
    const Broken value = BreakText(middle, m_.right, m_.dataFont, ValueText(code));
    // The row takes the taller of the wrapped label and the wrapped value; the third argument, 0,
    // never wins.
    const int h = MaxOfThree(labelText.count * m_.labelFont, value.count * m_.dataFont, 0) + m_.pad;
    const int bottom = y_ + h - 1;
    Box(m_.left, y_, m_.right, bottom, c_.dataBack);
    Box(m_.left, y_, middle, bottom, c_.infoBack);
    Wrapped(m_.left, y_, middle, bottom, m_.labelFont, kAlignCentre, labelText, c_.infoText);
    Box(middle, y_, m_.right, bottom, c_.dataBack);
    Wrapped(middle, y_, m_.right, bottom, m_.dataFont, valueAlign, value, c_.dataText);
    // Only the value cell is clickable, not the label.
    Hit(code, middle, y_, m_.right, bottom);
    y_ += h - 1;
}

void CardLayoutBuilder::LabelRow50(const CardBlock &block)
{
    const int code = block.field;
    const int middle = m_.Boundary({50});
    const Broken value = BreakText(middle, m_.right, m_.dataFont, ValueText(code));
    // The label is drawn on one line without wrapping, so the row height follows the value alone.
    const int h = value.count * m_.dataFont + m_.pad;
    const int bottom = y_ + h - 1;
    Box(m_.left, y_, m_.right, bottom, c_.dataBack);
    Box(m_.left, y_, middle, bottom, c_.infoBack);
    OneLine(m_.left, y_, middle, bottom, m_.labelFont, kAlignCentre, block.Caption(), c_.infoText);
    Box(middle, y_, m_.right, bottom, c_.dataBack);
    Wrapped(middle, y_, m_.right, bottom, m_.dataFont, kAlignCentre, value, c_.dataText);
    Hit(code, middle, y_, m_.right, bottom);
    y_ += h - 1;
}

void CardLayoutBuilder::SplitLabelRow(const CardBlock &block)
{
    const QString label = block.Caption();
    const int code2 = block.field;
    const int code3 = block.secondField;
    const QString value2 = ValueText(code2);
    const QString value3 = ValueText(code3);
    const int first = m_.Boundary({30});
    // Three columns: the label, then Head(0) over field, then Head(1) over secondField.
    const int second = m_.Boundary({30, 35});
    const Broken labelText = BreakText(m_.left, first, m_.labelFont, label);
    const Broken sub2 = BreakText(first, second, m_.labelFont, block.Head(0));
    const Broken val2 = BreakText(first, second, m_.dataFont, value2);
    const Broken sub3 = BreakText(second, m_.right, m_.labelFont, block.Head(1));
    const Broken val3 = BreakText(second, m_.right, m_.dataFont, value3);
    // Each sub-column stacks its head above its value, so both line counts are added and two pads
    // are allowed.
    const int h = MaxOfThree(labelText.count * m_.labelFont, sub2.count * m_.labelFont + val2.count * m_.dataFont,
                             sub3.count * m_.labelFont + val3.count * m_.dataFont) +
                  2 * m_.pad;
    const int bottom = y_ + h - 1;
    // The heads take one label line from the top, whatever their wrapped count; the values fill
    // the rest of the row down to bottom.
    const int split = y_ + m_.LabelLineHeight() - 1;
    Box(m_.left, y_, m_.right, bottom, c_.dataBack);
    Box(m_.left, y_, first, bottom, c_.infoBack);
    // A WrappedLabel block wraps its caption; any other block draws it on one line.
    if (block.text == BlockText::WrappedLabel)
        Wrapped(m_.left, y_, first, bottom, m_.labelFont, kAlignCentre, labelText, c_.infoText);
    else
        OneLine(m_.left, y_, first, bottom, m_.labelFont, kAlignCentre, label, c_.infoText);
    Box(first, y_, second, split, c_.infoBack);
    Wrapped(first, y_, second, split, m_.labelFont, kAlignCentre, sub2, c_.infoText);
    Box(first, split, second, bottom, c_.dataBack);
    Wrapped(first, split, second, bottom, m_.dataFont, kAlignCentre, val2, c_.dataText);
    Hit(code2, first, split, second, bottom);
    Box(second, y_, m_.right, split, c_.infoBack);
    Wrapped(second, y_, m_.right, split, m_.labelFont, kAlignCentre, sub3, c_.infoText);
    Box(second, split, m_.right, bottom, c_.dataBack);
    Wrapped(second, split, m_.right, bottom, m_.dataFont, kAlignCentre, val3, c_.dataText);
    Hit(code3, second, split, m_.right, bottom);
    y_ += h - 1;
}

void CardLayoutBuilder::LabelListBlock(const CardBlock &block)
{
    const int code = block.field;
    const int middle = m_.Boundary({30});
    const int top0 = y_;
    const Broken labelText = BreakText(m_.left, middle, m_.labelFont, block.Caption());
    const int labelH = labelText.count * m_.labelFont + m_.pad;
    const std::vector<NameIdPair> items = card_.EntryList(code);
    // An empty list still gets one clickable data cell at index 0, as tall as the larger of the
    // label and one data line.
    if (items.empty()) {
        const int h = MaxOfThree(labelH, m_.DataLineHeight(), 0);
        Box(middle, y_, m_.right, y_ + h - 1, c_.dataBack);
        Hit(code, middle, y_, m_.right, y_ + h - 1);
        y_ += h - 1;
    }
    for (std::size_t j = 0; j < items.size(); ++j) {
        const Broken name = BreakText(middle, m_.right, m_.dataFont, items[j].name);
        int h = name.count * m_.dataFont + m_.pad;
        // The last row reaches down to the label's bottom, so a short list is as tall as its label.
        if (j + 1 == items.size() && y_ + h - 1 < top0 + labelH - 1)
            h = top0 + labelH - y_;
        // Example: top0 = 100, labelH = 30, and a single item with h = 20. Since 100 + 19 = 119 is
        // below 129, h becomes 30 and the row ends on 129, the label's bottom.
        Box(middle, y_, m_.right, y_ + h - 1, c_.dataBack);
        Wrapped(middle, y_, m_.right, y_ + h - 1, m_.dataFont, kAlignJustify, name, c_.dataText);
        Hit(code, middle, y_, m_.right, y_ + h - 1, static_cast<int>(j));
        y_ += h - 1;
    }
    // The label cell comes after the rows because its bottom, y_, is known only once they are laid
    // out; it spans all of them.
    Box(m_.left, top0, middle, y_, c_.infoBack);
    Wrapped(m_.left, top0, middle, y_, m_.labelFont, kAlignCentre, labelText, c_.infoText);
}

void CardLayoutBuilder::ColumnHeads(int left, int middle, const QString &head2, const QString &head3)
{
    // The column heads take one label line of height, whatever the length of their text.
    const int bottom = y_ + m_.LabelLineHeight() - 1;
    Box(left, y_, middle, bottom, c_.infoBack);
    Wrapped(left, y_, middle, bottom, m_.labelFont, kAlignCentre, BreakText(left, middle, m_.labelFont, head2),
            c_.infoText);
    Box(middle, y_, m_.right, bottom, c_.infoBack);
    Wrapped(middle, y_, m_.right, bottom, m_.labelFont, kAlignCentre, BreakText(middle, m_.right, m_.labelFont, head3),
            c_.infoText);
    // Setting y_ to bottom is the same step as y_ += h - 1 in the other rows.
    y_ = bottom;
}

void CardLayoutBuilder::CareerPathBlock(const CardBlock &block)
{
    const int code = block.field;
    const int first = m_.Boundary({30});
    // The caption runs to first, the path to second, and the post to the right edge.
    const int second = m_.Boundary({30, 20});
    const int top0 = y_;
    ColumnHeads(first, second, block.Head(0), block.Head(1));
    // The paths come from parsing the field's stored text, not from an entry list.
    const std::vector<CareerPath> items = ParseCareerPaths(card_.Text(code));
    if (items.empty()) {
        const int bottom = y_ + m_.DataLineHeight() - 1;
        Box(first, y_, second, bottom, c_.dataBack);
        Box(second, y_, m_.right, bottom, c_.dataBack);
        // The empty row's single hit spans both columns at index 0.
        Hit(code, first, y_, m_.right, bottom);
        y_ = bottom;
    }
    for (std::size_t j = 0; j < items.size(); ++j) {
        const Broken path = BreakText(first, second, m_.dataFont, items[j].path);
        const Broken post = BreakText(second, m_.right, m_.dataFont, items[j].post);
        // A row takes the taller of its wrapped path and its wrapped post.
        const int h = MaxOfThree(path.count * m_.dataFont + m_.pad, post.count * m_.dataFont + m_.pad, 0);
        const int bottom = y_ + h - 1;
        Box(first, y_, second, bottom, c_.dataBack);
        Wrapped(first, y_, second, bottom, m_.dataFont, kAlignJustify, path, c_.dataText);
        Box(second, y_, m_.right, bottom, c_.dataBack);
        Wrapped(second, y_, m_.right, bottom, m_.dataFont, kAlignJustify, post, c_.dataText);
        Hit(code, first, y_, m_.right, bottom, static_cast<int>(j));
        y_ = bottom;
    }
    Box(m_.left, top0, first, y_, c_.infoBack);
    Wrapped(m_.left, top0, first, y_, m_.labelFont, kAlignCentre,
            BreakText(m_.left, first, m_.labelFont, block.Caption()), c_.infoText);
}

void CardLayoutBuilder::CompetenceBlock(const CardBlock &block)
{
    const int code = block.field;
    const int first = m_.Boundary({30});
    // The competence name runs to second, and its level fills the rest of the row.
    const int second = m_.Boundary({30, 60});
    const int top0 = y_;
    ColumnHeads(first, second, block.Head(0), block.Head(1));
    const std::vector<CardCompetence> items = card_.Competences(code);
    // An empty competence list draws one blank row but records no hit, unlike the other lists
    // here.
    if (items.empty()) {
        const int bottom = y_ + m_.DataLineHeight() - 1;
        Box(first, y_, second, bottom, c_.dataBack);
        Box(second, y_, m_.right, bottom, c_.dataBack);
        y_ = bottom;
    }
    for (std::size_t j = 0; j < items.size(); ++j) {
        // Measured in the data font, drawn in the label font; the two are one size on screen and on paper.
        const Broken name = BreakText(first, second, m_.dataFont, items[j].competence.name);
        const int h = name.count * m_.dataFont + m_.pad;
        const int bottom = y_ + h - 1;
        // When the two fonts are the same, the measured lines are reused instead of wrapping the
        // text a second time.
        const Broken drawn =
            m_.labelFont == m_.dataFont ? name : BreakText(first, second, m_.labelFont, items[j].competence.name);
        Box(first, y_, second, bottom, c_.dataBack);
        Wrapped(first, y_, second, bottom, m_.labelFont, kAlignJustify, drawn, c_.infoText);
        Box(second, y_, m_.right, bottom, c_.dataBack);
        Wrapped(second, y_, m_.right, bottom, m_.labelFont, kAlignCentre,
                BreakText(second, m_.right, m_.labelFont, items[j].level), c_.infoText);
        // Only the level cell is clickable, by item index.
        Hit(code, second, y_, m_.right, bottom, static_cast<int>(j));
        y_ = bottom;
    }
    Box(m_.left, top0, first, y_, c_.infoBack);
    Wrapped(m_.left, top0, first, y_, m_.labelFont, kAlignCentre,
            BreakText(m_.left, first, m_.labelFont, block.Caption()), c_.infoText);
}

void CardLayoutBuilder::ListRows(int code)
{
    const std::vector<NameIdPair> items = card_.EntryList(code);
    // With no items, one empty clickable row at index 0 stands in the list's place.
    if (items.empty()) {
        const int bottom = y_ + m_.DataLineHeight() - 1;
        Box(m_.left, y_, m_.right, bottom, c_.dataBack);
        Hit(code, m_.left, y_, m_.right, bottom);
        y_ = bottom;
    }
    for (std::size_t j = 0; j < items.size(); ++j) {
        const Broken name = BreakText(m_.left, m_.right, m_.dataFont, items[j].name);
        const int bottom = y_ + name.count * m_.dataFont + m_.pad - 1;
        Box(m_.left, y_, m_.right, bottom, c_.dataBack);
        Wrapped(m_.left, y_, m_.right, bottom, m_.dataFont, kAlignJustify, name, c_.dataText);
        Hit(code, m_.left, y_, m_.right, bottom, static_cast<int>(j));
        y_ = bottom;
        // Every item but the last closes the current unit and opens a new one with the same code,
        // rule and repeat, so a page can break between items; the caller's EndUnit closes the
        // final unit. The values of row are copied into BeginUnit's parameters before its
        // push_back can move the units, and row is not read after that.
        if (j + 1 < items.size()) {
            EndUnit();
            const CardLayoutUnit &row = layout_.units.back();
            BeginUnit(row.code, row.rule, row.repeat);
        }
    }
}

void CardLayoutBuilder::TaskTable(int code, const CardBlock &block, int headerUnit)
{
    // Column boundaries for number, task, action and role. TaskRow computes the same ones, so the
    // heads and the rows line up.
    const int nr = m_.Boundary({5});
    const int task = m_.Boundary({5, 35});
    const int action = m_.Boundary({5, 35, 35});

    const int head = BeginUnit(code, block.breakRule, {headerUnit});
    const Broken roleHead = BreakText(action, m_.right, m_.labelFont, block.Head(3));
    // The head row is as tall as the wrapped role head; the other three heads are one line each.
    const int headBottom = y_ + roleHead.count * m_.labelFont + m_.pad - 1;
    Box(m_.left, y_, nr, headBottom, c_.infoBack);
    OneLine(m_.left, y_, nr, headBottom, m_.labelFont, kAlignCentre, block.Head(0), c_.infoText);
    Box(nr, y_, task, headBottom, c_.infoBack);
    OneLine(nr, y_, task, headBottom, m_.labelFont, kAlignCentre, block.Head(1), c_.infoText);
    Box(task, y_, action, headBottom, c_.infoBack);
    OneLine(task, y_, action, headBottom, m_.labelFont, kAlignCentre, block.Head(2), c_.infoText);
    Box(action, y_, m_.right, headBottom, c_.infoBack);
    Wrapped(action, y_, m_.right, headBottom, m_.labelFont, kAlignCentre, roleHead, c_.infoText);
    y_ = headBottom;
    EndUnit();

    if (card_.TaskCount() == 0) {
        // With no tasks, a single row numbered 1 is shown, with its task cell clickable at index 0
        // and a height from EmptyTaskRowHeight.
        BeginUnit(code, block.breakRule, {headerUnit, head});
        const int bottom = y_ + m_.EmptyTaskRowHeight() - 1;
        Box(m_.left, y_, nr, bottom, c_.dataBack);
        OneLine(m_.left, y_, nr, bottom, m_.dataFont, kAlignRight, QStringLiteral("1"), c_.dataText);
        Box(nr, y_, task, bottom, c_.dataBack);
        Hit(19001, nr, y_, task, bottom);
        Box(task, y_, action, bottom, c_.dataBack);
        Box(action, y_, m_.right, bottom, c_.dataBack);
        y_ = bottom;
        EndUnit();
    }
    for (int i = 0; i < card_.TaskCount(); ++i) {
        // Each task is its own unit listing both the section header and the column-head unit to
        // repeat, so a page can break between tasks.
        BeginUnit(code, block.breakRule, {headerUnit, head});
        TaskRow(i, card_.Task(i));
        EndUnit();
    }
}

// An action's sub-row is as tall as the larger of its action and its role, so a long role never runs over the
// next action; the task's row is as tall as its actions' sub-rows together, or its task text when that is taller.
void CardLayoutBuilder::TaskRow(int index, const TaskLine &line)
{
    const int nr = m_.Boundary({5});
    const int task = m_.Boundary({5, 35});
    const int action = m_.Boundary({5, 35, 35});

    const Broken taskName = BreakText(nr, task, m_.dataFont, line.task.name);
    struct ActionText
    {
        Broken action;
        Broken role;
        int height;
    };
    std::vector<ActionText> actions;
    actions.reserve(line.actions.size());
    int actionsH = 0;
    for (const TaskAction &item : line.actions) {
        ActionText text{BreakText(task, action, m_.dataFont, item.action.name),
                        BreakText(action, m_.right, m_.dataFont, item.role.name), 0};
        // An action's sub-row takes the taller of its action and its role, each in data-font lines
        // plus one pad.
        text.height = std::max(text.action.count, text.role.count) * m_.dataFont + m_.pad;
        actionsH += text.height;
        actions.push_back(std::move(text));
    }
    // A task without actions gets one data line for that part, and its action column is still
    // clickable.
    if (actions.empty())
        actionsH = m_.DataLineHeight();
    // Example: a three-line task name at a data font of 14 and pad 6 needs 48; two one-line
    // actions sum to 40, so h = 48.
    const int h = MaxOfThree(taskName.count * m_.dataFont + m_.pad, actionsH, 0);
    const int bottom = y_ + h - 1;

    Box(m_.left, y_, nr, bottom, c_.dataBack);
    OneLine(m_.left, y_, nr, bottom, m_.dataFont, kAlignRight, QString::number(index + 1), c_.dataText);
    Box(nr, y_, task, bottom, c_.dataBack);
    Wrapped(nr, y_, task, bottom, m_.dataFont, kAlignCentre, taskName, c_.dataText);
    Hit(19001, nr, y_, task, bottom, index);

    if (actions.empty()) {
        Box(task, y_, action, bottom, c_.dataBack);
        Hit(19002, task, y_, action, bottom, index);
        Box(action, y_, m_.right, bottom, c_.dataBack);
    }
    int offset = 0;
    for (std::size_t j = 0; j < actions.size(); ++j) {
        // The last sub-row takes whatever is left of h, so the sub-rows end exactly on the task
        // row's bottom; offset grows by s - 1 because neighbouring sub-rows share a frame line.
        // Example: with h = 48 and two actions of 20, the first spans y_ to y_ + 19 and sets
        // offset to 19, then the last gets s = 29 and ends on y_ + 47.
        const int s = j + 1 == actions.size() ? h - offset : actions[j].height;
        const int top = y_ + offset;
        const int subBottom = top + s - 1;
        Box(task, top, action, subBottom, c_.dataBack);
        Wrapped(task, top, action, subBottom, m_.dataFont, kAlignCentre, actions[j].action, c_.dataText);
        Box(action, top, m_.right, subBottom, c_.dataBack);
        Wrapped(action, top, m_.right, subBottom, m_.dataFont, kAlignCentre, actions[j].role, c_.dataText);
        Hit(19002, task, top, action, subBottom, index, static_cast<int>(j));
        // The role cell is clickable only when its action has a name.
        if (!line.actions[j].action.name.isEmpty())
            Hit(19003, action, top, m_.right, subBottom, index, static_cast<int>(j));
        offset += s - 1;
    }
    y_ = bottom;
}

void CardLayoutBuilder::SignatureFooter(const CardBlock &block)
{
    // The footer stacks three parts: a header-coloured bar, the signature row, then a closing bar.
    const int barH = m_.sectionFont + m_.pad;
    Box(m_.left, y_, m_.right, y_ + barH - 1, c_.headerBack);
    y_ += barH - 1;

    const int bottom = y_ + m_.signatureRowHeight - 1;
    const int c1 = m_.Boundary({5});
    const int c2 = m_.Boundary({5, 35});
    const int c3 = m_.Boundary({5, 35, 5});
    const int c4 = m_.Boundary({5, 35, 5, 50});
    const QString superior = block.Head(0);
    const QString employee = block.Head(1);
    const QString statement = block.Head(2);
    Box(m_.left, y_, m_.right, bottom, c_.dataBack);
    Box(m_.left, y_, c1, bottom, c_.infoBack);
    Box(c1, y_, c2, bottom, c_.dataBack);
    // On paper the captions are wrapped and drawn in the data text colour; on screen each caption
    // is one line in the info colour.
    if (m_.paper) {
        cells_.DrawWrappedLines(c1, y_, c2, bottom, m_.captionFont, true, kAlignCentre, kAlignBottom,
                                BreakText(c1, c2, m_.captionFont, superior).lines, c_.dataText);
    } else {
        cells_.DrawCellLine(c1, y_, c2, bottom, m_.captionFont, true, kAlignCentre, kAlignBottom, superior,
                            c_.infoText);
    }
    Box(c2, y_, c3, bottom, c_.infoBack);
    Box(c3, y_, c4, bottom, c_.dataBack);
    if (m_.paper) {
        // The employee and statement captions are joined with CR LF into one text that is broken
        // and bottom-aligned in the employee cell.
        const QString both = employee + QStringLiteral("\r\n") + statement;
        cells_.DrawWrappedLines(c3, y_, c4, bottom, m_.captionFont, true, kAlignCentre, kAlignBottom,
                                BreakText(c3, c4, m_.captionFont, both).lines, c_.dataText);
    } else {
        cells_.DrawCellLine(c3, y_, c4, bottom, m_.captionFont, true, kAlignCentre, kAlignBottom, employee,
                            c_.infoText);
        // Above the signature caption.
        cells_.DrawCellLine(c3, y_, c4, bottom - (m_.captionFont + 1), m_.captionFont, true, kAlignCentre, kAlignBottom,
                            statement, c_.infoText);
    }
    Box(c4, y_, m_.right, bottom, c_.infoBack);
    y_ = bottom;

    Box(m_.left, y_, m_.right, y_ + m_.closingBarHeight - 1, c_.headerBack);
    y_ += m_.closingBarHeight - 1;
}

CardLayout CardLayoutBuilder::Build()
{
    // Layout starts at the top margin, and each shown block follows the previous one in table
    // order.
    y_ = m_.top;
    for (const FieldCodeRow &row : FieldCodeTable()) {
        if (card_.ShowsBlock(row.code))
            LayOutBlock(row);
    }
    layout_.end = y_;
    // end is the last bottom line; height adds one for that line plus the bottom margin. Example:
    // an end of 999 and a bottom margin of 20 give a height of 1020.
    layout_.height = y_ + 1 + m_.bottom;
    return std::move(layout_);
}

} // namespace

CardColours CardColours::FromSettings()
{
    // The values are given in aggregate order, so they must follow the order in which CardColours
    // declares its members.
    return CardColours{AppSettings.CardFrameColor,    AppSettings.CardHeaderBackColor, AppSettings.CardHeaderFontColor,
                       AppSettings.CardInfoBackColor, AppSettings.CardInfoFontColor,   AppSettings.CardDataBackColor,
                       AppSettings.CardDataFontColor};
}

CardLayout LayOutCard(const Card &card, const CardMetrics &metrics, const CardColours &colours,
                      const Platform::TextMeasurer &measurer)
{
    // The builder is a temporary that serves a single Build.
    return CardLayoutBuilder(card, metrics, colours, measurer).Build();
}

// top and bottom are inclusive layout rows, and dx and dy shift every replayed operation. A unit
// is replayed whole whenever its paint extent meets the range, so anything outside the range is
// left to the canvas clip; CardImage sets one before calling.
void PaintCardRows(const CardLayout &layout, Platform::Canvas &canvas, int top, int bottom, int dx, int dy)
{
    for (const CardLayoutUnit &unit : layout.units) {
        if (unit.paintBottom < top || unit.paintTop > bottom)
            continue;
        layout.drawing.Replay(unit.firstOperation, unit.operationCount, canvas, dx, dy);
    }
}
