/*
 * Tests ReadVersionText and UpdateStateFor. ReadVersionText parses text of three decimal integers,
 * each ended by a semicolon, into a ProgramVersion and returns whether it could. UpdateStateFor
 * classifies a version text as NoUpdate, FreeUpdate or PaidUpdate against this release. The cases
 * show that a leading sign is accepted and anything after the third semicolon is ignored. Spaces,
 * hex, other characters, empty or missing fields and values beyond int range make the text
 * unreadable, and every unreadable case yields NoUpdate.
 */
#include "launcher/VersionText.h"

#include "tests/launcher/LauncherTestSupport.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

TEST(VersionTextTest, ReadsThreeFieldsEachEndedBySemicolon)
{
    struct Case
    {
        const char *text;
        bool read;
        int major = 0, minor = 0, build = 0;
    };
    const Case cases[] = {
        {"1;0;34;", true, 1, 0, 34},
        {"1;0;35;anything after;", true, 1, 0, 35},
        {"2;10;7;\r\n", true, 2, 10, 7},
        {"-1;+2;0;", true, -1, 2, 0},
        {"2147483647;0;0;", true, 2147483647, 0, 0},
        {"1;0;35", false},
        {"abc", false},
        {"", false},
        {";;;", false},
        {"1;;35;", false},
        {"1;0", false},
        {"99999999999;0;0;", false},
        {" 1;0;35;", false},
        {"1 ;0;35;", false},
        {"0x1;0;35;", false},
        {"1;0;3a5;", false},
    };
    for (const Case &c : cases) {
        // Filled with 7s so that a successful read which wrote nothing would still fail the field
        // checks.
        ProgramVersion version{7, 7, 7};
        EXPECT_EQ(ReadVersionText(QString::fromUtf8(c.text), version), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(version.major, c.major) << c.text;
            EXPECT_EQ(version.minor, c.minor) << c.text;
            EXPECT_EQ(version.build, c.build) << c.text;
        }
    }
}

TEST(VersionTextTest, UpdateStateFollowsTheDecisionTable)
{
    // The cases place this release at major 1 with minor * 1000 + build equal to 34. A text with
    // the same major is free when its own combined value is larger: 1;-1;1035 gives -1000 + 1035 =
    // 35 and is free, while 1;-1;1034 gives 34 and is not. 1;2147483;647 reaches exactly
    // 2147483647, the largest int, and still counts.
    const std::pair<const char *, UpdateState> cases[] = {
        // Not newer than this release.
        {"1;0;34;", NoUpdate},
        {"1;0;33;", NoUpdate},
        {"1;0;0;", NoUpdate},
        {"1;-1;1034;", NoUpdate},
        {"1;-1;1035;", FreeUpdate},
        // Newer, same major: free.
        {"1;0;35;", FreeUpdate},
        {"1;1;0;", FreeUpdate},
        {"1;2147483;647;", FreeUpdate},
        // minor * 1000 + build wraps past 2^31 to a negative number and counts as older.
        {"1;2147484;0;", NoUpdate},
        // Another major: paid, newer or not.
        {"2;0;0;", PaidUpdate},
        {"0;0;0;", PaidUpdate},
        {"-1;0;0;", PaidUpdate},
        // Unreadable.
        {"1;0;35", NoUpdate},
        {"abc", NoUpdate},
        {"", NoUpdate},
        {"99999999999;0;0;", NoUpdate},
        {"2;0;0", NoUpdate},
    };
    for (const auto &[text, state] : cases)
        EXPECT_EQ(UpdateStateFor(QString::fromUtf8(text)), state) << text;
}

TEST(VersionTextTest, HugeAndBinaryBodiesAreUnreadable)
{
    // Ten MiB of digits cannot fit an int, with or without the fields that would otherwise
    // complete the text.
    const QByteArray digits(10LL * 1024 * 1024, '9');
    EXPECT_EQ(UpdateStateFor(QString::fromUtf8(digits)), NoUpdate);
    EXPECT_EQ(UpdateStateFor(QString::fromUtf8(digits + ";0;0;")), NoUpdate);
    EXPECT_EQ(UpdateStateFor(QString::fromUtf8(PatternBytes(4096, 1))), NoUpdate);
    // NUL bytes stand where the digits should be.
    EXPECT_EQ(UpdateStateFor(QString::fromUtf8(QByteArray("\0;\0;\0;", 6))), NoUpdate);
    // Bytes that are not valid UTF-8 before the first field keep it from being a number.
    EXPECT_EQ(UpdateStateFor(QString::fromUtf8(QByteArray("\xff\xfe;1;0;35;"))), NoUpdate);
}

} // namespace
