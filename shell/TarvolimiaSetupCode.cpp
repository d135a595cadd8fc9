/*
 * Runs the program-administration dialog: a grid of the non-administrator users, with buttons to
 * add, correct, delete, set rights and change the administrator password. FormShow sets up an
 * empty six-column grid with one row. The start timer's StartTimerWork then loads the users, sorts
 * them and fills the grid. Each row keeps its UserRows index in column 0, and CurrentUserIndex
 * reads it back for every action. After an edit or delete succeeds, the list is loaded and filled
 * again from the stored files, and the buttons are updated.
 */
#include "shell/TarvolimiaSetupCode.h"

#include "core/Helpers.h"
#include "core/PolishOrder.h"
#include "core/ProgramState.h"
#include "core/UserFiles.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "platform/ui/StringGrid.h"
#include "shell/TarvolimiaAdminCode.h"
#include "shell/TarvolimiaSetupEditCode.h"
#include "shell/TarvolimiaSetupRightCode.h"

#include <QLabel>

#include <algorithm>

namespace
{

// Pixel height of each grid row.
constexpr int kRowHeight = 16;

} // namespace

// A fixed 594 by 324 dialog; the header's picture, rules and help text are kept in members, and
// the buttons sit at fixed points.
TTarvolimiaSetupForm::TTarvolimiaSetupForm() : ConventionDialog(594, 324, QStringLiteral("Administracja programem"))
{
    const Header header = AddHeader(
        QStringLiteral("Administration"), QStringLiteral("TarvolimiaSetup"),
        QStringLiteral("Okienko umożliwa tworzenie i usuwanie użytkowników, nadawanie im praw oraz zmianę hasła "
                       "administratora."));
    TarvolimiaSetupImage1 = header.picture;
    TarvolimiaSetupBevel1 = header.sideRule;
    TarvolimiaSetupHelpText = header.help;
    TarvolimiaSetupBevel2 = header.underRule;

    TarvolimiaSetupList = new Platform::StringGrid(this, kRowHeight);
    TarvolimiaSetupList->setObjectName(QStringLiteral("TarvolimiaSetupList"));
    TarvolimiaSetupList->setGeometry(8, 72, 578, 177);

    // Names and picture keys are plain Latin-1, while captions are read as UTF-8 because they hold
    // Polish letters such as "ń" and "ł"; each button also gets a second point 30 right and 8 down
    // from its position.
    const auto addButton = [this](const char *name, const char *picture, const char *caption, QPoint at) {
        return new ImageButton(this, QString::fromLatin1(name), QString::fromLatin1(picture),
                               QString::fromUtf8(caption), at, at + QPoint(30, 8));
    };
    TarvolimiaSetupAdd = addButton("TarvolimiaSetupAdd", "Add", "Utwórz", QPoint(8, 255));
    TarvolimiaSetupCorect = addButton("TarvolimiaSetupCorect", "Corect", "Popraw", QPoint(90, 255));
    TarvolimiaSetupRight = addButton("TarvolimiaSetupRight", "Right", "Prawa", QPoint(175, 255));
    TarvolimiaSetupDelete = addButton("TarvolimiaSetupDelete", "Delete", "Usuń", QPoint(506, 255));
    TarvolimiaSetupAdmin = addButton("TarvolimiaSetupAdmin", "Password", "Hasło administratora", QPoint(8, 292));
    TarvolimiaSetupClose = addButton("TarvolimiaSetupClose", "Cancel", "Zamknij", QPoint(506, 293));
    TarvolimiaSetupStartTimer = AddStartTimer(QStringLiteral("TarvolimiaSetupStartTimer"));

    // Bound to currentCellChanged, so arrow keys as well as clicks reach the handler.
    connect(TarvolimiaSetupList, &QTableWidget::currentCellChanged, this,
            &TTarvolimiaSetupForm::TarvolimiaSetupListClick);
    connect(TarvolimiaSetupAdd, &ImageButton::Clicked, this, &TTarvolimiaSetupForm::TarvolimiaSetupAddImageClick);
    connect(TarvolimiaSetupCorect, &ImageButton::Clicked, this, &TTarvolimiaSetupForm::TarvolimiaSetupCorectImageClick);
    connect(TarvolimiaSetupRight, &ImageButton::Clicked, this, &TTarvolimiaSetupForm::TarvolimiaSetupRightImageClick);
    connect(TarvolimiaSetupDelete, &ImageButton::Clicked, this, &TTarvolimiaSetupForm::TarvolimiaSetupDeleteImageClick);
    connect(TarvolimiaSetupAdmin, &ImageButton::Clicked, this, &TTarvolimiaSetupForm::TarvolimiaSetupAdminImageClick);
    connect(TarvolimiaSetupClose, &ImageButton::Clicked, this, &TTarvolimiaSetupForm::TarvolimiaSetupCloseImageClick);
}

void TTarvolimiaSetupForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        UserRows.clear();
        TarvolimiaSetupList->clear();
        // The widths sum to 551, inside the grid's 578-pixel width.
        TarvolimiaSetupList->SetColumns({QStringLiteral("Lp."), QStringLiteral("Imię"), QStringLiteral("Nazwisko"),
                                         QStringLiteral("Identyfikator"), QStringLiteral("Stanowisko"),
                                         QStringLiteral("Dział")},
                                        {35, 102, 102, 104, 104, 104});
        // One empty row gives the grid a current cell before the users arrive from the start
        // timer.
        TarvolimiaSetupList->setRowCount(1);
        TarvolimiaSetupList->setCurrentCell(0, 0);
    }
    EndFormShow(TarvolimiaSetupHelpText);
}

void TTarvolimiaSetupForm::StartTimerWork()
{
    LoadUsers();
    FillUserGrid();
    TarvolimiaSetupHelpText->setFocus();
}

void TTarvolimiaSetupForm::LoadUsers()
{
    const BusyScope busy(*this);
    UserRows.clear();
    const FolderScanResult scan = ScanUsers([&](const ScannedUser &user) {
        // Administrator records and records that do not decode make no row.
        if (user.record.kind != QLatin1String("0"))
            return;
        const UserRecord &record = user.record;
        UserRows.push_back(
            {record.firstName, record.surname, record.identifier, record.position, record.department, user.id});
    });
    const QCollator collator = PolishCollator();
    // Stable, so users with equal surname and first name keep their scan order. Polish collation
    // puts "Łata" before "Mazur", where plain code-point order would put it after.
    std::stable_sort(UserRows.begin(), UserRows.end(), [&](const UserRow &a, const UserRow &b) {
        const int bySurname = collator.compare(a.surname, b.surname);
        return bySurname != 0 ? bySurname < 0 : collator.compare(a.firstName, b.firstName) < 0;
    });
    // Rows already decoded are kept; the error is shown only when the scan reports that everything
    // failed.
    if (scan.AllFailed())
        ShowCriticalError(this);
}

void TTarvolimiaSetupForm::FillUserGrid()
{
    const BusyScope busy(*this);
    Platform::StringGrid *grid = TarvolimiaSetupList;
    grid->clearContents();
    // With no users the grid still has one empty row; its column 0 holds no number, so
    // CurrentUserIndex returns -1 and no user action runs.
    grid->setRowCount(qMax<int>(1, static_cast<int>(UserRows.size())));
    for (int i = 0; i < static_cast<int>(UserRows.size()); ++i) {
        const UserRow &row = UserRows[static_cast<std::size_t>(i)];
        // Shows i + 1 but stores i as the cell's value, the index CurrentUserIndex reads back.
        grid->SetCell(i, 0, QString::number(i + 1), i);
        grid->SetCell(i, 1, row.firstName);
        grid->SetCell(i, 2, row.surname);
        grid->SetCell(i, 3, row.identifier);
        grid->SetCell(i, 4, row.position);
        grid->SetCell(i, 5, row.department);
    }
    grid->setCurrentCell(0, 1);
}

int TTarvolimiaSetupForm::CurrentUserIndex() const
{
    bool ok = false;
    const int index = TarvolimiaSetupList->CellValue(TarvolimiaSetupList->currentRow(), 0).toInt(&ok);
    // For example, a cell that does not parse, or the value 5 in a list of 3 users, gives -1.
    return ok && index >= 0 && index < static_cast<int>(UserRows.size()) ? index : -1;
}

// Leaves the selection where FillUserGrid put it (row 0) when no row has this id.
void TTarvolimiaSetupForm::SelectUser(const QString &userId)
{
    for (int i = 0; i < static_cast<int>(UserRows.size()); ++i) {
        if (UserRows[static_cast<std::size_t>(i)].userId == userId) {
            const BusyScope busy(*this);
            TarvolimiaSetupList->setCurrentCell(i, 1);
            return;
        }
    }
}

