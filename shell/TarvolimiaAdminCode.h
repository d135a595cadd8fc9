#pragma once

// The administrator password dialog: the present password and a new one typed twice. It writes nothing; the opener
// reads NewPassword when DialogResult is 1. "Zatwierdź" is enabled only while every check holds, in this order:
// the present password is right, both new ones have at least 8 characters, both are valid password texts, and
// they are equal.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaAdminForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaAdminForm();

    // In: the administrator's stored password (a hash, or a legacy plain password).
    QString CurrentPassword;
    // Out: the new password, trimmed.
    QString NewPassword;

    QLabel *TarvolimiaAdminImage1;
    QFrame *TarvolimiaAdminBevel1;
    Platform::ReadOnlyMemo *TarvolimiaAdminHelpText;
    QFrame *TarvolimiaAdminBevel2;
    QLabel *TarvolimiaAdminLabel1;
    QLineEdit *TarvolimiaAdminEdit1;
    QLabel *TarvolimiaAdminLabel2;
    QLineEdit *TarvolimiaAdminEdit2;
    QLabel *TarvolimiaAdminLabel3;
    QLineEdit *TarvolimiaAdminEdit3;
    QFrame *TarvolimiaAdminBevel9;
    ImageButton *TarvolimiaAdminView;
    ImageButton *TarvolimiaAdminOk;
    ImageButton *TarvolimiaAdminClose;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void TarvolimiaAdminEditChange();
    void TarvolimiaAdminViewImageClick();
    void TarvolimiaAdminOkImageClick();
    void TarvolimiaAdminCloseImageClick();
    bool CurrentPasswordMatches();

    bool ShowPasswords = false;
    // The hash is slow by design: the verdict on the present password is kept for the text it was given on.
    QString checkedText_;
    bool checkedMatch_ = false;
    bool checked_ = false;
};
