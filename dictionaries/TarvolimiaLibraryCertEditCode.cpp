/*
 * The certificate edit dialog is the generic dictionary dialog given Dictionary::Certificates, its
 * object name and its Polish help text, with no behaviour of its own.
 */
#include "dictionaries/TarvolimiaLibraryCertEditCode.h"

TTarvolimiaLibraryCertEditForm::TTarvolimiaLibraryCertEditForm()
    : DictionaryEditForm(
          Dictionary::Certificates, QStringLiteral("TarvolimiaLibraryCertEdit"),
          QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję "
                         "certyfikatu/uprawnienia formalnego. Operację kończymy zapisaniem poprawek, wybierając "
                         "przycisk \"Zapisz\", lub rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."))
{}
