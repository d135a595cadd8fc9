/*
 * Edits a card template: its name, the field codes ticked in a check list, and a note. FormShow
 * resets the controls and lists every row of FieldCodeTable ticked, with fixed rows disabled.
 * StartTimerWork then runs LoadTemplate, which fills the controls from the stored template when
 * EntryId is set. SetButtons keeps group rows ticked while any member is ticked, and enables Save
 * only when Loaded is true. Save checks the name and the ticked codes and writes loaded_ back with
 * the new values; View shows the ticked codes in a read-only card preview.
 */
#include "cards/TarvolimiaFormEditCode.h"

#include "cards/TarvolimiaCardEditCode.h"

#include "cards/CompanyTemplateWindows.h"
#include "cards/FieldCodes.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/EntryEditForm.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowOpening.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

// Typing limit of the name edit; LoadTemplate raises it to fit a longer stored name.
constexpr int kNameLength = 256;
constexpr int kNoteLength = 1024;

const QString kNoNameOrFields = QStringLiteral(
    "Aby zapisać dane karty opisu stanowiska pracy musi ona posiadać nazwę oraz wybrane pola. Podaj nazwę karty oraz "
    "wybierz pola które chcesz aby sie znalazły na karcie i ponownie wybierz przycisk \"Zapisz\".");

const CardRecordWindows &Constants()
{
    return CardRecordConstants(CardRecord::Templates);
}

} // namespace

TTarvolimiaFormEditForm::TTarvolimiaFormEditForm() : ConventionDialog(594, 526, Constants().editCaption)
{
    const QString &prefix = Constants().editPrefix;
    // Every child's object name is the template prefix followed by its own part, for example
    // prefix + "Edit1".
    const auto name = [&prefix](const char *part) { return prefix + QLatin1String(part); };

    const Header header = AddHeader(Constants().picture, prefix, Constants().editHelp);
    TarvolimiaFormEditImage1 = header.picture;
    TarvolimiaFormEditBevel1 = header.sideRule;
    TarvolimiaFormEditHelpText = header.help;
    TarvolimiaFormEditBevel2 = header.underRule;

    TarvolimiaFormEditLabel1 = AddCaption(this, name("Label1"), QStringLiteral("Nazwa"), QPoint(8, 75));
    TarvolimiaFormEditEdit1 = AddEdit(this, name("Edit1"), QRect(70, 72, 516, 21), kNameLength);
    TarvolimiaFormEditLabel2 = AddCaption(this, name("Label2"), QStringLiteral("Pola"), QPoint(8, 102));
    TarvolimiaFormEditEdit2 = new Platform::CheckList(this);
    TarvolimiaFormEditEdit2->setObjectName(name("Edit2"));
    TarvolimiaFormEditEdit2->setGeometry(70, 99, 516, 270);
    TarvolimiaFormEditLabel3 = AddCaption(this, name("Label3"), QStringLiteral("Uwagi"), QPoint(8, 378));
    TarvolimiaFormEditEdit3 = new Platform::MemoEdit(this);
    TarvolimiaFormEditEdit3->setObjectName(name("Edit3"));
    TarvolimiaFormEditEdit3->setGeometry(70, 375, 516, 74);
    TarvolimiaFormEditEdit3->setMaxLength(kNoteLength);

    TarvolimiaFormEditView = new ImageButton(this, name("View"), QStringLiteral("View"), QStringLiteral("Podgląd"),
                                             QPoint(494, 455), QPoint(524, 463));
    TarvolimiaFormEditSave = new ImageButton(this, name("Save"), QStringLiteral("Save"), QStringLiteral("Zapisz"),
                                             QPoint(415, 493), QPoint(445, 501));
    TarvolimiaFormEditClose = new ImageButton(this, name("Close"), QStringLiteral("Cancel"), QStringLiteral("Rezygnuj"),
                                              QPoint(494, 493), QPoint(524, 502));
    TarvolimiaFormEditStartTimer = AddStartTimer(name("StartTimer"));

    // Tab runs help text, name, field list, note.
    setTabOrder(TarvolimiaFormEditHelpText, TarvolimiaFormEditEdit1);
    setTabOrder(TarvolimiaFormEditEdit1, TarvolimiaFormEditEdit2);
    setTabOrder(TarvolimiaFormEditEdit2, TarvolimiaFormEditEdit3);

    connect(TarvolimiaFormEditEdit1, &QLineEdit::textChanged, this,
            &TTarvolimiaFormEditForm::TarvolimiaFormEditEdit1Change);
    connect(TarvolimiaFormEditEdit2, &Platform::CheckList::CheckChanged, this,
            &TTarvolimiaFormEditForm::TarvolimiaFormEditEdit2CheckChanged);
    connect(TarvolimiaFormEditSave, &ImageButton::Clicked, this,
            &TTarvolimiaFormEditForm::TarvolimiaFormEditSaveImageClick);
    connect(TarvolimiaFormEditView, &ImageButton::Clicked, this,
            &TTarvolimiaFormEditForm::TarvolimiaFormEditViewImageClick);
    connect(TarvolimiaFormEditClose, &ImageButton::Clicked, this,
            &TTarvolimiaFormEditForm::TarvolimiaFormEditCloseImageClick);
}

