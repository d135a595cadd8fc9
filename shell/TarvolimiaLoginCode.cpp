/*
 * Builds the login dialog and checks the typed credentials against rows read from the user files.
 * When the start timer fires, LoadUsers reads every user file into UserRows. FindUser compares the
 * trimmed identifier without regard to ASCII case and checks the password through VerifyPassword;
 * on the first match it fills the public result fields and CurrentUserRights. "Zatwierdź" and
 * Enter both lead to FindUser and set DialogResult to 1 on success. Escape and "Rezygnuj" close
 * without it.
 */
#include "shell/TarvolimiaLoginCode.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/ProgramState.h"
#include "core/UserFiles.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/PasswordEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace
{

// Maximum length of both edits; the typed text is trimmed again before use.
constexpr int kFieldLength = 32;

} // namespace

TTarvolimiaLoginForm::TTarvolimiaLoginForm() : ConventionDialog(394, 164, QStringLiteral("Identyfikacja użytkownika"))
{
    TarvolimiaLoginHelpText = AddMemo(this, QStringLiteral("TarvolimiaLoginHelpText"), QRect(8, 8, 378, 50));
    TarvolimiaLoginLabel1 =
        AddCaption(this, QStringLiteral("TarvolimiaLoginLabel1"), QStringLiteral("Identyfikator"), QPoint(8, 73));
    TarvolimiaLoginEdit1 = AddEdit(this, QStringLiteral("TarvolimiaLoginEdit1"), QRect(96, 68, 290, 22), kFieldLength);
    TarvolimiaLoginLabel2 =
        AddCaption(this, QStringLiteral("TarvolimiaLoginLabel2"), QStringLiteral("Hasło"), QPoint(8, 101));
    TarvolimiaLoginEdit2 = AddEdit(this, QStringLiteral("TarvolimiaLoginEdit2"), QRect(96, 96, 290, 22), kFieldLength);
    // The password starts masked; the "Pokaż hasło" entry toggles this.
    Platform::SetPasswordMasked(TarvolimiaLoginEdit2, true);

    TarvolimiaLoginView = new ImageButton(this, QStringLiteral("TarvolimiaLoginView"), QStringLiteral("View"),
                                          QStringLiteral("Pokaż hasło"), QPoint(8, 132), QPoint(38, 140));
    TarvolimiaLoginSet = new ImageButton(this, QStringLiteral("TarvolimiaLoginSet"), QStringLiteral("Ok"),
                                         QStringLiteral("Zatwierdź"), QPoint(192, 132), QPoint(222, 140));
    TarvolimiaLoginClose = new ImageButton(this, QStringLiteral("TarvolimiaLoginClose"), QStringLiteral("Cancel"),
                                           QStringLiteral("Rezygnuj"), QPoint(294, 132), QPoint(324, 140));
    TarvolimiaLoginStartTimer = AddStartTimer(QStringLiteral("TarvolimiaLoginStartTimer"));

    connect(TarvolimiaLoginEdit1, &QLineEdit::textChanged, this, &TTarvolimiaLoginForm::TarvolimiaLoginEditChange);
    connect(TarvolimiaLoginEdit2, &QLineEdit::textChanged, this, &TTarvolimiaLoginForm::TarvolimiaLoginEditChange);
    connect(TarvolimiaLoginView, &ImageButton::Clicked, this, &TTarvolimiaLoginForm::TarvolimiaLoginViewImageClick);
    connect(TarvolimiaLoginSet, &ImageButton::Clicked, this, &TTarvolimiaLoginForm::TarvolimiaLoginSetImageClick);
    connect(TarvolimiaLoginClose, &ImageButton::Clicked, this, &TTarvolimiaLoginForm::TarvolimiaLoginCloseImageClick);

    // Filters on the dialog and on both edits, so a key released inside an edit reaches
    // eventFilter first.
    installEventFilter(this);
    TarvolimiaLoginEdit1->installEventFilter(this);
    TarvolimiaLoginEdit2->installEventFilter(this);
}

// Clears the result fields, so a dialog shown again never reports an earlier user. UserRows is
// left alone here and is rebuilt only by LoadUsers.
void TTarvolimiaLoginForm::FormShow()
{
    BeginFormShow();
    PasswordShown = false;
    FirstName.clear();
    Surname.clear();
    Identifier.clear();
    Password.clear();
    UserId.clear();
    {
        const BusyScope busy(*this);
        TarvolimiaLoginHelpText->setPlainText(QStringLiteral(
            "Okienko pojawia się przy uruchomieniu programu. Jego zadanie to identyfikacja osoby uruchamiającej "
            "program. Po podaniu identyfikatora oraz hasła zatwierdzamy przyciskiem \"Zatwierdź\". W przypadku podania "
            "błędnych danych zostaniemy o tym poinformowani, a program będzie oczekiwał na podanie poprawnych "
            "danych."));
        TarvolimiaLoginEdit1->clear();
        TarvolimiaLoginEdit2->clear();
    }
    EndFormShow(TarvolimiaLoginEdit1);
}

// Closing is allowed while "Rezygnuj" is enabled, and SetButtons always enables it.
bool TTarvolimiaLoginForm::FormCloseQuery()
{
    return TarvolimiaLoginClose->IsEnabled();
}

void TTarvolimiaLoginForm::StartTimerWork()
{
    LoadUsers();
    TarvolimiaLoginEdit1->setFocus();
}

