/*
 * Builds the list window of one task's actions. The setup moves the list down under a disabled
 * line edit that shows the owning task's name. ScanRows lists only OwnerTaskId's actions, and each
 * edit dialog it creates gets the same owner id, so the actions listed and the actions written
 * belong to the same task. OwnerTaskId and OwnerTaskName must be set before showing, since
 * ScanRows, ShowExtras and UpdateExtraButtons read them.
 */
#include "dictionaries/TarvolimiaLibraryActionCode.h"

#include "core/RecordFiles.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/TarvolimiaLibraryActionEditCode.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace
{

EntryListSetup ActionSetup()
{
    EntryListSetup setup = DictionaryListSetup(
        Dictionary::Actions, QStringLiteral("TarvolimiaLibraryAction"),
        QStringLiteral("Okienko zawiera kartotekę utworzonych czynności zadania. Nowy element tworzymy dzieki "
                       "przyciskowi \"Utwórz\", poprawiamy przyciskiem \"Popraw\". Zbędne elementy usuwamy przyciskiem "
                       "\"Usuń\". Przycisk \"Usuń\" jest domyślnie zablokowany. Aby go odblokować, należy przejść do "
                       "konfiguracji programu i zaznaczyć opcję \"Włącz możliwość usuwania czynności w zadaniu."));
    setup.listRect = QRect(8, 99, 578, 238); // under the task box
    return setup;
}

} // namespace

TTarvolimiaLibraryActionForm::TTarvolimiaLibraryActionForm() : DictionaryListForm(Dictionary::Actions, ActionSetup())
{
    TarvolimiaLibraryActionLabel =
        AddCaption(this, QStringLiteral("TarvolimiaLibraryActionLabel"), QStringLiteral("Zadanie"), QPoint(8, 75));
    TarvolimiaLibraryActionEdit = new QLineEdit(this);
    TarvolimiaLibraryActionEdit->setObjectName(QStringLiteral("TarvolimiaLibraryActionEdit"));
    // Starts right of the caption and ends at x 586 (70 + 516), the same right edge as the list (8
    // + 578).
    TarvolimiaLibraryActionEdit->setGeometry(70, 72, 516, 21);
    // It only displays the owner's name and takes no input, though it stays in the tab order
    // between the help text and the list.
    TarvolimiaLibraryActionEdit->setEnabled(false);

    setTabOrder(HelpText, TarvolimiaLibraryActionEdit);
    setTabOrder(TarvolimiaLibraryActionEdit, List);
}

std::unique_ptr<EntryEditForm> TTarvolimiaLibraryActionForm::CreateEditForm()
{
    auto form = std::make_unique<TTarvolimiaLibraryActionEditForm>();
    // The owner id is copied when the dialog is created, so the dialog writes the owner the list
    // held at that moment.
    form->OwnerTaskId = OwnerTaskId;
    return form;
}

FolderScanResult TTarvolimiaLibraryActionForm::ScanRows(std::vector<EntryRow> &rows)
{
    // The scan covers only this owner's actions, which limits the duplicate-name check to them.
    return ScanActions(OwnerTaskId, rows);
}

void TTarvolimiaLibraryActionForm::ShowExtras()
{
    // Set again on every showing, so a changed OwnerTaskName shows the next time the window opens.
    TarvolimiaLibraryActionEdit->setText(OwnerTaskName);
    TarvolimiaLibraryActionEdit->setEnabled(false);
}

// The selection plays no part: creating depends only on the owner id.
void TTarvolimiaLibraryActionForm::UpdateExtraButtons(bool)
{
    // Actions of a task whose id could never name its file would be reachable from no task.
    Add->SetEnabled(IsPlainId(OwnerTaskId));
}
