/*
 * Lets the administrator create an ordinary user or correct one. FormShow empties the seven
 * one-line edits and the notes memo, and StartTimerWork then reads the record named by EntryId
 * into them, leaving the password edit blank. While the user types, the two name edits derive the
 * identifier, and the key button fills the password with generated text. "Zapisz" checks the
 * required fields and the identifier, builds a record from the edits and Stored, writes it as new
 * or changed, and hands the outcome to CloseAfterSave. The change handlers return early while Busy
 * is set, so text the code fills in itself does not re-derive the identifier or refresh the
 * buttons.
 */
#include "shell/TarvolimiaSetupEditCode.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/UserEditing.h"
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

// Typing limits in record order: first name, surname, identifier and password get 32 characters,
// and position, department and location get 256. The indexes match LineEdits(), the captions and
// the fields array in LoadUser.
constexpr std::array<int, 7> kLineLimits = {32, 32, 32, 32, 256, 256, 256};
constexpr int kNotesLimit = 1024;
// Positions in kLineLimits and LineEdits(); the password row is drawn narrower to leave room for
// the key button.
constexpr int kIdentifierIndex = 2;
constexpr int kPasswordIndex = 3;

const QString kMissingFields =
    QStringLiteral("Aby zapisać dane użytkownika musi ona posiadać imię, nazwisko, identyfikator oraz hasło. "
                   "Wypełnij podane parametry i ponownie wybierz przycisk \"Zapisz\".");
const QString kIdentifierTaken = QStringLiteral("Użytkownik o podanym identyfikatorze już istnieje.");

// The limits are for typing: a longer text from the file or derived from the names is shown whole.
void SetFieldText(QLineEdit *edit, const QString &text, int limit)
{
    // QLineEdit cuts text to its maxLength, so the limit is first raised to the text's length. For
    // example, a 40-character identifier with limit 32 sets maxLength 40 and shows all 40
    // characters. Setting an empty text brings the limit back to 32.
    edit->setMaxLength(qMax(limit, static_cast<int>(text.size())));
    edit->setText(text);
}

} // namespace

