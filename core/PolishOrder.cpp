/*
 * Builds the Polish, case-insensitive collator that SortByPolishName sorts with.
 */
#include "core/PolishOrder.h"

#include <QLocale>

QCollator PolishCollator()
{
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}
