/*
 * Checks the two-way mapping between signed 32-bit colour numbers and QColor. Non-negative numbers
 * hold red in the low byte, green in the next and blue in the third, and must round-trip through
 * NumberFromColor; negative numbers pick colours from the application palette.
 */
#include "platform/ui/ColorNumbers.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace
{

TEST(ColorNumbersTest, OrdinaryNumbersAreBlueGreenRedFromTheTopByteDown)
{
    const struct
    {
        qint32 number;
        QRgb rgb;
    } cases[] = {
        {15780518, qRgb(0xA6, 0xCA, 0xF0)}, // light sky blue
        {16711680, qRgb(0x00, 0x00, 0xFF)}, // blue
        {14155775, qRgb(0xFF, 0xFF, 0xD7)}, // light yellow
        {12632256, qRgb(0xC0, 0xC0, 0xC0)},
        {16777215, qRgb(0xFF, 0xFF, 0xFF)},
        {0, qRgb(0, 0, 0)},
        {255, qRgb(0xFF, 0, 0)},
        {0x00123456, qRgb(0x56, 0x34, 0x12)},
    };
    // For 0x00123456 the low byte 0x56 is red, 0x34 green and 0x12 blue, giving qRgb(0x56, 0x34,
    // 0x12), always fully opaque.
    for (const auto &c : cases) {
        const QColor colour = Platform::ColorFromNumber(c.number);
        EXPECT_EQ(colour.rgb(), c.rgb) << c.number;
        EXPECT_EQ(colour.alpha(), 255) << c.number;
        EXPECT_EQ(Platform::NumberFromColor(colour), c.number);
    }
}

TEST(ColorNumbersTest, NegativeNumbersNameSystemColours)
{
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(Platform::ColorFromNumber(-16777201), palette.color(QPalette::Active, QPalette::Button)); // FF00000F
    EXPECT_EQ(Platform::ColorFromNumber(-16777211), palette.color(QPalette::Active, QPalette::Base));   // FF000005
    EXPECT_EQ(Platform::ColorFromNumber(-16777198), palette.color(QPalette::Active, QPalette::ButtonText));
    // Indexes beyond the known ones give black rather than garbage.
    EXPECT_EQ(Platform::ColorFromNumber(-16777216 + 200), QColor(Qt::black));
    // -1 is 0xFFFFFFFF, whose low byte 255 is also beyond the known indexes.
    EXPECT_EQ(Platform::ColorFromNumber(-1), QColor(Qt::black));
}

} // namespace