// Fixed 394 by 382 layout; each widget is placed by absolute coordinates.
TTarvolimiaSetupEditForm::TTarvolimiaSetupEditForm()
    : ConventionDialog(394, 382, QStringLiteral("Edycja danych użytkownika"))
{
    const Header header = AddHeader(
        QStringLiteral("Administration"), QStringLiteral("TarvolimiaSetupEdit"),
        QStringLiteral("Okienko umożliwia tworzenie i poprawianie danych użytkowników. Polami wymaganymi są: imię, "
                       "nazwisko, identyfikator i hasło. Pozostałe pola mogą posłużyć informacyjnie, opisując "
                       "dodatkowo użytkowników. Przycisk \"Kluczyk\" umożliwia wygenerowanie przykładowych haseł w 3 "
                       "poziomach trudności."));
    TarvolimiaSetupEditImage1 = header.picture;
    TarvolimiaSetupEditBevel1 = header.sideRule;
    TarvolimiaSetupEditHelpText = header.help;
    TarvolimiaSetupEditBevel2 = header.underRule;

    const char *captions[] = {"Imię",       "Nazwisko", "Identyfikator", "Hasło",
                              "Stanowisko", "Dział",    "Lokalizacja",   "Uwagi"};
    QLabel **labels[] = {&TarvolimiaSetupEditLabel1, &TarvolimiaSetupEditLabel2, &TarvolimiaSetupEditLabel3,
                         &TarvolimiaSetupEditLabel4, &TarvolimiaSetupEditLabel5, &TarvolimiaSetupEditLabel6,
                         &TarvolimiaSetupEditLabel7, &TarvolimiaSetupEditLabel8};
    QLineEdit **edits[] = {&TarvolimiaSetupEditEdit1, &TarvolimiaSetupEditEdit2, &TarvolimiaSetupEditEdit3,
                           &TarvolimiaSetupEditEdit4, &TarvolimiaSetupEditEdit5, &TarvolimiaSetupEditEdit6,
                           &TarvolimiaSetupEditEdit7};
    // Eight rows 27 px apart, starting at y 72; the label sits 3 px lower than its edit. Only the
    // first seven rows get a line edit; row 8 (y 261) holds the notes memo made below. The
    // password row (i = 3, y 153) is 282 px wide and ends at x 359, just left of the key button at
    // x 365.
    for (int i = 0; i < 8; ++i) {
        const QString number = QString::number(i + 1);
        const int y = 72 + 27 * i;
        *labels[i] = AddCaption(this, QStringLiteral("TarvolimiaSetupEditLabel") + number,
                                QString::fromUtf8(captions[i]), QPoint(8, y + 3));
        if (i < 7) {
            const int width = i == kPasswordIndex ? 282 : 309;
            *edits[i] = AddEdit(this, QStringLiteral("TarvolimiaSetupEditEdit") + number, QRect(77, y, width, 21),
                                kLineLimits[i]);
        }
    }
    // The notes get a multi-line memo of 1024 characters instead of a line edit, on the eighth
    // row's y of 261.
    TarvolimiaSetupEditEdit8 = new Platform::MemoEdit(this);
    TarvolimiaSetupEditEdit8->setObjectName(QStringLiteral("TarvolimiaSetupEditEdit8"));
    TarvolimiaSetupEditEdit8->setGeometry(77, 261, 309, 76);
    TarvolimiaSetupEditEdit8->setMaxLength(kNotesLimit);

    ImageButtonLook key;
    key.pictureSize = 21;
    key.pictureByState = false;
    // A 21 px picture without a caption, scaled to fit, on the password row.
    TarvolimiaSetupEditPassword =
        new ImageButton(this, QStringLiteral("TarvolimiaSetupEditPassword"), QStringLiteral("PasswordColor"), QString(),
                        QPoint(365, 153), QPoint(386, 153), key);
    TarvolimiaSetupEditPassword->Image()->setScaledContents(true);

    TarvolimiaSetupEditBevel9 = AddBevel(this, QStringLiteral("TarvolimiaSetupEditBevel9"), QRect(8, 343, 378, 2));
    TarvolimiaSetupEditSave = new ImageButton(this, QStringLiteral("TarvolimiaSetupEditSave"), QStringLiteral("Save"),
                                              QStringLiteral("Zapisz"), QPoint(218, 351), QPoint(248, 359));
    TarvolimiaSetupEditClose =
        new ImageButton(this, QStringLiteral("TarvolimiaSetupEditClose"), QStringLiteral("Cancel"),
                        QStringLiteral("Rezygnuj"), QPoint(294, 351), QPoint(324, 359));
    TarvolimiaSetupEditStartTimer = AddStartTimer(QStringLiteral("TarvolimiaSetupEditStartTimer"));

    // Tab moves from the help text through the seven edits in record order and ends on the notes.
    QWidget *previous = TarvolimiaSetupEditHelpText;
    for (QLineEdit *edit : LineEdits()) {
        setTabOrder(previous, edit);
        previous = edit;
    }
    setTabOrder(previous, TarvolimiaSetupEditEdit8);

    // Only the two names feed the identifier; every other edit just refreshes the buttons.
    connect(TarvolimiaSetupEditEdit1, &QLineEdit::textChanged, this,
            &TTarvolimiaSetupEditForm::TarvolimiaSetupEditNameChange);
    connect(TarvolimiaSetupEditEdit2, &QLineEdit::textChanged, this,
            &TTarvolimiaSetupEditForm::TarvolimiaSetupEditNameChange);
    for (QLineEdit *edit : {TarvolimiaSetupEditEdit3, TarvolimiaSetupEditEdit4, TarvolimiaSetupEditEdit5,
                            TarvolimiaSetupEditEdit6, TarvolimiaSetupEditEdit7})
        connect(edit, &QLineEdit::textChanged, this, &TTarvolimiaSetupEditForm::TarvolimiaSetupEditEditChange);
    connect(TarvolimiaSetupEditEdit8, &QPlainTextEdit::textChanged, this,
            &TTarvolimiaSetupEditForm::TarvolimiaSetupEditEditChange);
    connect(TarvolimiaSetupEditPassword, &ImageButton::Clicked, this,
            &TTarvolimiaSetupEditForm::TarvolimiaSetupEditPasswordImageClick);
    connect(TarvolimiaSetupEditSave, &ImageButton::Clicked, this,
            &TTarvolimiaSetupEditForm::TarvolimiaSetupEditSaveImageClick);
    connect(TarvolimiaSetupEditClose, &ImageButton::Clicked, this,
            &TTarvolimiaSetupEditForm::TarvolimiaSetupEditCloseImageClick);
}

