#pragma once

// The login dialog: reads every user file once, then matches the typed identifier and password against them.
// DialogResult is 1 with the result fields set and CurrentUserRights filled when a user was found, 0 when the
// user gave up.

#include "core/ui/ConventionDialog.h"

#include <QList>

class ImageButton;
class QLabel;
class QLineEdit;
class StartTimer;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaLoginForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaLoginForm();

    // Results, read when DialogResult is 1. Password is the value the user's record now stores: a hash, unless a
    // legacy plain password could not yet be stored hashed.
    QString FirstName;
    QString Surname;
    QString Identifier;
    QString Password;
    QString UserId;

    // One per readable user file, in folder order.
    struct UserRow
    {
        QString firstName;
        QString surname;
        QString identifier;
        QString password;
        QString userId;
        QString rights; // as CurrentUserRights will hold them
    };
    QList<UserRow> UserRows;

    Platform::ReadOnlyMemo *TarvolimiaLoginHelpText;
    QLabel *TarvolimiaLoginLabel1;
    QLineEdit *TarvolimiaLoginEdit1;
    QLabel *TarvolimiaLoginLabel2;
    QLineEdit *TarvolimiaLoginEdit2;
    ImageButton *TarvolimiaLoginView;
    ImageButton *TarvolimiaLoginSet;
    ImageButton *TarvolimiaLoginClose;
    StartTimer *TarvolimiaLoginStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;
    // Key preview: the dialog sees the keys released in its edits before they do.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadUsers();
    bool FindUser();
    void TarvolimiaLoginEditChange();
    void TarvolimiaLoginViewImageClick();
    void TarvolimiaLoginSetImageClick();
    void TarvolimiaLoginCloseImageClick();
    bool FormKeyUp(int key);

    bool PasswordShown = false;
};
