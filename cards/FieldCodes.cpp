#include "cards/FieldCodes.h"

#include "core/NameIdPair.h"

namespace
{

// Captions exactly as the template editor shows them, slips of the pen included.
constexpr std::array<FieldCodeRow, kFieldCodeCount> kFieldCodes{{
    {1000, u"Nagłówek", true, 0},
    {1001, u"- Nazwa firmy lub logo", true, 1000},
    {1002, u"- Data sporządzenia opisu", true, 1000},
    {1003, u"- Numer identyfikacyjny stanowiska/zawodu", false, 1000},
    {1004, u"- Opis sporządził", true, 1000},
    {1100, u"Nazwa stanowiska pracy", true, 0},
    {1200, u"Cel istnienia stanowiska", false, 0},
    {1300, u"Miejsce funkcjonowania stanowiska", false, 0},
    {1400, u"Grupa stanowiskowa", false, 0},
    {1500, u"Pion", false, 0},
    {1600, u"Dział/sekcja", true, 0},
    {1700, u"Zależności służbowe", true, 0},
    {1701, u"- Przełożony formalny", true, 1700},
    {1702, u"- Podwładny", true, 1700},
    {1703, u"- Zastępuje stanowisko", false, 1700},
    {1704, u"- Stanowisko zastępowane przez", false, 1700},
    {1800, u"Poziom uprawnień wewnętrznych/decyzyjność", false, 0},
    {1900, u"Charakterystyka zadań", true, 0},
    {2000, u"Charakterystyka stanowiska pracy", false, 0},
    {2001, u"- Narzędzia i wyposażenie przypisane do stanowiska pracy", false, 2000},
    {2002, u"- Warunki pracy/czynniki środkowiska", false, 2000},
    {2003, u"- Kluczowe sytuacje z którymi pracownik może mieć do czynienia", false, 2000},
    {2004, u"- Ścieżki kariery", false, 2000},
    {2005, u"- Powiązania z innymi stanowiskami", false, 2000},
    {2100, u"Wymagania stanowiskowe", true, 0},
    {2101, u"- Wykształcenie", true, 2100},
    {2102, u"- Doświadczenie na podobnym stanowisku", false, 2100},
    {2103, u"- Wymagane szkolenia", false, 2100},
    {2104, u"- Wiedza pomocna w wykonywaniu pracy na stanowisku", false, 2100},
    {2105, u"- Zdolności fizyczne manualne", false, 2100},
    {2200, u"Profil kompetencji", true, 0},
    {2201, u"- Ogólnofirmowy", true, 2200},
    {2202, u"- Stanowiskowy", true, 2200},
    {2300, u"Kluczowe wskaźniki efektywności (KPI)", false, 0},
    {2400, u"Uprawnienia formalne/kwalifikacje specjalistyczne", false, 0},
    {2500, u"Czynniki mające wpływ na zmianę charakteru stanowiska", false, 0},
    {2600, u"Kryteria wyszukiwania kandydatów na stanowisko", false, 0},
    {2700, u"Stopka", true, 0},
}};

QString TabEnclosed(const QString &code)
{
    return QLatin1Char('\t') + code + QLatin1Char('\t');
}

} // namespace

const std::array<FieldCodeRow, kFieldCodeCount> &FieldCodeTable()
{
    return kFieldCodes;
}

const FieldCodeRow *FindFieldCode(int code)
{
    for (const FieldCodeRow &row : kFieldCodes) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

QString FieldListOf(const QStringList &codes)
{
    QString list(QLatin1Char('\t'));
    for (const QString &code : codes)
        list += ListFieldText(code) + QLatin1Char('\t');
    return list;
}

bool FieldListHas(const QString &fieldList, int code)
{
    return fieldList.contains(TabEnclosed(QString::number(code)));
}

bool FieldListHas(const QString &fieldList, const QString &code)
{
    return fieldList.contains(TabEnclosed(code));
}