TTarvolimiaFormEditForm::~TTarvolimiaFormEditForm() = default;

void TTarvolimiaFormEditForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        setWindowTitle(Constants().editCaption);
        // A new template (empty EntryId) counts as loaded at once. An existing one stays unloaded
        // until LoadTemplate reads it, which keeps Save disabled until then.
        Loaded = EntryId.isEmpty();
        TarvolimiaFormEditEdit1->setEnabled(true);
        TarvolimiaFormEditEdit1->clear();
        TarvolimiaFormEditEdit2->setEnabled(true);
        TarvolimiaFormEditEdit2->clear();
        // Every code starts ticked, so a new template offers all fields. Fixed rows are disabled,
        // so the user cannot change their tick.
        for (const FieldCodeRow &row : FieldCodeTable()) {
            const int index = TarvolimiaFormEditEdit2->AddItem(row.Caption(), row.code);
            TarvolimiaFormEditEdit2->SetChecked(index, true);
            TarvolimiaFormEditEdit2->SetItemEnabled(index, !row.fixed);
        }
        TarvolimiaFormEditEdit2->setCurrentRow(0);
        TarvolimiaFormEditEdit3->setEnabled(true);
        TarvolimiaFormEditEdit3->clear();
    }
    EndFormShow(TarvolimiaFormEditEdit1);
}

bool TTarvolimiaFormEditForm::FormCloseQuery()
{
    // SetButtons is the only place shown that enables this button, so closing depends on it.
    return TarvolimiaFormEditClose->IsEnabled();
}

void TTarvolimiaFormEditForm::StartTimerWork()
{
    // Reading happens here rather than in FormShow; after it, focus is put back on the name.
    LoadTemplate();
    TarvolimiaFormEditEdit1->setFocus();
}

// Finds a code by the value stored with each row, and the first row with that code decides. An
// unknown code counts as unticked.
bool TTarvolimiaFormEditForm::IsFieldChecked(int code) const
{
    for (int i = 0; i < TarvolimiaFormEditEdit2->count(); ++i) {
        if (TarvolimiaFormEditEdit2->ItemValue(i).toInt() == code)
            return TarvolimiaFormEditEdit2->IsChecked(i);
    }
    return false;
}

// Codes come in list order, which is the order of FieldCodeTable, since FormShow adds the rows
// from it.
QList<int> TTarvolimiaFormEditForm::TickedCodes() const
{
    QList<int> codes;
    for (int i = 0; i < TarvolimiaFormEditEdit2->count(); ++i) {
        if (TarvolimiaFormEditEdit2->IsChecked(i))
            codes << TarvolimiaFormEditEdit2->ItemValue(i).toInt();
    }
    return codes;
}

// Only the first row holding the code changes; an unknown code is ignored.
void TTarvolimiaFormEditForm::SetFieldChecked(int code, bool checked)
{
    for (int i = 0; i < TarvolimiaFormEditEdit2->count(); ++i) {
        if (TarvolimiaFormEditEdit2->ItemValue(i).toInt() == code) {
            TarvolimiaFormEditEdit2->SetChecked(i, checked);
            return;
        }
    }
}

void TTarvolimiaFormEditForm::LoadTemplate()
{
    const BusyScope busy(*this);
    // Cleared first so SaveTemplate never starts from a record left over from an earlier template.
    loaded_ = TemplateRecord();
    // Reset to the normal limit before every load; only a longer stored name raises it.
    TarvolimiaFormEditEdit1->setMaxLength(kNameLength);
    Loaded = EntryId.isEmpty();
    if (!Loaded) {
        // The leading :: calls the free LoadTemplate function, not this method.
        if (::LoadTemplate(EntryId, loaded_)) {
            const QString name = loaded_.name.Text();
            // The limit is for typing: a longer name from the file is shown and saved whole.
            TarvolimiaFormEditEdit1->setMaxLength(qMax(kNameLength, static_cast<int>(name.size())));
            TarvolimiaFormEditEdit1->setText(name);
            const QString fieldList = FieldListOf(loaded_.fields);
            // Each table code is ticked exactly when the stored field list holds it, so codes the
            // file lacks end unticked even though FormShow ticked them.
            for (const FieldCodeRow &row : FieldCodeTable())
                SetFieldChecked(row.code, FieldListHas(fieldList, row.code));
            TarvolimiaFormEditEdit3->setPlainText(loaded_.note.Text());
            Loaded = true;
        } else {
            // Loaded stays false, so SetButtons keeps Save disabled for this template.
            ShowCriticalError(this);
        }
    }
}

