#pragma once

// The reversible encoding of every text a user enters: "@", a four-symbol checksum, then one group of symbols per
// UTF-16 code unit. The result holds only "@", "#", digits and capital letters, so it is safe in the XML store,
// and a damaged value decodes to the empty text. The launcher uses the same alphabets.

#include <QString>

// Sixteen symbols each, 32 distinct digits and capital letters between them.
inline constexpr char16_t FirstAlphabet[] = u"Q7M2XK9B4TZ5HW0R";
inline constexpr char16_t SecondAlphabet[] = u"C8NF3YJ6LAVE1UGP";

// The empty text stays empty.
QString EncodeText(const QString &text);

// The source text, or the empty text when the input is not a valid encoding.
QString DecodeText(const QString &encoded);

// 0 to 15 for a symbol of FirstAlphabet, 16 plus its index for one of SecondAlphabet, 0 for anything else.
int SymbolIndex(QChar c);
