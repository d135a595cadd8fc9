#pragma once

// The users administration window: the ordinary users in a grid, sorted by surname and first name, with buttons to
// create, correct and delete users, edit their rights and replace the administrator's password. Only the
// administrator reaches it, so it tests no right.

#include "core/ui/ConventionDialog.h"

#include <vector>

class ImageButton;
class QFrame;
class QLabel;
class StartTimer;

namespace Platform
{
class ReadOnlyMemo;
class StringGrid;
} // namespace Platform

class TTarvolimiaSetupForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaSetupForm();

    // One per ordinary user, in grid order. The stored password stays in the file.
    struct UserRow
    {
        QString firstName;
        QString surname;
        QString identifier;
        QString position;
        QString department;
        QString userId;
    };
    std::vector<UserRow> UserRows;

    QLabel *TarvolimiaSetupImage1;
    QFrame *TarvolimiaSetupBevel1;
    Platform::ReadOnlyMemo *TarvolimiaSetupHelpText;
    QFrame *TarvolimiaSetupBevel2;
    Platform::StringGrid *TarvolimiaSetupList;
    ImageButton *TarvolimiaSetupAdd;
    ImageButton *TarvolimiaSetupCorect;
    ImageButton *TarvolimiaSetupRight;
    ImageButton *TarvolimiaSetupDelete;
    ImageButton *TarvolimiaSetupAdmin;
    ImageButton *TarvolimiaSetupClose;
    StartTimer *TarvolimiaSetupStartTimer;

protected:
    void FormShow() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void LoadUsers();
    void FillUserGrid();
    // The UserRows index of the grid's current row; -1 when it lists no user.
    int CurrentUserIndex() const;
    void SelectUser(const QString &userId);
    QString OtherNameKeys(int leftOut) const;
    void EditUser(int index);
    void TarvolimiaSetupListClick();
    void TarvolimiaSetupAddImageClick();
    void TarvolimiaSetupCorectImageClick();
    void TarvolimiaSetupRightImageClick();
    void TarvolimiaSetupDeleteImageClick();
    void TarvolimiaSetupAdminImageClick();
    void TarvolimiaSetupCloseImageClick();
};
