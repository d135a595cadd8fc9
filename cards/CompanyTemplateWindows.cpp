/*
 * Holds the constants of the company and card-template windows as one static two-row table,
 * indexed by CardRecord. CardRecordConstants returns a row by reference. CardRecordListSetup
 * copies the list window's share of that row into an EntryListSetup and switches it to the short
 * layout. The edit prefix, caption and help stay only in the row, for the edit windows that read
 * CardRecordConstants.
 */
#include "cards/CompanyTemplateWindows.h"

#include <QRect>

#include <array>

namespace
{

const std::array<CardRecordWindows, 2> &Table()
{
    // Built once on the first call, then shared. The row order must follow CardRecord: Companies
    // is row 0 and Templates is row 1.
    static const std::array<CardRecordWindows, 2> table{{
        {QStringLiteral("TarvolimiaFirm"), QStringLiteral("Dane firmy"),
         QStringLiteral("Okienko zawiera nazwę lub nazwy firm, dla których będziemy tworzyć brevalon. Aby utworzyć "
                        "nową firmę, wybieramy przycisk \"Utwórz\". Naniesienie poprawek do już istniejącej firmy "
                        "umożliwia nam przycisk \"Popraw\". Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których "
                        "będziemy poproszeni o wybranie firmy na potrzeby na przykład tworzenia opisu stanowiska "
                        "pracy."),
         QStringLiteral("TarvolimiaFirmEdit"), QStringLiteral("Edycja danych firmy"),
         QStringLiteral("Okienko umożliwia utworzenie nowej firmy lub edycję danych firmy już istniejącej. Operację "
                        "kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", lub rezygnujemy z zapisania "
                        "zmian, wybierając przycisk \"Rezygnuj\"."),
         QStringLiteral("Company"), ListRights{1600}, QStringLiteral("firmdelete"),
         QStringLiteral("Czy jesteś pewien że chcesz usunąć wybraną firmę ?")},
        {QStringLiteral("TarvolimiaForm"), QStringLiteral("Wzór karty opisu stanowiska pracy"),
         QStringLiteral("Okienko zawiera nazwę lub nazwy kart, których będziemy używać do opisów stanowiska pracy. "
                        "Aby utworzyć nową kartę, wybieramy \"Utwórz\". Naniesienie poprawek do już istniejącej "
                        "karty umożliwia nam przycisk \"Popraw\". Przycisk \"Pobierz\" ujawnia się w sytuacjach, w "
                        "których będziemy poproszeni o wybranie karty na potrzeby na przykład tworzenia opisu "
                        "stanowiska pracy."),
         QStringLiteral("TarvolimiaFormEdit"), QStringLiteral("Edycja danych karty opisu stanowiska pracy"),
         QStringLiteral("Okienko umożliwia utworzenie nowej karty lub edycję danych karty już istniejącej. Operację "
                        "kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\", lub rezygnujemy z zapisania "
                        "zmian, wybierając przycisk \"Rezygnuj\". Przycisk \"Podgląd\" umożliwia nam zwizualizowanie "
                        "wyglądu gotowej karty."),
         QStringLiteral("CardTemplate"), ListRights{1700}, QStringLiteral("formdelete"),
         QStringLiteral("Czy jesteś pewien że chcesz usunąć wybrany wzór karty opisu stanowiska pracy ?")},
    }};
    // The returned reference stays valid for the program's lifetime, so callers may keep it.
    return table;
}

} // namespace

const CardRecordWindows &CardRecordConstants(CardRecord record)
{
    // The enum value is the index; CardRecord::Templates casts to 1 and yields the row whose list
    // prefix is "TarvolimiaForm".
    return Table()[static_cast<std::size_t>(record)];
}

EntryListSetup CardRecordListSetup(CardRecord record)
{
    // A reference, not a copy: the table row itself is read.
    const CardRecordWindows &row = CardRecordConstants(record);
    EntryListSetup setup;
    setup.prefix = row.listPrefix;
    setup.caption = row.listCaption;
    setup.helpText = row.listHelp;
    setup.picture = row.picture;
    setup.rights = row.rights;
    setup.deleteSwitch = row.deleteSwitch;
    setup.deleteQuestion = row.deleteQuestion;
    // Applied after every copied value, so the layout change comes last.
    setup.UseShortLayout();
    return setup;
}
