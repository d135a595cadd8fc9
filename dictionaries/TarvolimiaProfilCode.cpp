/*
 * Lists competence profiles on EntryListForm, set up like a dictionary list but in the short
 * layout. Rows are read from the Profiles entries. Creating and editing open
 * TTarvolimiaProfilEditForm, and deleting writes a deleted entry for the row's id.
 */
#include "dictionaries/TarvolimiaProfilCode.h"

#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/DictionaryListForm.h"
#include "dictionaries/TarvolimiaProfilEditCode.h"

namespace
{

// A free function, so that the finished setup exists before the EntryListForm base is constructed
// from it in the initialiser list.
EntryListSetup ProfilListSetup()
{
    EntryListSetup setup = DictionaryListSetup(
        Dictionary::Profiles, QStringLiteral("TarvolimiaProfil"),
        QStringLiteral("Okienko zawiera kartotekę utworzonych profili kompetencyjnych. Nowy profil kompetencyjny "
                       "tworzymy dzięki przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne profile "
                       "kompetencyjne usuwamy przyciskiem \"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. "
                       "Aby go odblokować, należy przejść do konfiguracji programu i zaznaczyć opcję \"Włącz "
                       "możliwość usuwania profili kompetencyjnych. Przycisk \"Pobierz\" ujawnia się w sytuacjach, w "
                       "których będziemy poproszeni o wybranie profilu kompetencyjnego na potrzeby na przykład "
                       "tworzenia opisu stanowiska pracy."));
    // Changes the layout only after DictionaryListSetup has filled the rest of the setup.
    setup.UseShortLayout();
    return setup;
}

} // namespace

TTarvolimiaProfilForm::TTarvolimiaProfilForm() : EntryListForm(ProfilListSetup()) {}

// Fills rows from the Profiles folder. The returned FolderScanResult carries the scan's outcome
// back to the base list.
FolderScanResult TTarvolimiaProfilForm::ScanRows(std::vector<EntryRow> &rows)
{
    return ScanEntries(Dictionary::Profiles, rows);
}

// entryId is passed on by non-const reference. otherNameKeys is passed unchanged; the editor
// checks a new name against it when saving. The editor's int result is returned as is.
int TTarvolimiaProfilForm::OpenEditor(QString &entryId, const QString &otherNameKeys)
{
    return RunEntryEditor<TTarvolimiaProfilEditForm>(this, entryId, otherNameKeys);
}

// Returns whether the deletion for this id was written.
bool TTarvolimiaProfilForm::DeleteRow(const QString &id)
{
    return WriteDeletedEntry(Dictionary::Profiles, id);
}
