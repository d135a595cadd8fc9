/*
 * Checks StoredText, a value built either from stored encoded text (FromStored) or from plain text
 * (FromText), and what it does with stored input it cannot decode. Each case reads Text,
 * Undecodable, Stored and StoredAs, then calls SetText, which clears the undecodable state and
 * replaces whatever was stored with a fresh encoding of the new text.
 */
#include "core/StoredText.h"

#include "core/Helpers.h"
#include "core/TextCoding.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// A valid encoding with its last symbol cut off: the checksum no longer matches.
QString Damaged(const QString &text)
{
    return EncodeText(text).chopped(1);
}

TEST(StoredTextTest, KeepsWhatItCouldNotDecodeUntilATextIsSet)
{
    const struct
    {
        const char *name;
        QString stored;
        QString text;
        bool undecodable;
    } cases[] = {
        {"valid", EncodeText(QStringLiteral("Kierownik")), QStringLiteral("Kierownik"), false},
        {"empty", QString(), QString(), false},
        {"damaged", Damaged(QStringLiteral("Kierownik")), QString(), true},
        {"not encoded at all", QStringLiteral("plain text"), QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Before SetText, Stored and StoredAs give back the input unchanged in every case, even
        // undecodable input, so a value read from storage is written back exactly as found.
        StoredText value = StoredText::FromStored(c.stored);
        EXPECT_EQ(value.Text(), c.text);
        EXPECT_EQ(value.Undecodable(), c.undecodable);
        EXPECT_EQ(value.Stored(), c.stored);
        EXPECT_EQ(value.StoredAs(&TrimText), c.stored);

        value.SetText(QStringLiteral("Nowy"));
        EXPECT_FALSE(value.Undecodable());
        EXPECT_EQ(value.Stored(), EncodeText(QStringLiteral("Nowy")));
    }
}

TEST(StoredTextTest, SettingTheEmptyTextReplacesAnUndecodableValue)
{
    StoredText value = StoredText::FromStored(Damaged(QStringLiteral("x")));
    // The empty text counts as a real text here: it clears the undecodable state, so Stored gives
    // the empty string and not the damaged input.
    value.SetText(QString());
    EXPECT_EQ(value.Stored(), QString());
}

TEST(StoredTextTest, StoredAsPreparesADecodedTextButNeverAnUndecodableOne)
{
    EXPECT_EQ(StoredText::FromText(QStringLiteral("  Nazwa ")).StoredAs(&TrimText),
              EncodeText(QStringLiteral("Nazwa")));
    const QString damaged = Damaged(QStringLiteral(" Nazwa "));
    // StoredAs applies the preparing function, here TrimText, only to decoded text; damaged input
    // is returned untouched, so the function never alters symbols that could not be read.
    EXPECT_EQ(StoredText::FromStored(damaged).StoredAs(&TrimText), damaged);
}

} // namespace