// Rebuilds UserRows from scratch, one row per user the scan reports. An administrator's row gets
// the fixed identifier "Fuxel" in place of the record's own, and no names or rights.
// CurrentUserRights is therefore empty after such a login.
void TTarvolimiaLoginForm::LoadUsers()
{
    const BusyScope busy(*this);
    UserRows.clear();
    const FolderScanResult scan = ScanUsers([&](const ScannedUser &user) {
        UserRow row;
        row.userId = user.id;
        if (user.record.IsAdministrator()) {
            row.identifier = QStringLiteral("Fuxel");
            row.password = user.record.password;
        } else {
            row.firstName = user.record.firstName;
            row.surname = user.record.surname;
            row.identifier = user.record.identifier;
            row.password = user.record.password;
            row.rights = user.record.RightsText();
        }
        UserRows << row;
    });
    // Only a scan that failed for every file is shown; files that fail singly simply give no row.
    if (scan.AllFailed())
        ShowCriticalError(this);
}

// The identifier is trimmed and ASCII-lower-cased on both sides, so " Adam " matches a stored
// "ADAM". The password is only trimmed. Rows are tried in folder order, and the first that matches
// wins.
bool TTarvolimiaLoginForm::FindUser()
{
    const QString typedId = LowerAscii(TrimText(TarvolimiaLoginEdit1->text()));
    const QString typedPassword = TrimText(TarvolimiaLoginEdit2->text());
    for (const UserRow &row : std::as_const(UserRows)) {
        if (LowerAscii(row.identifier) != typedId || !VerifyPassword(typedPassword, row.password))
            continue;
        FirstName = row.firstName;
        Surname = row.surname;
        Identifier = row.identifier;
        Password = row.password;
        UserId = row.userId;
        // A password still stored as typed is hashed now; a failed write costs nothing, the next login tries again.
        QString hashed;
        if (IsLegacyPassword(row.password) && StoreLegacyPasswordHashed(row.userId, row.password, hashed))
            Password = hashed;
        // Set here, so the main window can read the rights as soon as the dialog returns 1.
        CurrentUserRights = row.rights;
        return true;
    }
    // Both fields are cleared, which disables "Zatwierdź" through SetButtons until both are filled
    // again.
    ShowInformation(this, QStringLiteral("Nieznaleziono użytkownika lub hasło jest niepoprawne."));
    TarvolimiaLoginEdit1->clear();
    TarvolimiaLoginEdit2->clear();
    TarvolimiaLoginEdit1->setFocus();
    UpdateButtons();
    return false;
}

// "Zatwierdź" needs both fields to be nonblank after trimming, so a field holding only spaces
// keeps it disabled.
void TTarvolimiaLoginForm::SetButtons()
{
    TarvolimiaLoginView->SetEnabled(true);
    TarvolimiaLoginClose->SetEnabled(true);
    TarvolimiaLoginSet->SetEnabled(!TrimText(TarvolimiaLoginEdit1->text()).isEmpty() &&
                                   !TrimText(TarvolimiaLoginEdit2->text()).isEmpty());
}

// Changes the program makes to the edits do not refresh the buttons.
void TTarvolimiaLoginForm::TarvolimiaLoginEditChange()
{
    if (ChangedByUser())
        UpdateButtons();
}

// Toggles the masking and the caption together. The label is resized because "Ukryj hasło" and
// "Pokaż hasło" differ in width.
void TTarvolimiaLoginForm::TarvolimiaLoginViewImageClick()
{
    ResetLabelFonts();
    PasswordShown = !PasswordShown;
    Platform::SetPasswordMasked(TarvolimiaLoginEdit2, !PasswordShown);
    TarvolimiaLoginView->Label()->setText(PasswordShown ? QStringLiteral("Ukryj hasło")
                                                        : QStringLiteral("Pokaż hasło"));
    TarvolimiaLoginView->Label()->adjustSize();
    UpdateButtons();
}

// On success DialogResult is set before close(), so the opener sees 1. On failure FindUser has
// already cleared both edits.
void TTarvolimiaLoginForm::TarvolimiaLoginSetImageClick()
{
    ResetLabelFonts();
    if (FindUser()) {
        DialogResult = 1;
        close();
    } else {
        UpdateButtons();
    }
}

void TTarvolimiaLoginForm::TarvolimiaLoginCloseImageClick()
{
    CloseWithoutResult();
}

// Only key releases are intercepted. A release that FormKeyUp handles is consumed; every other
// event goes to the base filter.
bool TTarvolimiaLoginForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && FormKeyUp(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return ConventionDialog::eventFilter(watched, event);
}

// Returns true for the keys it handles. Escape and both Enter keys are handled whatever the state
// of the fields.
bool TTarvolimiaLoginForm::FormKeyUp(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        // DialogResult is set to 0 explicitly, so Escape never reports a login even if an earlier
        // value was left.
        DialogResult = 0;
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts like "Zatwierdź", and only while it is enabled: an unreadable user file gives a row with an
        // empty identifier and password that must never let anyone in.
        if (TarvolimiaLoginSet->IsEnabled() && FindUser()) {
            DialogResult = 1;
            close();
        }
        // Enter is consumed even when no login happens, so the edits never see its release.
        return true;
    default:
        return false;
    }
}