std::array<QLineEdit *, 7> TTarvolimiaSetupEditForm::LineEdits() const
{
    return {TarvolimiaSetupEditEdit1, TarvolimiaSetupEditEdit2, TarvolimiaSetupEditEdit3, TarvolimiaSetupEditEdit4,
            TarvolimiaSetupEditEdit5, TarvolimiaSetupEditEdit6, TarvolimiaSetupEditEdit7};
}

// A new user has nothing to read, so Loaded starts true and "Zapisz" is usable. An existing user
// stays unloaded until LoadUser succeeds. Clearing through SetFieldText also lowers every limit
// that a previous user's long text may have raised.
void TTarvolimiaSetupEditForm::FormShow()
{
    BeginFormShow();
    PasswordLevel = 0;
    Stored = UserRecord();
    Loaded = EntryId.isEmpty();
    {
        const BusyScope busy(*this);
        const std::array<QLineEdit *, 7> edits = LineEdits();
        for (std::size_t i = 0; i < edits.size(); ++i) {
            SetFieldText(edits[i], QString(), kLineLimits[i]);
            edits[i]->setEnabled(true);
        }
        TarvolimiaSetupEditEdit8->clear();
        TarvolimiaSetupEditEdit8->setEnabled(true);
    }
    EndFormShow(TarvolimiaSetupEditEdit1);
}

// The window can be closed only while "Rezygnuj" is enabled.
bool TTarvolimiaSetupEditForm::FormCloseQuery()
{
    return TarvolimiaSetupEditClose->IsEnabled();
}

// The record is read after the window is shown, then focus returns to the first name.
void TTarvolimiaSetupEditForm::StartTimerWork()
{
    LoadUser();
    TarvolimiaSetupEditEdit1->setFocus();
}

void TTarvolimiaSetupEditForm::LoadUser()
{
    // A new user has no record, so the edits stay empty.
    if (EntryId.isEmpty())
        return;
    {
        const BusyScope busy(*this);
        UserRecord record;
        Loaded = ReadOrdinaryUser(EntryId, record);
        if (Loaded) {
            Stored = record;
            // The password slot is an empty string, so the stored password never reaches the
            // screen.
            const QString fields[] = {record.firstName, record.surname,    record.identifier, QString(),
                                      record.position,  record.department, record.location};
            const std::array<QLineEdit *, 7> edits = LineEdits();
            for (std::size_t i = 0; i < edits.size(); ++i)
                SetFieldText(edits[i], fields[i], kLineLimits[i]);
            TarvolimiaSetupEditEdit8->setPlainText(record.notes);
        }
    }
    // When the read fails, Loaded stays false, which keeps "Zapisz" disabled through SetButtons.
    if (!Loaded)
        ShowCriticalError(this);
}

void TTarvolimiaSetupEditForm::SetButtons()
{
    TarvolimiaSetupEditSave->SetEnabled(Loaded);
    TarvolimiaSetupEditClose->SetEnabled(true);
}