// Builds a tab-delimited string of every other row's normalized identifier, with a tab at each
// end, so each key is bounded by tabs on both sides. For identifiers "ab" and "cd", leftOut 0
// gives "\tcd\t" with "cd" normalized, and -1 keeps both.
QString TTarvolimiaSetupForm::OtherNameKeys(int leftOut) const
{
    QString keys(QLatin1Char('\t'));
    for (int i = 0; i < static_cast<int>(UserRows.size()); ++i) {
        if (i != leftOut)
            keys += NormalizeKey(UserRows[static_cast<std::size_t>(i)].identifier) + QLatin1Char('\t');
    }
    return keys;
}

void TTarvolimiaSetupForm::SetButtons()
{
    // Correct, rights and delete need at least one listed user; the other buttons are always
    // enabled.
    const bool listsUser = !UserRows.empty();
    TarvolimiaSetupAdd->SetEnabled(true);
    TarvolimiaSetupCorect->SetEnabled(listsUser);
    TarvolimiaSetupRight->SetEnabled(listsUser);
    TarvolimiaSetupDelete->SetEnabled(listsUser);
    TarvolimiaSetupAdmin->SetEnabled(true);
    TarvolimiaSetupClose->SetEnabled(true);
}

void TTarvolimiaSetupForm::TarvolimiaSetupListClick()
{
    // Selection changes made while Busy is set do not update the buttons.
    if (!Busy)
        UpdateButtons();
}

// A new user when index is -1, else the user of UserRows[index].
void TTarvolimiaSetupForm::EditUser(int index)
{
    TTarvolimiaSetupEditForm edit;
    edit.EntryId = index < 0 ? QString() : UserRows[static_cast<std::size_t>(index)].userId;
    edit.OtherNameKeys = OtherNameKeys(index);
    // Only a result of 1 reloads the list, then reselects the entry by the id the edit form holds
    // afterwards.
    if (ExecModal(this, edit) == 1) {
        LoadUsers();
        FillUserGrid();
        SelectUser(edit.EntryId);
    }
    ResetLabelFonts();
    UpdateButtons();
}

void TTarvolimiaSetupForm::TarvolimiaSetupAddImageClick()
{
    ResetLabelFonts();
    EditUser(-1);
}

void TTarvolimiaSetupForm::TarvolimiaSetupCorectImageClick()
{
    ResetLabelFonts();
    const int index = CurrentUserIndex();
    if (index >= 0)
        EditUser(index);
}

void TTarvolimiaSetupForm::TarvolimiaSetupRightImageClick()
{
    ResetLabelFonts();
    const int index = CurrentUserIndex();
    if (index < 0)
        return;
    const UserRow &row = UserRows[static_cast<std::size_t>(index)];
    TTarvolimiaSetupRightForm rights;
    rights.EntryId = row.userId;
    rights.UserDisplayName = row.firstName + QLatin1Char(' ') + row.surname;
    // The result is ignored and the grid is not reloaded after the rights dialog.
    ExecModal(this, rights);
    ResetLabelFonts();
    UpdateButtons();
}

void TTarvolimiaSetupForm::TarvolimiaSetupDeleteImageClick()
{
    ResetLabelFonts();
    const int index = CurrentUserIndex();
    if (index < 0)
        return;
    if (AskQuestion(this, QStringLiteral("Czy jesteś pewien że chcesz usunąć wybranego użytkownika ?"))) {
        // A failed delete shows the error, but the list is reloaded either way, so the grid shows
        // what the scan now finds.
        if (!DeleteUserFile(UserRows[static_cast<std::size_t>(index)].userId))
            ShowCriticalError(this);
        LoadUsers();
        FillUserGrid();
    }
    ResetLabelFonts();
    UpdateButtons();
}

void TTarvolimiaSetupForm::TarvolimiaSetupAdminImageClick()
{
    ResetLabelFonts();
    TTarvolimiaAdminForm admin;
    // The administrator form is given the current password.
    admin.CurrentPassword = CurrentUser.Password;
    if (ExecModal(this, admin) == 1) {
        QString stored;
        // ReplaceAdminAccount reports whether the whole replacement worked and hands back the
        // stored password through stored.
        const bool replaced = ReplaceAdminAccount(admin.NewPassword, stored);
        // The run goes on with the new password once its record is written, so a second change expects it, even
        // when an old administrator file could not be removed.
        if (!stored.isEmpty())
            CurrentUser.Password = stored;
        if (!replaced)
            ShowCriticalError(this);
    }
    ResetLabelFonts();
    UpdateButtons();
}

void TTarvolimiaSetupForm::TarvolimiaSetupCloseImageClick()
{
    ResetLabelFonts();
    // Closes with no result value.
    CloseWithoutResult();
}
