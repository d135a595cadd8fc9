#pragma once

// The template editor: a template's name, its note, and the check list of the 38 blocks of the card in the order
// of the field-code table. Fixed rows are in every template: they show ticked and locked, yet can be selected. A
// ticked member row keeps its group row ticked (the group rule, applied at every UpdateButtons).
//
// The opener sets EntryId (empty for a new template) and OtherNameKeys, and reads DialogResult and EntryId:
//   - 1 after "Zapisz" passed its checks and the template was written; EntryId then holds its id;
//   - 0 after "Rezygnuj" or the close box. A failed write shows the critical-error dialog and leaves the editor
//     open as the user left it; a template that could not be read keeps "Zapisz" disabled.

#include "cards/TemplateFiles.h"
#include "core/ui/ConventionDialog.h"

#include <QList>
#include <QString>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class StartTimer;

namespace Platform
{
class CheckList;
class MemoEdit;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaFormEditForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaFormEditForm();
    ~TTarvolimiaFormEditForm() override;

    QString EntryId;
    QString OtherNameKeys;

    QLabel *TarvolimiaFormEditImage1;
    QFrame *TarvolimiaFormEditBevel1;
    Platform::ReadOnlyMemo *TarvolimiaFormEditHelpText;
    QFrame *TarvolimiaFormEditBevel2;
    QLabel *TarvolimiaFormEditLabel1;
    QLineEdit *TarvolimiaFormEditEdit1;
    QLabel *TarvolimiaFormEditLabel2;
    Platform::CheckList *TarvolimiaFormEditEdit2;
    QLabel *TarvolimiaFormEditLabel3;
    Platform::MemoEdit *TarvolimiaFormEditEdit3;
    ImageButton *TarvolimiaFormEditView;
    ImageButton *TarvolimiaFormEditSave;
    ImageButton *TarvolimiaFormEditClose;
    StartTimer *TarvolimiaFormEditStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void TarvolimiaFormEditEdit1Change();
    void TarvolimiaFormEditEdit2CheckChanged();
    void TarvolimiaFormEditSaveImageClick();
    void TarvolimiaFormEditViewImageClick();
    void TarvolimiaFormEditCloseImageClick();

    // Whether the row carrying code is ticked; false when no row carries it.
    bool IsFieldChecked(int code) const;
    // Sets the tick of the first row carrying code.
    void SetFieldChecked(int code, bool checked);
    // The codes of the ticked items, in the list's order.
    QList<int> TickedCodes() const;

    void LoadTemplate();
    bool SaveTemplate();

    bool Loaded = false;
    TemplateRecord loaded_;
};