void TTarvolimiaFormEditForm::SetButtons()
{
    // The group rule only ever ticks: a group row can be unticked once none of its members is ticked.
    {
        const BusyScope busy(*this);
        // After this loop, a group row is ticked whenever any row that names it as its group is
        // ticked.
        for (const FieldCodeRow &row : FieldCodeTable()) {
            if (row.group != 0 && IsFieldChecked(row.code))
                SetFieldChecked(row.group, true);
        }
    }
    TarvolimiaFormEditView->SetEnabled(true);
    // A template that could not be read is never saved over: its file may hold what this editor cannot show.
    TarvolimiaFormEditSave->SetEnabled(Loaded);
    TarvolimiaFormEditClose->SetEnabled(true);
}

void TTarvolimiaFormEditForm::TarvolimiaFormEditEdit1Change()
{
    if (ChangedByUser())
        UpdateButtons();
}

void TTarvolimiaFormEditForm::TarvolimiaFormEditEdit2CheckChanged()
{
    if (ChangedByUser())
        UpdateButtons();
}

void TTarvolimiaFormEditForm::TarvolimiaFormEditSaveImageClick()
{
    ResetLabelFonts();
    // A template without a name or without any block is refused with the same words.
    const QString refusal =
        TickedCodes().isEmpty()
            ? kNoNameOrFields
            : NameRefusal(OtherNameKeys, TrimText(TarvolimiaFormEditEdit1->text()), kNoNameOrFields);
    if (!refusal.isEmpty()) {
        Refuse(refusal);
        return;
    }
    // Both checks run first, so nothing is written for a refused template; the write result goes
    // to CloseAfterSave.
    CloseAfterSave(SaveTemplate());
}

bool TTarvolimiaFormEditForm::SaveTemplate()
{
    const BusyScope busy(*this);
    // Starting from loaded_ keeps whatever else the stored template held; only the name, fields
    // and note are replaced.
    TemplateRecord record = loaded_;
    record.name.SetText(TrimText(TarvolimiaFormEditEdit1->text()));
    // The stored field data is built from the ticked codes in list order.
    record.fields = TemplateFields(TickedCodes());
    const QString note = TrimText(TarvolimiaFormEditEdit3->StoredText());
    // A note that did not decode was shown empty; left empty, it is kept as stored.
    if (!record.note.Undecodable() || !note.isEmpty())
        record.note.SetText(note);
    QString id = EntryId;
    // An empty id writes a new template, with id passed by reference. EntryId is updated only
    // after a successful write, so a failed first save still counts as new.
    const bool written = id.isEmpty() ? WriteNewTemplate(id, record) : WriteChangedTemplate(id, record);
    if (written)
        EntryId = id;
    return written;
}

void TTarvolimiaFormEditForm::TarvolimiaFormEditViewImageClick()
{
    ResetLabelFonts();
    // Two TABs stand between consecutive codes; the card editor looks for TAB + code + TAB.
    QString list;
    // For example, ticked codes 3 and 7 give "\t3\t\t7\t".
    for (const int code : TickedCodes())
        list += QLatin1Char('\t') + QString::number(code) + QLatin1Char('\t');
    // With no ticked field the preview is skipped and the user is told why.
    if (list.isEmpty()) {
        ShowInformation(this,
                        QStringLiteral("Aby zwizualizować wygląd karty muszą być wybrane pola. Zaznacz pola które "
                                       "chcesz aby sie znalazły na karcie i ponownie wybierz przycisk \"Podgląd\"."));
    } else {
        // The preview is a local dialog run modally, so it is finished and gone before the buttons
        // are refreshed.
        TTarvolimiaCardEditForm preview;
        preview.CardEditMode = 1;
        preview.ViewOnly = 1;
        preview.FieldList = list;
        ExecModal(this, preview);
    }
    // Buttons are refreshed whether or not the preview ran.
    UpdateButtons();
}

void TTarvolimiaFormEditForm::TarvolimiaFormEditCloseImageClick()
{
    // No save is attempted on this path, whatever has been typed.
    CloseWithoutResult();
}
