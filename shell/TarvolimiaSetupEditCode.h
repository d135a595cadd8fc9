#pragma once

// The user edit dialog: creates an ordinary user or corrects one. The opener sets EntryId (empty for a new user)
// and OtherNameKeys (TAB, then each other user's identifier key followed by a TAB), and reads DialogResult and, on
// 1, EntryId. The user's rights are kept as found; the stored password is never shown: the password edit starts
// empty, and left empty it keeps the stored password. A failed write shows the critical-error dialog and leaves the
// dialog open; a user that could not be read keeps "Zapisz" disabled.

#include "core/UserEditing.h"
#include "core/ui/ConventionDialog.h"

#include <array>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class StartTimer;

namespace Platform
{
class MemoEdit;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaSetupEditForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaSetupEditForm();

    QString EntryId;
    QString OtherNameKeys;

    QLabel *TarvolimiaSetupEditImage1;
    QFrame *TarvolimiaSetupEditBevel1;
    Platform::ReadOnlyMemo *TarvolimiaSetupEditHelpText;
    QFrame *TarvolimiaSetupEditBevel2;
    QLabel *TarvolimiaSetupEditLabel1;
    QLineEdit *TarvolimiaSetupEditEdit1; // "Imię"
    QLabel *TarvolimiaSetupEditLabel2;
    QLineEdit *TarvolimiaSetupEditEdit2; // "Nazwisko"
    QLabel *TarvolimiaSetupEditLabel3;
    QLineEdit *TarvolimiaSetupEditEdit3; // "Identyfikator"
    QLabel *TarvolimiaSetupEditLabel4;
    QLineEdit *TarvolimiaSetupEditEdit4; // "Hasło"
    QLabel *TarvolimiaSetupEditLabel5;
    QLineEdit *TarvolimiaSetupEditEdit5; // "Stanowisko"
    QLabel *TarvolimiaSetupEditLabel6;
    QLineEdit *TarvolimiaSetupEditEdit6; // "Dział"
    QLabel *TarvolimiaSetupEditLabel7;
    QLineEdit *TarvolimiaSetupEditEdit7; // "Lokalizacja"
    QLabel *TarvolimiaSetupEditLabel8;
    Platform::MemoEdit *TarvolimiaSetupEditEdit8; // "Uwagi"
    ImageButton *TarvolimiaSetupEditPassword;     // "Kluczyk": a picture without a label
    QFrame *TarvolimiaSetupEditBevel9;
    ImageButton *TarvolimiaSetupEditSave;
    ImageButton *TarvolimiaSetupEditClose;
    StartTimer *TarvolimiaSetupEditStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void LoadUser();
    UserEntry Entry() const;
    bool SaveUser(const UserRecord &record);
    void TarvolimiaSetupEditNameChange();
    void TarvolimiaSetupEditEditChange();
    void TarvolimiaSetupEditPasswordImageClick();
    void TarvolimiaSetupEditSaveImageClick();
    void TarvolimiaSetupEditCloseImageClick();

    // The one-line edits in record order, with their typing limits.
    std::array<QLineEdit *, 7> LineEdits() const;

    int PasswordLevel = 0;
    UserRecord Stored; // as loaded; its rights and password are kept
    bool Loaded = false;
};
