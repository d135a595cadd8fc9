/*
 * Formats a version and a build date into the about-dialog caption, zero-filling each number to a
 * minimum width.
 */
#include "core/ProgramVersion.h"

namespace
{

QString Padded(int number, int width)
{
    // The width is a minimum: 7 at width 2 gives "07", and 123 stays "123".
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

QString VersionCaption(const ProgramVersion &version, const BuildDate &date)
{
    return QString::number(version.major) + QLatin1Char('.') + Padded(version.minor, 2) + QStringLiteral(" (") +
           Padded(version.build, 3) + QStringLiteral(") z dnia ") + Padded(date.day, 2) + QLatin1Char('-') +
           Padded(date.month, 2) + QLatin1Char('-') + Padded(date.year, 4);
}
