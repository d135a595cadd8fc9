/*
 * The edit dialog of one task's actions: the generic dictionary dialog with its own object name
 * and help text, which writes OwnerTaskId as the entry's further value.
 */
#include "dictionaries/TarvolimiaLibraryActionEditCode.h"

#include "core/RecordFiles.h"

TTarvolimiaLibraryActionEditForm::TTarvolimiaLibraryActionEditForm()
    : DictionaryEditForm(Dictionary::Actions, QStringLiteral("TarvolimiaLibraryActionEdit"),
                         QStringLiteral("Okienko umożliwia w zależności od kontekstu wywołania utworzenie lub edycję "
                                        "czynności w zadaniu. Operację kończymy zapisaniem poprawek, wybierając "
                                        "przycisk \"Zapisz\", lub rezygnujemy z zapisania zmian, wybierając przycisk "
                                        "\"Rezygnuj\"."))
{}

bool TTarvolimiaLibraryActionEditForm::WriteEntry(QString &id, const QString &name, const QString &note)
{
    // The owner is tested first, so for an id that is not plain the base write never runs and the
    // save reports failure.
    return IsPlainId(OwnerTaskId) && DictionaryEditForm::WriteEntry(id, name, note);
}
