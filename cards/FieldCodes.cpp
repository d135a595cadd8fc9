/*
 * Holds the card's block table: one constant row per field code, listed in card order, giving the
 * template editor caption, whether it is fixed, its group and how the card draws it.
 * FieldCodeTable hands out the whole array and FindFieldCode finds one row by code. FieldListOf
 * builds a template's FieldList text, and FieldListHas tests membership by searching that text for
 * the code enclosed in TABs. The two sides meet only in the TAB convention: a list built by
 * FieldListOf always starts and ends with a TAB, so every code in it is enclosed.
 */
#include "cards/FieldCodes.h"

#include "core/NameIdPair.h"

namespace
{

// A block a row: first the template editor's columns, its captions exactly as it shows them, slips of the pen
// included; under them how the card shows the block. Laid out by hand: the formatter would spread a row over a
// dozen lines.
using Rows = BlockRows;
using Break = BlockBreak;

// clang-format off
constexpr std::array<FieldCodeRow, kFieldCodeCount> kFieldCodes{{
    {1000, u"Nagłówek", true, 0,
     {Rows::Title, Break::None, u"KARTA OPISU STANOWISKA PRACY"}},
    {1001, u"- Nazwa firmy lub logo", true, 1000,
     {Rows::CompanyLine, Break::None, nullptr, 1000}},
    {1002, u"- Data sporządzenia opisu", true, 1000,
     {Rows::Date, Break::None, u"Data sporządzenia opisu:", 1002}},
    {1003, u"- Numer identyfikacyjny stanowiska/zawodu", false, 1000,
     {Rows::Label, Break::None, u"Nr identyfikacyjny stanowiska/zawodu", 1003, 0, {}, BlockText::CentredValue}},
    {1004, u"- Opis sporządził", true, 1000,
     {Rows::SplitLabel, Break::None, u"Opis sporządził:", 10041, 10042, {u"Imię i nazwisko", u"Stanowisko"}}},
    {1100, u"Nazwa stanowiska pracy", true, 0,
     {Rows::HeaderText, Break::None, u"NAZWA STANOWISKA PRACY", 1100}},
    {1200, u"Cel istnienia stanowiska", false, 0,
     {Rows::HeaderText, Break::Row, u"CEL ISTNIENIA STANOWISKA", 1200}},
    {1300, u"Miejsce funkcjonowania stanowiska", false, 0,
     {Rows::HeaderText, Break::Row, u"MIEJSCE FUNKCJONOWANIA STANOWISKA (ewentualnie adres)", 1300}},
    {1400, u"Grupa stanowiskowa", false, 0,
     {Rows::HeaderText, Break::Row, u"GRUPA STANOWISKOWA", 1400}},
    {1500, u"Pion", false, 0,
     {Rows::HeaderText, Break::Row, u"PION", 1500}},
    {1600, u"Dział/sekcja", true, 0,
     {Rows::HeaderText, Break::Row, u"DZIAŁ/SEKCJA", 1600}},
    {1700, u"Zależności służbowe", true, 0,
     {Rows::Header, Break::Row, u"ZALEŻNOŚCI SŁUŻBOWE"}},
    {1701, u"- Przełożony formalny", true, 1700,
     {Rows::ShortLabel, Break::Row, u"Przełożony formalny:", 1701}},
    {1702, u"- Podwładny", true, 1700,
     {Rows::ShortLabel, Break::Row, u"Podwładny:", 1702}},
    {1703, u"- Zastępuje stanowisko", false, 1700,
     {Rows::ShortLabel, Break::Row, u"Zastępuje stanowisko:", 1703}},
    {1704, u"- Stanowisko zastępowane przez", false, 1700,
     {Rows::ShortLabel, Break::Row, u"Stanowisko zastępowane przez:", 1704}},
    {1800, u"Poziom uprawnień wewnętrznych/decyzyjność", false, 0,
     {Rows::HeaderText, Break::Row, u"POZIOM UPRAWNIEŃ", 1800}},
    {1900, u"Charakterystyka zadań", true, 0,
     {Rows::HeaderTasks, Break::Row, u"CHARAKTERYSTYKA ZADAŃ", 1900, 0,
      {u"Nr", u"Zadanie", u"Czynności", u"Rola w zadaniu lub czynności"}}},
    {2000, u"Charakterystyka stanowiska pracy", false, 0,
     {Rows::Header, Break::Row, u"CHARAKTERYSTYKA STANOWISKA PRACY"}},
    {2001, u"- Narzędzia i wyposażenie przypisane do stanowiska pracy", false, 2000,
     {Rows::LabelList, Break::Block, u"Narzędzia i wyposażenie przypisane do stanowiska", 20001}},
    {2002, u"- Warunki pracy/czynniki środkowiska", false, 2000,
     {Rows::LabelList, Break::Block, u"Warunki pracy/czynniki środowiska", 20002}},
    {2003, u"- Kluczowe sytuacje z którymi pracownik może mieć do czynienia", false, 2000,
     {Rows::LabelList, Break::Block, u"Kluczowe sytuacje, z którymi pracownik może mieć do czynienia", 20003}},
    {2004, u"- Ścieżki kariery", false, 2000,
     {Rows::CareerPaths, Break::Block, u"Ścieżki kariery/nazwy innych stanowisk w ramach ścieżek kariery", 20004, 0,
      {u"Ścieżki", u"Nazwy stanowisk"}}},
    {2005, u"- Powiązania z innymi stanowiskami", false, 2000,
     {Rows::Label, Break::Row, u"Powiązania z innymi stanowiskami/nazwy stanowisk powiązanych", 20005}},
    {2100, u"Wymagania stanowiskowe", true, 0,
     {Rows::Header, Break::Row, u"WYMAGANIA STANOWISKOWE"}},
    {2101, u"- Wykształcenie", true, 2100,
     {Rows::SplitLabel, Break::Row, u"Wykształcenie", 21001, 21002, {u"Poziom minimalny:", u"Preferowany kierunek:"}}},
    {2102, u"- Doświadczenie na podobnym stanowisku", false, 2100,
     {Rows::SplitLabel, Break::Row, u"Doświadczenie na podobnym stanowisku", 21003, 21004,
      {u"Minimalne:", u"Preferowane:"}, BlockText::WrappedLabel}},
    {2103, u"- Wymagane szkolenia", false, 2100,
     {Rows::LabelList, Break::Block, u"Wymagane szkolenia", 21005}},
    {2104, u"- Wiedza pomocna w wykonywaniu pracy na stanowisku", false, 2100,
     {Rows::Label, Break::Row, u"Wiedza pomocna w wykonywaniu pracy na stanowisku", 21006}},
    {2105, u"- Zdolności fizyczne manualne", false, 2100,
     {Rows::Label, Break::Row, u"Zdolności fizyczne/manualne", 21007}},
    {2200, u"Profil kompetencji", true, 0,
     {Rows::Header, Break::Row, u"PROFIL KOMPETENCJI"}},
    {2201, u"- Ogólnofirmowy", true, 2200,
     {Rows::Competences, Break::Block, u"Ogólnofirmowe", 22001, 0, {u"Nazwa", u"Poziom:"}}},
    {2202, u"- Stanowiskowy", true, 2200,
     {Rows::Competences, Break::Block, u"Stanowiskowe", 22002, 0, {u"Nazwa", u"Poziom:"}}},
    {2300, u"Kluczowe wskaźniki efektywności (KPI)", false, 0,
     {Rows::HeaderList, Break::Row, u"KLUCZOWE WSKAŹNIKI EFEKTYWNOŚCI (KPI)", 2300}},
    {2400, u"Uprawnienia formalne/kwalifikacje specjalistyczne", false, 0,
     {Rows::HeaderList, Break::Row, u"UPRAWNIENIA FORMALNE/KWALIFIKACJE SPECJALISTYCZNE", 2400}},
    {2500, u"Czynniki mające wpływ na zmianę charakteru stanowiska", false, 0,
     {Rows::HeaderText, Break::Row, u"CZYNNIKI MAJĄCE WPŁYW NA ZMIANĘ CHARAKTERU STANOWISKA", 2500}},
    {2600, u"Kryteria wyszukiwania kandydatów na stanowisko", false, 0,
     {Rows::HeaderText, Break::Row, u"KRYTERIA WYSZUKIWANIA KANDYDATÓW NA STANOWISKO", 2600}},
    {2700, u"Stopka", true, 0,
     {Rows::Footer, Break::Block, nullptr, 0, 0,
      {u"(podpis przełożonego)", u"(podpis pracownika)", u"Przyjmuje do wiadomości i przestrzegania"}}},
}};
// clang-format on

QString TabEnclosed(const QString &code)
{
    // "1001" becomes TAB 1001 TAB. Matching on the TABs keeps one code from matching inside
    // another.
    return QLatin1Char('\t') + code + QLatin1Char('\t');
}

} // namespace

