#include "core/TextCoding.h"

#include <array>

namespace
{

QChar First(unsigned value)
{
    return QChar(FirstAlphabet[value & 0xF]);
}

QChar Second(unsigned value)
{
    return QChar(SecondAlphabet[value & 0xF]);
}

} // namespace

QString EncodeText(const QString &text)
{
    if (text.isEmpty())
        return QString();

    // Written in place into a text of its final size: "@" and the checksum's four symbols, then a group per unit.
    qsizetype size = 5;
    for (const QChar c : text)
        size += c.unicode() < 256 ? 2 : c.unicode() < 4096 ? 4 : 5;
    QString result(size, Qt::Uninitialized);
    QChar *const head = result.data();
    QChar *out = head + 5;
    quint16 sum = 0;
    for (const QChar c : text) {
        const unsigned u = c.unicode();
        sum = static_cast<quint16>(sum + u);
        if (u < 256) {
            *out++ = First(u >> 4);
            *out++ = Second(u);
        } else if (u < 4096) {
            *out++ = QLatin1Char('#');
            *out++ = First(u >> 8);
            *out++ = Second(u >> 4);
            *out++ = First(u);
        } else {
            *out++ = QLatin1Char('@');
            *out++ = First(u >> 12);
            *out++ = Second(u >> 8);
            *out++ = First(u >> 4);
            *out++ = Second(u);
        }
    }
    head[0] = QLatin1Char('@');
    head[1] = First(sum >> 12);
    head[2] = Second(sum >> 8);
    head[3] = First(sum >> 4);
    head[4] = Second(sum);
    return result;
}

QString DecodeText(const QString &encoded)
{
    if (encoded.size() <= 6 || encoded[0] != QLatin1Char('@'))
        return QString();

    const auto index = [&](qsizetype at) { return SymbolIndex(encoded[at]); };
    const quint16 expected =
        static_cast<quint16>(index(1) * 4096 + (index(2) - 16) * 256 + index(3) * 16 + (index(4) - 16));
    // Every group is at least two symbols long, so the text never outgrows this.
    QString text(encoded.size() / 2, Qt::Uninitialized);
    QChar *out = text.data();
    qsizetype length = 0;
    quint16 sum = 0;
    qsizetype at = 5;
    while (at < encoded.size()) {
        const QChar marker = encoded[at];
        const qsizetype groupLength = marker == QLatin1Char('@') ? 5 : marker == QLatin1Char('#') ? 4 : 2;
        if (at + groupLength > encoded.size())
            return QString();
        int unit = 0;
        if (groupLength == 5)
            unit = index(at + 1) * 4096 + index(at + 2) * 256 + index(at + 3) * 16 + index(at + 4) - 4112;
        else if (groupLength == 4)
            unit = index(at + 1) * 256 + index(at + 2) * 16 + index(at + 3) - 256;
        else
            unit = index(at) * 16 + index(at + 1) - 16;
        // Damaged symbols can push a unit out of range; it wraps as the checksum does and the checksum rejects it.
        const quint16 code = static_cast<quint16>(unit);
        out[length++] = QChar(code);
        sum = static_cast<quint16>(sum + code);
        at += groupLength;
    }
    if (sum != expected)
        return QString();
    text.truncate(length);
    return text;
}

int SymbolIndex(QChar c)
{
    // Decoding looks up every symbol, so the two alphabets are folded into one table once.
    static const std::array<qint8, 128> table = [] {
        std::array<qint8, 128> indexes{};
        for (int i = 15; i >= 0; --i)
            indexes[SecondAlphabet[i]] = static_cast<qint8>(16 + i);
        for (int i = 15; i >= 0; --i)
            indexes[FirstAlphabet[i]] = static_cast<qint8>(i);
        return indexes;
    }();
    const char16_t u = c.unicode();
    return u < table.size() ? table[u] : 0;
}
