/*
 * Builds the administrator password dialog from the shared header and three masked fields, and
 * decides when Zatwierdź may be pressed. Every text change made outside a busy scope asks for the
 * buttons to be updated. SetButtons then trims the new password into NewPassword and enables Ok
 * only when the present password verifies against CurrentPassword and the new texts pass the
 * length, validity and equality checks. FormShow clears the fields under a busy scope, and Ok sets
 * DialogResult to 1 and closes, leaving NewPassword for the opener.
 */
#include "shell/TarvolimiaAdminCode.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

constexpr int kPasswordLength = 32;
// The minimum applies to the trimmed texts, so leading and trailing spaces do not count toward the
// 8.
constexpr int kMinimumLength = 8;

} // namespace

TTarvolimiaAdminForm::TTarvolimiaAdminForm() : ConventionDialog(394, 192, QStringLiteral("Hasło administratora"))
{
    const Header header = AddHeader(QStringLiteral("Administration"), QStringLiteral("TarvolimiaAdmin"),
                                    QStringLiteral("Okienko umożliwia zmianę dotychczasowego hasła administratora."));
    TarvolimiaAdminImage1 = header.picture;
    TarvolimiaAdminBevel1 = header.sideRule;
    TarvolimiaAdminHelpText = header.help;
    TarvolimiaAdminBevel2 = header.underRule;

    // Example: index 2 at y 99 gives TarvolimiaAdminLabel2 at (8, 102) and TarvolimiaAdminEdit2 at
    // (82, 99), with the caption sitting 3 pixels below the top of its edit.
    const auto addField = [this](int index, const QString &caption, int y, QLabel *&label, QLineEdit *&edit) {
        const QString number = QString::number(index);
        label = AddCaption(this, QStringLiteral("TarvolimiaAdminLabel") + number, caption, QPoint(8, y + 3));
        edit = AddEdit(this, QStringLiteral("TarvolimiaAdminEdit") + number, QRect(82, y, 304, 21), kPasswordLength);
        edit->setEchoMode(QLineEdit::Password);
        connect(edit, &QLineEdit::textChanged, this, &TTarvolimiaAdminForm::TarvolimiaAdminEditChange);
    };
    addField(1, QStringLiteral("Obecne hasło"), 72, TarvolimiaAdminLabel1, TarvolimiaAdminEdit1);
    addField(2, QStringLiteral("Nowe hasło"), 99, TarvolimiaAdminLabel2, TarvolimiaAdminEdit2);
    addField(3, QStringLiteral("Powtórz hasło"), 126, TarvolimiaAdminLabel3, TarvolimiaAdminEdit3);
    TarvolimiaAdminBevel9 = AddBevel(this, QStringLiteral("TarvolimiaAdminBevel9"), QRect(8, 154, 378, 2));

    TarvolimiaAdminView = new ImageButton(this, QStringLiteral("TarvolimiaAdminView"), QStringLiteral("View"),
                                          QStringLiteral("Pokaż hasła"), QPoint(8, 161), QPoint(38, 169));
    TarvolimiaAdminOk = new ImageButton(this, QStringLiteral("TarvolimiaAdminOk"), QStringLiteral("Ok"),
                                        QStringLiteral("Zatwierdź"), QPoint(194, 161), QPoint(224, 169));
    TarvolimiaAdminClose = new ImageButton(this, QStringLiteral("TarvolimiaAdminClose"), QStringLiteral("Cancel"),
                                           QStringLiteral("Rezygnuj"), QPoint(294, 161), QPoint(324, 169));

    // Tab goes from the present password to the new one and then to the repeated one.
    setTabOrder(TarvolimiaAdminEdit1, TarvolimiaAdminEdit2);
    setTabOrder(TarvolimiaAdminEdit2, TarvolimiaAdminEdit3);

    connect(TarvolimiaAdminView, &ImageButton::Clicked, this, &TTarvolimiaAdminForm::TarvolimiaAdminViewImageClick);
    connect(TarvolimiaAdminOk, &ImageButton::Clicked, this, &TTarvolimiaAdminForm::TarvolimiaAdminOkImageClick);
    connect(TarvolimiaAdminClose, &ImageButton::Clicked, this, &TTarvolimiaAdminForm::TarvolimiaAdminCloseImageClick);
}