// The array has static storage, so the reference and pointers into it never dangle.
const std::array<FieldCodeRow, kFieldCodeCount> &FieldCodeTable()
{
    return kFieldCodes;
}

// A linear scan over the 38 rows. The codes in the table are all distinct, so the first match is
// the only one.
const FieldCodeRow *FindFieldCode(int code)
{
    for (const FieldCodeRow &row : kFieldCodes) {
        // A row's code is not always the field it draws: FindFieldCode(2001) returns the row whose
        // block.field is 20001.
        if (row.code == code)
            return &row;
    }
    // Callers must check for nullptr, for example when reading a code from a damaged template.
    return nullptr;
}

QString FieldListOf(const QStringList &codes)
{
    // The leading TAB closes the first code on its left. With no codes the list is a single TAB,
    // in which FieldListHas finds nothing.
    QString list(QLatin1Char('\t'));
    // Codes "1000" and "1001" give TAB 1000 TAB 1001 TAB, so neighbouring codes share the TAB
    // between them.
    for (const QString &code : codes)
        list += ListFieldText(code) + QLatin1Char('\t');
    return list;
}

bool FieldListHas(const QString &fieldList, int code)
{
    // In TAB 1000 TAB 1001 TAB, code 1001 is found, but code 100 is not, since TAB 100 TAB does
    // not occur.
    return fieldList.contains(TabEnclosed(QString::number(code)));
}

// The string form is for codes read as text. It searches exactly the same way, with no trimming,
// so " 1001" is not found in a list that holds 1001.
bool FieldListHas(const QString &fieldList, const QString &code)
{
    return fieldList.contains(TabEnclosed(code));
}
