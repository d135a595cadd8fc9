/*
 * Looks up card clicks in the list of clickable-cell rectangles and writes that list out as text,
 * seven numbers per record.
 */
#include "cards/FieldMap.h"

FieldHit HitTestField(const std::vector<FieldMapRecord> &map, int x, int y)
{
    for (const FieldMapRecord &record : map) {
        // A linear scan in map order, with the edges inclusive.
        if (record.left <= x && x <= record.right && record.top <= y && y <= record.bottom)
            return FieldHit{record.code, record.index, record.subIndex};
    }
    return FieldHit{};
}

QString FieldMapText(const std::vector<FieldMapRecord> &map)
{
    QString text;
    for (const FieldMapRecord &record : map) {
        for (const int number :
             {record.code, record.left, record.top, record.right, record.bottom, record.index, record.subIndex})
            text += QString::number(number) + QLatin1Char(';');
        text += QLatin1Char('\t');
    }
    return text;
}
