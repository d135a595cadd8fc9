/*
 * Builds the text lines of a new record file: RecordLeafLine formats one escaped leaf, and
 * NewRecordLines wraps the given leaves in the declaration, "body" and the record element.
 */
#include "dictionaries/NewRecordLines.h"

QString RecordLeafLine(int level, const QString &name, const QString &value)
{
    // The element name is written as given and only the value is escaped; level 2 gives four
    // spaces.
    return QString(level * 2, QLatin1Char(' ')) + QLatin1Char('<') + name + QLatin1Char('>') + XmlEscape(value) +
           QStringLiteral("</") + name + QLatin1Char('>');
}

XmlLines NewRecordLines(const QString &element, const std::vector<RecordLeaf> &leaves)
{
    XmlLines lines{QString::fromUtf16(kXmlDeclaration), QStringLiteral("<body>"),
                   QStringLiteral("  <") + element + QLatin1Char('>')};
    for (const RecordLeaf &leaf : leaves)
        lines << RecordLeafLine(2, leaf.name, leaf.value);
    lines << QStringLiteral("  </") + element + QLatin1Char('>') << QStringLiteral("</body>");
    return lines;
}
