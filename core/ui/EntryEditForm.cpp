/*
 * Builds the entry edit dialog and runs its load, edit and save cycle. FormShow clears and enables
 * both edits, and EndFormShow starts the timer. StartTimerWork then reads the entry through the
 * subclass's ReadEntry, and the Loaded flag set there decides whether "Zapisz" is enabled.
 * SaveImageClick checks the trimmed name with NameRefusal against OtherNameKeys, writes through
 * WriteEntry and closes through CloseAfterSave. Busy scopes around every fill the dialog does
 * itself keep Edit1Change from touching the buttons.
 */
#include "core/ui/EntryEditForm.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

constexpr int kNameLength = 256;
constexpr int kNoteLength = 1024;

bool NameKeyTaken(const QString &otherNameKeys, const QString &name)
{
    // Only a whole key between two tabs matches. With keys ab and cd listed, otherNameKeys is
    // "\t\tab\t\tcd\t", so the key ab is found but a alone is not.
    return otherNameKeys.contains(QLatin1Char('\t') + NormalizeKey(name) + QLatin1Char('\t'));
}

QString NameTakenMessage()
{
    return QStringLiteral("Element kartoteki o podanej nazwie już istnieje. Zmień nazwę i ponownie wybierz przycisk "
                          "\"Zapisz\".");
}

} // namespace

QString NoNameMessage()
{
    return QStringLiteral("Aby zapisać dane elementu musi ona posiadać nazwę. Podaj nazwę i ponownie wybierz przycisk "
                          "\"Zapisz\".");
}

QString NameRefusal(const QString &otherNameKeys, const QString &name, const QString &emptyNameMessage)
{
    // Emptiness is tested on the name as passed; SaveImageClick passes it through TrimText, so a
    // name of spaces only counts as empty.
    if (name.isEmpty())
        return emptyNameMessage;
    return NameKeyTaken(otherNameKeys, name) ? NameTakenMessage() : QString();
}

EntryEditForm::EntryEditForm(const EntryEditSetup &setup) : ConventionDialog(594, 222, setup.caption), setup_(setup)
{
    const QString &prefix = setup_.prefix;
    const auto name = [&prefix](const char *part) { return prefix + QLatin1String(part); };

    // The header's parts are kept as public members, under the names the rest of the program looks
    // them up by.
    const Header header = AddHeader(setup_.picture, prefix, setup_.helpText);
    Image1 = header.picture;
    Bevel1 = header.sideRule;
    HelpText = header.help;
    Bevel2 = header.underRule;
    Label1 = AddCaption(this, name("Label1"), QStringLiteral("Nazwa"), QPoint(8, 75));
    Edit1 = AddEdit(this, name("Edit1"), QRect(70, 72, 516, 21), kNameLength);
    Label2 = AddCaption(this, name("Label2"), QStringLiteral("Uwagi"), QPoint(8, 102));
    Edit2 = new Platform::MemoEdit(this);
    Edit2->setObjectName(name("Edit2"));
    Edit2->setGeometry(70, 99, 516, 78);
    Edit2->setMaxLength(kNoteLength);
    Bevel9 = AddBevel(this, name("Bevel9"), QRect(8, 183, 578, 2));
    Save = new ImageButton(this, name("Save"), QStringLiteral("Save"), QStringLiteral("Zapisz"), QPoint(413, 191),
                           QPoint(443, 199));
    Close = new ImageButton(this, name("Close"), QStringLiteral("Cancel"), QStringLiteral("Rezygnuj"), QPoint(494, 191),
                            QPoint(524, 200));
    Timer = AddStartTimer(name("StartTimer"));

    // Only the help box and the two edits enter the tab chain; the buttons are QObjects over
    // labels, not focusable widgets.
    setTabOrder(HelpText, Edit1);
    setTabOrder(Edit1, Edit2);

    // textChanged also fires on clear() and setText(); Edit1Change ignores those because they run
    // inside a BusyScope.
    connect(Edit1, &QLineEdit::textChanged, this, &EntryEditForm::Edit1Change);
    connect(Save, &ImageButton::Clicked, this, &EntryEditForm::SaveImageClick);
    connect(Close, &ImageButton::Clicked, this, &EntryEditForm::CloseImageClick);
}

EntryEditForm::~EntryEditForm() = default;

void EntryEditForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        setWindowTitle(setup_.caption);
        // A new entry counts as loaded at once, so EndFormShow's SetButtons enables "Zapisz". An
        // existing entry stays unloaded, with "Zapisz" disabled, until the start timer has read
        // it.
        Loaded = EntryId.isEmpty();
        Edit1->clear();
        Edit1->setEnabled(true);
        Edit2->clear();
        Edit2->setEnabled(true);
    }
    EndFormShow(Edit1);
}

bool EntryEditForm::FormCloseQuery()
{
    // The close box and close() both pass only while "Rezygnuj" is enabled, which SetButtons
    // always sets.
    return Close->IsEnabled();
}

void EntryEditForm::StartTimerWork()
{
    LoadEntry();
    Edit1->setFocus();
}

void EntryEditForm::LoadEntry()
{
    const BusyScope busy(*this);
    Edit1->clear();
    // Puts back the typing limit, which the load of a longer name may have raised.
    Edit1->setMaxLength(kNameLength);
    Edit2->clear();
    Loaded = EntryId.isEmpty();
    if (!Loaded) {
        QString name;
        QString note;
        if (ReadEntry(EntryId, name, note)) {
            // The limit is for typing: a longer name from the file is shown and saved whole.
            Edit1->setMaxLength(qMax(kNameLength, static_cast<int>(name.size())));
            Edit1->setText(name);
            Edit2->setPlainText(note);
            Loaded = true;
        } else {
            // Loaded stays false, so SetButtons keeps "Zapisz" disabled after the timer.
            ShowCriticalError(this);
        }
    }
}

void EntryEditForm::SetButtons()
{
    // An entry that could not be read is never saved over: its file may hold what this dialog cannot show.
    Save->SetEnabled(Loaded);
    Close->SetEnabled(true);
}

void EntryEditForm::Edit1Change()
{
    if (ChangedByUser())
        UpdateButtons();
}

void EntryEditForm::SaveImageClick()
{
    ResetLabelFonts();
    // The default emptyNameMessage, NoNameMessage, answers an empty name.
    const QString refusal = NameRefusal(OtherNameKeys, TrimText(Edit1->text()));
    if (!refusal.isEmpty()) {
        Refuse(refusal);
        return;
    }
    CloseAfterSave(SaveEntry());
}

bool EntryEditForm::SaveEntry()
{
    // Works on a copy, so a failed write leaves EntryId as it was; a successful write of a new
    // entry brings back the id it was given.
    QString id = EntryId;
    if (!WriteEntry(id, TrimText(Edit1->text()), TrimText(Edit2->StoredText())))
        return false;
    EntryId = id;
    return true;
}

void EntryEditForm::CloseImageClick()
{
    CloseWithoutResult();
}
