/*
 * Checks VersionCaption against captions built from a version and build date: the minor number is
 * padded to two digits, the build to three, day and month to two and the year to four, while wider
 * numbers such as 123, 4567 or 12345 are printed whole, never cut.
 */
#include "core/ProgramVersion.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

TEST(ProgramVersionTest, CaptionPadsEachNumberToItsWidthAndNeverCutsOne)
{
    const struct
    {
        ProgramVersion version;
        BuildDate date;
        const char *caption;
    } cases[] = {
        {BuiltInVersion, BuiltInBuildDate, "1.00 (034) z dnia 23-02-2016"},
        {{2, 5, 7}, {1, 9, 987}, "2.05 (007) z dnia 01-09-0987"},
        {{10, 123, 4567}, {31, 12, 12345}, "10.123 (4567) z dnia 31-12-12345"},
        {{0, 0, 0}, {0, 0, 0}, "0.00 (000) z dnia 00-00-0000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionCaption(c.version, c.date), QString::fromUtf8(c.caption));
}

} // namespace
