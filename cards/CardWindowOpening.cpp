/*
 * Runs the real card windows behind CardOpeners. The editor gets its inputs copied into its
 * fields, runs modally through ExecModal, and has its CardId and CardName copied back out. The
 * three pick methods share PickWith, which builds a fresh list form, and LoadCardChoices reports
 * the scan's unreadable kinds.
 */
#include "cards/CardWindowOpening.h"

#include "cards/TarvolimiaCardEditCode.h"
#include "cards/TarvolimiaFirmCode.h"
#include "cards/TarvolimiaFormCode.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/EntryListForm.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/TarvolimiaProfilCode.h"

namespace
{

template <class List> bool PickWith(QWidget *opener, const QString &preselectId, NameIdPair &picked)
{
    List list;
    // On cancel, picked is left untouched, so the caller's previous value survives.
    if (!PickFromList(opener, list, preselectId))
        return false;
    picked = NameIdPair{list.SelectedName, list.SelectedId};
    return true;
}

} // namespace

CardOpeners::~CardOpeners() = default;

int CardOpeners::OpenCardEditor(QWidget *opener, const CardEditorInputs &inputs, QString &cardId, QString &cardName)
{
    TTarvolimiaCardEditForm editor;
    editor.CardEditMode = inputs.CardEditMode;
    editor.ViewOnly = inputs.ViewOnly;
    editor.SetOrigin(inputs.Origin);
    editor.CardId = inputs.CardId;
    editor.CardName = inputs.CardName;
    const int result = ExecModal(opener, editor);
    // The outputs are copied whatever the dialog result, so a cancelled editor still overwrites
    // cardId and cardName.
    cardId = editor.CardId;
    cardName = editor.CardName;
    return result;
}

bool CardOpeners::PickFirm(QWidget *opener, const QString &preselectId, NameIdPair &picked)
{
    return PickWith<TTarvolimiaFirmForm>(opener, preselectId, picked);
}

bool CardOpeners::PickTemplate(QWidget *opener, const QString &preselectId, NameIdPair &picked)
{
    return PickWith<TTarvolimiaFormForm>(opener, preselectId, picked);
}

bool CardOpeners::PickProfile(QWidget *opener, const QString &preselectId, NameIdPair &picked)
{
    return PickWith<TTarvolimiaProfilForm>(opener, preselectId, picked);
}

void CardOpeners::PrintSavedCard(QWidget *opener, const QString &cardId)
{
    CardEditorInputs inputs;
    inputs.CardEditMode = 2;
    inputs.ViewOnly = 1;
    inputs.CardId = cardId;
    QString id;
    QString name;
    // The call goes through the virtual OpenCardEditor, so a fake's override receives print
    // requests too. The editor's id, name and result are discarded.
    OpenCardEditor(opener, inputs, id, name);
}

CardOpeners &StandardCardOpeners()
{
    // Built on the first call and shared by every later caller.
    static CardOpeners openers;
    return openers;
}

void LoadCardChoices(QWidget *window, CardChoices &choices)
{
    if (ScanCardChoices(choices))
        return;
    // When the scan fails, each of the three kinds marked unreadable shows its own error, so up to
    // three dialogs appear.
    for (const RecordChoice *choice : {&choices.firms, &choices.templates, &choices.profiles}) {
        if (choice->unreadable)
            ShowCriticalError(window);
    }
}
