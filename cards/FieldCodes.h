#pragma once

// The 38 blocks of the card, each with its field code, its caption as the template editor lists it, whether every
// template holds it, and the group row a ticked member keeps ticked. The template editor, the drawing and the
// printing all read this one table. A card's FieldList names the blocks it shows: each code enclosed in TABs.

#include <QString>
#include <QStringList>

#include <array>

struct FieldCodeRow
{
    int code;
    const char16_t *caption;
    bool fixed; // in every template; the template editor never lets the user untick it
    int group;  // the group row's code, 0 for none

    QString Caption() const { return QString::fromUtf16(caption); }
};

inline constexpr int kFieldCodeCount = 38;

// In the order the template editor lists them and a template file stores them.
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