void TTarvolimiaSetupEditForm::TarvolimiaSetupEditNameChange()
{
    // Skipped while the fields are being filled in code, so a loaded identifier is not
    // overwritten.
    if (Busy)
        return;
    // Every change of either name derives the identifier anew, over one typed by hand.
    const QString identifier = DeriveIdentifier(TarvolimiaSetupEditEdit1->text(), TarvolimiaSetupEditEdit2->text());
    // When nothing can be derived, the identifier already in the edit stays.
    if (!identifier.isEmpty())
        SetFieldText(TarvolimiaSetupEditEdit3, identifier, kLineLimits[kIdentifierIndex]);
    UpdateButtons();
}

void TTarvolimiaSetupEditForm::TarvolimiaSetupEditEditChange()
{
    if (!Busy)
        UpdateButtons();
}

void TTarvolimiaSetupEditForm::TarvolimiaSetupEditPasswordImageClick()
{
    const BusyScope busy(*this);
    // Each click steps to the next difficulty level, with lengths 8, 12 and 16 for levels 0, 1 and
    // 2, then back to level 0. The scope keeps the edit's change handler from refreshing the
    // buttons.
    TarvolimiaSetupEditEdit4->setText(RandomText(PasswordLevel, PasswordLevel * 4 + 8));
    PasswordLevel = (PasswordLevel + 1) % 3;
}

void TTarvolimiaSetupEditForm::TarvolimiaSetupEditSaveImageClick()
{
    ResetLabelFonts();
    // A stored password stays when the edit is left empty; only a user without one must be given one.
    const bool needsPassword = Stored.password.isEmpty();
    // The name and password checks use trimmed text, so an edit holding only spaces counts as
    // empty.
    const QString identifier = TrimText(TarvolimiaSetupEditEdit3->text());
    if (TrimText(TarvolimiaSetupEditEdit1->text()).isEmpty() || TrimText(TarvolimiaSetupEditEdit2->text()).isEmpty() ||
        identifier.isEmpty() || (needsPassword && TrimText(TarvolimiaSetupEditEdit4->text()).isEmpty())) {
        Refuse(kMissingFields);
        return;
    }
    // The administrator's identifier is taken too: the record is not built for it, since an ordinary user holding
    // it would log in as the administrator.
    const QString key = QLatin1Char('\t') + NormalizeKey(identifier) + QLatin1Char('\t');
    UserRecord record;
    if (OtherNameKeys.contains(key) || !BuildUserRecord(Entry(), Stored, record)) {
        Refuse(kIdentifierTaken);
        return;
    }
    // CloseAfterSave gets false when the write failed and true when it succeeded.
    CloseAfterSave(SaveUser(record));
}

// Gathers the raw, untrimmed texts of every field; an empty password is passed on as typed, for
// BuildUserRecord to keep the stored one.
UserEntry TTarvolimiaSetupEditForm::Entry() const
{
    UserEntry entry;
    entry.firstName = TarvolimiaSetupEditEdit1->text();
    entry.surname = TarvolimiaSetupEditEdit2->text();
    entry.identifier = TarvolimiaSetupEditEdit3->text();
    entry.password = TarvolimiaSetupEditEdit4->text();
    entry.position = TarvolimiaSetupEditEdit5->text();
    entry.department = TarvolimiaSetupEditEdit6->text();
    entry.location = TarvolimiaSetupEditEdit7->text();
    entry.notes = TarvolimiaSetupEditEdit8->StoredText();
    return entry;
}

bool TTarvolimiaSetupEditForm::SaveUser(const UserRecord &record)
{
    const BusyScope busy(*this);
    bool saved = false;
    // A new user's id is known only after the write, and EntryId hands it back to the opener.
    if (EntryId.isEmpty()) {
        QString id;
        saved = WriteNewUserRecord(record, id);
        if (saved)
            EntryId = id;
    } else {
        saved = WriteChangedUserRecord(EntryId, record);
    }
    // After a successful write, Stored holds what was written, so a later save keeps this record's
    // password and rights.
    if (saved)
        Stored = record;
    return saved;
}

void TTarvolimiaSetupEditForm::TarvolimiaSetupEditCloseImageClick()
{
    // Leaves without writing anything, whatever was typed.
    ResetLabelFonts();
    CloseWithoutResult();
}
