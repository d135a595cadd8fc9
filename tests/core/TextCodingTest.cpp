/*
 * Checks the coding that turns any UTF-16 text into a string of '@', '#', digits and capital
 * letters, and back again. The first test fixes the two 16-symbol alphabets and the indexes
 * SymbolIndex gives them. The round-trip test fixes encoded lengths for chosen code units and
 * checks that the output never needs XML escaping. The damage test shows that any malformed or
 * altered input decodes to the empty text and never to partial text.
 */
#include "core/TextCoding.h"

#include "core/XmlStore.h"
#include "tests/support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

namespace
{

TEST(TextCodingTest, AlphabetsAreThirtyTwoDistinctDigitsAndCapitals)
{
    QSet<QChar> symbols;
    // SymbolIndex maps the first alphabet onto 0–15 and the second onto 16–31, and the set check
    // after the loop requires all 32 symbols to differ.
    for (int i = 0; i < 16; ++i) {
        for (const QChar c : {QChar(FirstAlphabet[i]), QChar(SecondAlphabet[i])}) {
            EXPECT_TRUE((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')));
            symbols.insert(c);
        }
        EXPECT_EQ(SymbolIndex(QChar(FirstAlphabet[i])), i);
        EXPECT_EQ(SymbolIndex(QChar(SecondAlphabet[i])), 16 + i);
    }
    EXPECT_EQ(symbols.size(), 32);
    // A character in neither alphabet also gives index 0, the same index as the first symbol of
    // the first alphabet.
    EXPECT_EQ(SymbolIndex(QLatin1Char('#')), 0);
    EXPECT_EQ(SymbolIndex(QLatin1Char('a')), 0);
}

TEST(TextCodingTest, RoundTripsEveryKindOfText)
{
    const struct
    {
        const char *name;
        QString text;
        // -1 turns off the length check for the long mixed texts; the sums in the other cases read
        // as 5 symbols plus one group per code unit: 2 symbols for 255, 4 for 256 and 4095, 5 for
        // 4096 and above, so "A" is 5 + 2 = 7.
        qsizetype encodedLength;
    } cases[] = {
        {"one ASCII character", QStringLiteral("A"), 7},
        {"Polish letter takes a # group", QStringLiteral("ą"), 9},
        {"euro sign takes an @ group", QStringLiteral("€"), 10},
        {"code unit 0", QString(QChar(0)), 7},
        {"TAB", QStringLiteral("\t"), 7},
        {"code unit 255 and 256", QString(QChar(255)) + QChar(256), 5 + 2 + 4},
        {"code unit 4095 and 4096", QString(QChar(4095)) + QChar(4096), 5 + 4 + 5},
        {"code unit 65535", QString(QChar(0xFFFF)), 10},
        {"outside the basic plane: two units", QStringLiteral("😀"), 5 + 5 + 5},
        {"sum over 65535", QString(30, QChar(0x20AC)), 5 + 30 * 5},
        {"mixed record", QStringLiteral("0\tJan\tKowalski\tjkow\tHasło!\t\t\t\tUwagi <&>\"'\t\t1300\t"), -1},
        {"entry name", QStringLiteral("Uprawnienia dozorowe D - I, II grupa"), -1},
    };
    for (const auto &c : cases) {
        const QString encoded = EncodeText(c.text);
        if (c.encodedLength >= 0) {
            EXPECT_EQ(encoded.size(), c.encodedLength) << c.name;
        }
        EXPECT_EQ(DecodeText(encoded), c.text) << c.name;
        // Since XmlEscape leaves the encoding unchanged, it can be put into an XML leaf as it is.
        EXPECT_EQ(XmlEscape(encoded), encoded) << c.name;
        for (QChar ch : encoded) {
            const bool allowed = ch == QLatin1Char('@') || ch == QLatin1Char('#') ||
                                 (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
                                 (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'));
            ASSERT_TRUE(allowed) << c.name;
        }
    }
    EXPECT_EQ(EncodeText(QString()), QString());
    EXPECT_EQ(DecodeText(QString()), QString());
}

TEST(TextCodingTest, DamagedInputDecodesToTheEmptyText)
{
    const QString valid = EncodeText(QStringLiteral("Kierownik działu"));
    ASSERT_FALSE(DecodeText(valid).isEmpty());

    QString changedSymbol = valid;
    // The case name calls position 7 a body symbol; the ternary picks whichever first-alphabet
    // symbol differs from the current one, so the string always really changes.
    const qsizetype at = 7;
    changedSymbol[at] =
        changedSymbol[at] == QChar(FirstAlphabet[0]) ? QChar(FirstAlphabet[1]) : QChar(FirstAlphabet[0]);

    const struct
    {
        const char *name;
        QString input;
    } cases[] = {
        {"last character cut off", valid.chopped(1)},
        {"last group cut in half", EncodeText(QStringLiteral("x€")).chopped(2)},
        {"one body symbol replaced", changedSymbol},
        {"checksum symbol replaced", QString(valid).replace(1, 1, valid[1] == QLatin1Char('Q') ? u'7' : u'Q')},
        {"no leading @", QLatin1Char('#') + valid.mid(1)},
        {"six characters", QStringLiteral("@Q7M2X")},
        {"seven characters outside both alphabets", QStringLiteral("@abcdef")},
        {"lower-cased encoding", valid.toLower()},
        {"huge text of junk", QStringLiteral("@") + QString(2'000'000, QLatin1Char('#'))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeText(c.input), QString()) << c.name;
}

TEST(TextCodingTest, HugeTextRoundTrips)
{
    QString text;
    // qint64 keeps i * 7919, which reaches about 2.4 billion, from overflowing int; the result is
    // reduced into 1..0xD7FF, below the surrogate range, so each unit is a whole character (for
    // example i = 1 gives 7920).
    for (qint64 i = 0; i < 300'000; ++i)
        text += QChar(static_cast<char16_t>((i * 7919) % 0xD7FF + 1));
    EXPECT_EQ(DecodeText(EncodeText(text)), text);
}

} // namespace
