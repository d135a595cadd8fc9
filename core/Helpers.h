#pragma once

// Small helpers many windows share: search keys, dates, rights, the message-pumping wait.

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

// Removes every leading and trailing character whose code is 32 or less (spaces, TABs, line ends, controls).
QString TrimText(const QString &text);
QStringView TrimTextView(QStringView text); // the same, without a copy

// The text stored for a typed field or name: trimmed, and every TAB a space, because records and the references to
// entries keep their fields TAB-separated.
QString StoredFieldText(const QString &text);
// The same for a one-line field: every CR and LF a space too, so no typed or pasted text can shift the fields.
QString StoredLineText(const QString &text);

// Lower-cases A-Z only; identifiers, ids and file-name prefixes compare this way.
QString LowerAscii(const QString &text);

// Replaces each of the 18 Polish letters by its base letter; the length stays the same.
QString StripPolishLetters(const QString &text);

// The search key: Polish letters stripped, ASCII lower-cased, only 0-9 and a-z kept.
QString NormalizeKey(const QString &text);

// True for a non-empty text of codes 33..126 without '"', '\'', '_' and '`'.
[[nodiscard]] bool IsValidPasswordText(const QString &text);

// Seeds the generator behind RandomText; called once at program start.
void RandomizeSeed();

// count random characters: kind 1 from 62 (digits, lower, upper), kind 2 from 90 (plus punctuation), else 36.
QString RandomText(int kind, int count);

// Dates are whole days counted from 30-12-1899 (day 0), shown as "dd-mm-yyyy".
QString DateToText(int date);
int TextToDate(const QString &text); // 0 when the text is not a date
// The same, but nothing when the text is not a date, which TextToDate's 0 cannot tell from "30-12-1899".
std::optional<int> ReadDate(const QString &text);
QDate DayToDate(int date);
int DateToDay(const QDate &date); // of a valid date

// A signed 32-bit decimal integer: an optional sign and digits only; nothing for anything else or an overflow.
std::optional<int> ParseInt(QStringView text);

// A signed 32-bit decimal integer, or 0 for anything else.
int TextToInt(const QString &text);

// True when CurrentUserRights holds the code; knows nothing of the administrator.
[[nodiscard]] bool HasRight(int code);

// The rights of a list window: its base code opens it and is tested by the opener; the others guard its buttons.
struct ListRights
{
    int base = 0;

    int Create() const { return base + 1; }  // "Utwórz"
    int Correct() const { return base + 3; } // "Popraw"
    int Delete() const { return base + 4; }  // "Usuń"
    int Pick() const { return base + 5; }    // "Pobierz" (prints, for cards)
};

// Waits while processing pending events, so windows stay responsive; ends at once when the end tick overflows.
void WaitMilliseconds(quint32 milliseconds);

// True for an existing folder that holds no file and no sub-folder (hidden ones included); false for a missing
// folder and for one that cannot be listed.
[[nodiscard]] bool IsFolderEmpty(const QString &folder);