void TTarvolimiaAdminForm::FormShow()
{
    BeginFormShow();
    NewPassword.clear();
    ShowPasswords = false;
    {
        // Clearing the edits fires textChanged; inside this scope TarvolimiaAdminEditChange sees
        // Busy and skips the button update.
        const BusyScope busy(*this);
        for (QLineEdit *edit : {TarvolimiaAdminEdit1, TarvolimiaAdminEdit2, TarvolimiaAdminEdit3}) {
            edit->clear();
            // The fields are masked again on every show, even if they were visible when the dialog
            // was last closed.
            edit->setEchoMode(QLineEdit::Password);
        }
        TarvolimiaAdminView->Label()->setText(QStringLiteral("Pokaż hasła"));
        TarvolimiaAdminView->Label()->adjustSize();
    }
    EndFormShow(TarvolimiaAdminEdit1);
}

bool TTarvolimiaAdminForm::FormCloseQuery()
{
    return TarvolimiaAdminClose->IsEnabled();
}

bool TTarvolimiaAdminForm::CurrentPasswordMatches()
{
    const QString typed = TrimText(TarvolimiaAdminEdit1->text());
    // Verification runs again only when the trimmed text differs from the one last checked; typing
    // in the new-password fields re-runs SetButtons but reuses the kept verdict.
    if (!checked_ || typed != checkedText_) {
        checkedText_ = typed;
        // An empty present password never matches, and the stored value is not consulted for it.
        checkedMatch_ = !typed.isEmpty() && VerifyPassword(typed, CurrentPassword);
        checked_ = true;
    }
    return checkedMatch_;
}

void TTarvolimiaAdminForm::SetButtons()
{
    const QString newPassword = TarvolimiaAdminEdit2->text();
    const QString repeated = TarvolimiaAdminEdit3->text();
    // NewPassword is refreshed on every update, even while Ok stays disabled, so the opener must
    // check DialogResult first.
    NewPassword = TrimText(newPassword);
    TarvolimiaAdminView->SetEnabled(true);
    // Validity is checked on the untrimmed texts, while length and equality use the trimmed ones;
    // for example, " secret12 " and "secret12" count as equal and both count as 8 characters long.
    TarvolimiaAdminOk->SetEnabled(CurrentPasswordMatches() && NewPassword.size() >= kMinimumLength &&
                                  TrimText(repeated).size() >= kMinimumLength && IsValidPasswordText(newPassword) &&
                                  IsValidPasswordText(repeated) && NewPassword == TrimText(repeated));
    TarvolimiaAdminClose->SetEnabled(true);
}

void TTarvolimiaAdminForm::TarvolimiaAdminEditChange()
{
    // Changes made by code under a busy scope do not re-run the checks.
    if (!Busy)
        UpdateButtons();
}

void TTarvolimiaAdminForm::TarvolimiaAdminViewImageClick()
{
    ResetLabelFonts();
    ShowPasswords = !ShowPasswords;
    for (QLineEdit *edit : {TarvolimiaAdminEdit1, TarvolimiaAdminEdit2, TarvolimiaAdminEdit3})
        edit->setEchoMode(ShowPasswords ? QLineEdit::Normal : QLineEdit::Password);
    TarvolimiaAdminView->Label()->setText(ShowPasswords ? QStringLiteral("Ukryj hasła")
                                                        : QStringLiteral("Pokaż hasła"));
    TarvolimiaAdminView->Label()->adjustSize();
    UpdateButtons();
}

void TTarvolimiaAdminForm::TarvolimiaAdminOkImageClick()
{
    ResetLabelFonts();
    // A result of 1 tells the opener to read NewPassword.
    DialogResult = 1;
    close();
}

void TTarvolimiaAdminForm::TarvolimiaAdminCloseImageClick()
{
    ResetLabelFonts();
    CloseWithoutResult();
}
