/*
 * Holds the fixed list of access rights in dialog order and filters a user's codes against it.
 * KnownRights walks the table rather than the input, so its result follows table order, keeps each
 * code once and drops codes the table lacks: {1200, 9999, 1000, 1000} gives {1000, 1200}.
 */
#include "core/UserRights.h"

namespace
{

// The initializer lists exactly kRightCount rows; one more fails to compile, one fewer leaves a
// trailing row with code 0 and a null caption, so kRightCount must change with the list. Order is
// the dialog's and storage's, not numeric: 1305 comes before 1304 under its parent. Sub-codes add
// to their parent's code, and no row uses the ending 02.
constexpr std::array<RightRow, kRightCount> kRights = {{
    {1000, u"Przewodnik po opisach stanowisk pracy"},
    {1100, u"Przewodnik po programie"},
    {1200, u"Wersja dla niecierpliwych"},
    {1300, u"Brevalon"},
    {1301, u"- Tworzenie"},
    {1303, u"- Poprawianie"},
    {1305, u"- Drukowanie"},
    {1304, u"- Usuwanie"},
    {1400, u"Więcej opcji"},
    {1500, u"Informacje o programie"},
    {1600, u"Dane firmy"},
    {1601, u"- Tworzenie"},
    {1603, u"- Poprawianie"},
    {1604, u"- Usuwanie"},
    {1605, u"- Pobieranie"},
    {1700, u"Wzór karty opisu stanowiska pracy"},
    {1701, u"- Tworzenie"},
    {1703, u"- Poprawianie"},
    {1704, u"- Usuwanie"},
    {1705, u"- Pobieranie"},
    {1800, u"Słownik profili kompetencyjnych"},
    {1801, u"- Tworzenie"},
    {1803, u"- Poprawianie"},
    {1804, u"- Usuwanie"},
    {1805, u"- Pobieranie"},
    {1900, u"Pozostałe słowniki"},
    {2000, u"- Słownik kompetencji"},
    {2001, u"- - Tworzenie"},
    {2003, u"- - Poprawianie"},
    {2004, u"- - Usuwanie"},
    {2005, u"- - Pobieranie"},
    {2100, u"- Słownik ról w zadaniu"},
    {2101, u"- - Tworzenie kompetencji"},
    {2103, u"- - Poprawianie"},
    {2104, u"- - Usuwanie"},
    {2105, u"- - Pobieranie"},
    {2200, u"- Słownik poziomów wykształcenia formalnego"},
    {2201, u"- - Tworzenie"},
    {2203, u"- - Poprawianie"},
    {2204, u"- - Usuwanie"},
    {2205, u"- - Pobieranie"},
    {2300, u"- Słownik narzędzi i wyposażenia"},
    {2301, u"- - Tworzenie"},
    {2303, u"- - Poprawianie"},
    {2304, u"- - Usuwanie"},
    {2305, u"- - Pobieranie"},
    {2400, u"- Słownik czynników środowiska pracy"},
    {2401, u"- - Tworzenie"},
    {2403, u"- - Poprawianie"},
    {2404, u"- - Usuwanie"},
    {2405, u"- - Pobieranie"},
    {2500, u"- Słownik szkoleń"},
    {2501, u"- - Tworzenie"},
    {2503, u"- - Poprawianie"},
    {2504, u"- - Usuwanie"},
    {2505, u"- - Pobieranie"},
    {2600, u"- Słownik doświadczenia w latach"},
    {2601, u"- - Tworzenie"},
    {2603, u"- - Poprawianie"},
    {2604, u"- - Usuwanie"},
    {2605, u"- - Pobieranie"},
    {2700, u"- Słownik kierunków/specjalności wykształcenia formalnego"},
    {2701, u"- - Tworzenie"},
    {2703, u"- - Poprawianie"},
    {2704, u"- - Usuwanie"},
    {2705, u"- - Pobieranie"},
    {2800, u"- Słownik certyfikatów/uprawnień formalnych"},
    {2801, u"- - Tworzenie"},
    {2803, u"- - Poprawianie"},
    {2804, u"- - Usuwanie"},
    {2805, u"- - Pobieranie"},
    {2900, u"- Słownik kluczowych sytuacji"},
    {2901, u"- - Tworzenie"},
    {2903, u"- - Poprawianie"},
    {2904, u"- - Usuwanie"},
    {2905, u"- - Pobieranie"},
    {3000, u"- Słownik kluczowych wskaźników efektywności"},
    {3001, u"- - Tworzenie"},
    {3003, u"- - Poprawianie"},
    {3004, u"- - Usuwanie"},
    {3005, u"- - Pobieranie"},
    {3100, u"- Słownik zadań"},
    {3101, u"- - Tworzenie"},
    {3103, u"- - Poprawianie"},
    {3104, u"- - Usuwanie"},
    {3105, u"- - Pobieranie"},
    {3200, u"- - Słownik czynności w zadaniu"},
    {3201, u"- - - Tworzenie"},
    {3203, u"- - - Poprawianie"},
    {3204, u"- - - Usuwanie"},
    {3205, u"- - - Pobieranie"},
    {9100, u"Wygląd programu"},
    {9200, u"Konfiguracja programu"},
}};

} // namespace

// A reference to the namespace-scope constant, valid for the whole run of the program.
const std::array<RightRow, kRightCount> &RightsTable()
{
    return kRights;
}

// Each table row is looked up in codes with a linear search, so the cost grows with table size
// times the number of codes; an empty codes gives an empty list.
QList<int> KnownRights(const QList<int> &codes)
{
    QList<int> known;
    for (const RightRow &row : kRights) {
        if (codes.contains(row.code))
            known << row.code;
    }
    return known;
}
