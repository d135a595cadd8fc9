#pragma once

// The 38 blocks of the card, each described once: its field code, its caption as the template editor lists it,
// whether every template holds it, the group row a ticked member keeps ticked, and how the card shows it. The
// template editor, the drawing and the printing all read this one table. A card's FieldList names the blocks it
// shows: each code enclosed in TABs.

#include <QString>
#include <QStringList>

#include <array>

// The shape of a block's rows on the card (CardLayout.h lays each out).
enum class BlockRows
{
    Title,       // the card's title
    CompanyLine, // the field's text across the card, without a caption and not clickable
    Date,        // the caption beside the card's date, each on one line
    Header,      // a section header alone; its group's members follow as blocks of their own
    HeaderText,  // a section header over the field's text
    HeaderList,  // a section header over one row for each entry of the field
    HeaderTasks, // a section header over the task table
    Label,       // a 30 % caption beside the field's text
    ShortLabel,  // a one-line 50 % caption beside the field's text
    SplitLabel,  // a 30 % caption beside two columns, each a head over the value of one field
    LabelList,   // a 30 % caption beside one row for each entry of the field
    CareerPaths, // a 30 % caption beside the paths and posts under their column heads
    Competences, // a 30 % caption beside the names and levels under their column heads
    Footer,      // the signature rows
};

// How a page break treats every row of a block (CardPages.h).
enum class BlockBreak
{
    None,  // the card's head: printed where it falls
    Row,   // fits when its bottom is not below the page limit
    Block, // a block of rows: fits when its bottom less one is not below the page limit
};

// Where a block draws a text unlike the other blocks of its kind.
enum class BlockText
{
    Usual,
    CentredValue, // a Label row whose value is centred, not justified
    WrappedLabel, // a SplitLabel row whose caption is wrapped, not cut to one line
};

// How the card shows a block. Captions are the card's own, which differ from the template editor's.
struct CardBlock
{
    BlockRows rows;
    BlockBreak breakRule;
    const char16_t *caption = nullptr; // the title, section header or label
    int field = 0;                     // the card field it draws (Card.h); a click on it gives this code
    int secondField = 0;               // the third column of a SplitLabel row
    // Left to right: a SplitLabel row's sub-captions, the column heads of a table, the footer's captions.
    std::array<const char16_t *, 4> heads{};
    BlockText text = BlockText::Usual;

    QString Caption() const { return QString::fromUtf16(caption); }
    QString Head(int column) const { return QString::fromUtf16(heads[column]); }
};

struct FieldCodeRow
{
    int code;
    const char16_t *caption;
    bool fixed; // in every template; the template editor never lets the user untick it
    int group;  // the group row's code, 0 for none; a member is shown only together with it
    CardBlock block;

    QString Caption() const { return QString::fromUtf16(caption); }
};

inline constexpr int kFieldCodeCount = 38;

// In the order the template editor lists them, a template file stores them and the card shows them.
const std::array<FieldCodeRow, kFieldCodeCount> &FieldCodeTable();

// The table row of code, or nullptr for a code that is not in the table.
const FieldCodeRow *FindFieldCode(int code);

// TAB, then each code followed by TAB: the FieldList of a stored template. A TAB, CR or LF inside a code (a damaged
// file) becomes a space, so it cannot add a code of its own.
QString FieldListOf(const QStringList &codes);

// Whether TAB + code + TAB occurs in the list; holds for the single TABs of a stored template and for codes each
// enclosed in their own TABs alike.
bool FieldListHas(const QString &fieldList, int code);
bool FieldListHas(const QString &fieldList, const QString &code);
