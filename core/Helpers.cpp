/*
 * Implements the shared helpers. Integer parsing underlies reading numbers and dates. Trimming and
 * the stored-text functions keep typed text from breaking TAB-separated records. ASCII lowering
 * and NormalizeKey build search keys. Random text comes from one generator that RandomizeSeed
 * reseeds. Dates are day numbers counted from DateZero. The rest are a rights lookup in
 * CurrentUserRights, an event-pumping wait and an empty-folder test.
 */
#include "core/Helpers.h"

#include "core/ProgramState.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{

QRandomGenerator &Generator()
{
    // A default-constructed QRandomGenerator has a fixed seed, so before RandomizeSeed replaces it
    // the same sequence comes out on every run.
    static QRandomGenerator generator;
    return generator;
}

const QDate &DateZero()
{
    // Day 0 of every date number; all conversions add days to it or count days from it.
    static const QDate zero(1899, 12, 30);
    return zero;
}

} // namespace

std::optional<int> ParseInt(QStringView text)
{
    bool ok = false;
    qsizetype digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A sign is allowed only as the first character: in "+-5" the '-' at index 1 is not a
        // digit and the text is rejected.
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        ++digits;
    }
    // An empty text, or one holding only a sign, has no digits and gives nothing.
    if (digits == 0)
        return std::nullopt;
    const int value = text.toInt(&ok, 10);
    // toInt reports overflow through ok: "2147483648" gives nothing.
    if (!ok)
        return std::nullopt;
    return value;
}

QStringView TrimTextView(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only codes up to 32 are cut; a non-ASCII space such as U+00A0 stays.
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.sliced(first, last - first);
}

QString TrimText(const QString &text)
{
    const QStringView trimmed = TrimTextView(text);
    // When the size is unchanged nothing was cut, so the text is returned as it came in.
    if (trimmed.size() == text.size())
        return text;
    return trimmed.toString();
}

QString StoredFieldText(const QString &text)
{
    QString stored = TrimText(text);
    stored.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return stored;
}

QString StoredLineText(const QString &text)
{
    QString stored = StoredFieldText(text);
    stored.replace(QLatin1Char('\r'), QLatin1Char(' '));
    stored.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return stored;
}

QString LowerAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}

QString StripPolishLetters(const QString &text)
{
    static const QString letters = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    static const QString bases = QStringLiteral("ACELNOSZZacelnoszz");
    QString result = text;
    for (QChar &c : result) {
        // Every letter to strip lies above ASCII, where most characters of a name do not.
        if (c.unicode() < 0x80)
            continue;
        const qsizetype at = letters.indexOf(c);
        // letters and bases are aligned, 18 characters each, so a match's index picks its base
        // letter: 'Ł' at index 3 gives 'L'.
        if (at >= 0)
            c = bases[at];
    }
    return result;
}

QString NormalizeKey(const QString &text)
{
    // A key already in its form, as every new record id is, comes back without a copy.
    const auto inForm = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    // The empty text also passes and comes back empty.
    if (std::all_of(text.begin(), text.end(), inForm))
        return text;
    const QString stripped = StripPolishLetters(text);
    QString key;
    key.reserve(stripped.size());
    // "Łódź 2" becomes "Lodz 2" once stripped, then "lodz2" after lowering and dropping the space.
    for (QChar c : stripped) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            key += c;
    }
    return key;
}

bool IsValidPasswordText(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 33 || code > 126 || code == 34 || code == 39 || code == 95 || code == 96)
            return false;
    }
    return true;
}

void RandomizeSeed()
{
    Generator() = QRandomGenerator::securelySeeded();
}

QString RandomText(int kind, int count)
{
    static const QString alphabet =
        QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ~!@#$%^&*()-+\\=|[]{};:,./<>?");
    // n is a prefix length of the alphabet: 36 covers digits and lower case, 62 adds upper case,
    // and 90 adds all 28 punctuation marks. bounded(n) gives 0 to n-1.
    const int n = kind == 1 ? 62 : kind == 2 ? 90 : 36;
    QString result;
    for (int i = 0; i < count; ++i)
        result += alphabet[Generator().bounded(n)];
    return result;
}

QString DateToText(int date)
{
    // Day 1 gives "31-12-1899".
    return DateZero().addDays(date).toString(QStringLiteral("dd-MM-yyyy"));
}

QDate DayToDate(int date)
{
    return DateZero().addDays(date);
}

int DateToDay(const QDate &date)
{
    return static_cast<int>(DateZero().daysTo(date));
}

int TextToDate(const QString &text)
{
    return ReadDate(text).value_or(0);
}

std::optional<int> ReadDate(const QString &text)
{
    // Day, month and year stand in characters 1-2, 4-5 and 7-10; the separators and anything after are not read.
    const auto day = ParseInt(QStringView(text).mid(0, 2));
    const auto month = ParseInt(QStringView(text).mid(3, 2));
    const auto year = ParseInt(QStringView(text).mid(6, 4));
    if (!day || !month || !year || *year < 1 || *year > 9999)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return static_cast<int>(DateZero().daysTo(date));
}

int TextToInt(const QString &text)
{
    return ParseInt(text).value_or(0);
}

bool HasRight(int code)
{
    // Codes sit between TABs, and wrapping the code in TABs keeps 12 from matching inside 112 or
    // 120.
    const QString tab(QLatin1Char('\t'));
    return CurrentUserRights.contains(tab + QString::number(code) + tab);
}

void WaitMilliseconds(quint32 milliseconds)
{
    const quint32 start = Platform::TickCount();
    const quint32 end = start + milliseconds;
    // When start + milliseconds wraps past the 32-bit limit, end falls below start and the wait
    // ends at once.
    if (end < start)
        return;
    while (Platform::TickCount() < end) {
        QCoreApplication::processEvents();
        // A short sleep keeps the loop from spinning a core; events are still handled every millisecond.
        QThread::msleep(1);
    }
}

bool IsFolderEmpty(const QString &folder)
{
    // A folder that cannot be listed is not known to be empty: taking it for empty would fill it with the default
    // entries again at every start.
    std::vector<Platform::FolderEntry> entries;
    // isDir is tested first, so a missing path is never listed.
    return QFileInfo(folder).isDir() && Platform::ListFolder(folder, entries) && entries.empty();
}
