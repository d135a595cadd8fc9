/*
 * The list window of the certificate dictionary: the generic dictionary list given
 * Dictionary::Certificates, its object-name prefix and its Polish help text. Its only behaviour of
 * its own is the edit dialog it creates.
 */
#include "dictionaries/TarvolimiaLibraryCertCode.h"

#include "dictionaries/TarvolimiaLibraryCertEditCode.h"

TTarvolimiaLibraryCertForm::TTarvolimiaLibraryCertForm()
    : DictionaryListForm(
          Dictionary::Certificates, QStringLiteral("TarvolimiaLibraryCert"),
          QStringLiteral(
              "Okienko zawiera kartotekę utworzonych certyfikatów i uprawnień. Nowy element tworzymy dzięki "
              "przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne elementy usuwamy przyciskiem "
              "\"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy przejść do "
              "konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania certyfikatów/uprawnień formalnych. "
              "Przycisk \"Pobierz\" ujawnia się w sytuacjach, w których będziemy poproszeni o wybranie elementu na "
              "potrzeby na przykład tworzenia opisu stanowiska pracy."))
{}

std::unique_ptr<EntryEditForm> TTarvolimiaLibraryCertForm::CreateEditForm()
{
    // Each call makes a fresh dialog, which the caller owns.
    return std::make_unique<TTarvolimiaLibraryCertEditForm>();
}
