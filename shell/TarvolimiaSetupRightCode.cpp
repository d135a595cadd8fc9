/*
 * Shows every right of the program as a row of a check list and saves the rights of one ordinary
 * user. FormShow rebuilds the list from RightsTable with every row unchecked. StartTimerWork then
 * reads the user named by EntryId and checks the rows whose codes the user holds. "Zapisz"
 * collects the checked codes, reads the record again, swaps in the new rights and writes it back.
 * Loaded, set only by a successful read, decides whether "Zapisz" is enabled.
 */
#include "shell/TarvolimiaSetupRightCode.h"

#include "core/ProgramState.h"
#include "core/UserEditing.h"
#include "core/UserFiles.h"
#include "core/UserRights.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QLineEdit>

namespace
{

// Height in pixels of each check-list row.
constexpr int kRowHeight = 13;

} // namespace

TTarvolimiaSetupRightForm::TTarvolimiaSetupRightForm()
    : ConventionDialog(394, 670, QStringLiteral("Edycja praw dostępu użytkownika"))
{
    const Header header = AddHeader(
        QStringLiteral("Administration"), QStringLiteral("TarvolimiaSetupRight"),
        QStringLiteral("Okienko umożliwia nadawanie oraz blokowanie użytkownikom praw dostępu do poszczególnych "
                       "funkcjonalności programu."));
    TarvolimiaSetupRightImage1 = header.picture;
    TarvolimiaSetupRightBevel1 = header.sideRule;
    TarvolimiaSetupRightHelpText = header.help;
    TarvolimiaSetupRightBevel2 = header.underRule;

    TarvolimiaSetupRightLabel1 =
        AddCaption(this, QStringLiteral("TarvolimiaSetupRightLabel1"), QStringLiteral("Użytkownik"), QPoint(8, 75));
    // Shows the user's name only; it is disabled, so it cannot be changed.
    TarvolimiaSetupRightEdit1 =
        AddEdit(this, QStringLiteral("TarvolimiaSetupRightEdit1"), QRect(70, 72, 316, 21), 32767);
    TarvolimiaSetupRightEdit1->setEnabled(false);
    TarvolimiaSetupRightEdit2 = new Platform::CheckList(this);
    TarvolimiaSetupRightEdit2->setObjectName(QStringLiteral("TarvolimiaSetupRightEdit2"));
    TarvolimiaSetupRightEdit2->setGeometry(8, 99, 378, 526);
    TarvolimiaSetupRightEdit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TarvolimiaSetupRightBevel9 = AddBevel(this, QStringLiteral("TarvolimiaSetupRightBevel9"), QRect(8, 631, 378, 2));
    TarvolimiaSetupRightSave = new ImageButton(this, QStringLiteral("TarvolimiaSetupRightSave"), QStringLiteral("Save"),
                                               QStringLiteral("Zapisz"), QPoint(218, 639), QPoint(248, 647));
    TarvolimiaSetupRightClose =
        new ImageButton(this, QStringLiteral("TarvolimiaSetupRightClose"), QStringLiteral("Cancel"),
                        QStringLiteral("Rezygnuj"), QPoint(294, 639), QPoint(324, 647));
    TarvolimiaSetupRightStartTimer = AddStartTimer(QStringLiteral("TarvolimiaSetupRightStartTimer"));

    // A checked box and a move to another row both refresh the buttons.
    connect(TarvolimiaSetupRightEdit2, &Platform::CheckList::CheckChanged, this,
            &TTarvolimiaSetupRightForm::TarvolimiaSetupRightEdit2Click);
    connect(TarvolimiaSetupRightEdit2, &QListWidget::currentRowChanged, this,
            &TTarvolimiaSetupRightForm::TarvolimiaSetupRightEdit2Click);
    connect(TarvolimiaSetupRightSave, &ImageButton::Clicked, this,
            &TTarvolimiaSetupRightForm::TarvolimiaSetupRightSaveImageClick);
    connect(TarvolimiaSetupRightClose, &ImageButton::Clicked, this,
            &TTarvolimiaSetupRightForm::TarvolimiaSetupRightCloseImageClick);
}

// Sorting is switched off so the rows keep RightsTable's order, and every row starts unchecked
// until the user's rights are read. Each row stores its right's code as its value.
void TTarvolimiaSetupRightForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        Loaded = false;
        LoadedRights.clear();
        TarvolimiaSetupRightEdit1->setText(UserDisplayName);
        Platform::CheckList *list = TarvolimiaSetupRightEdit2;
        list->clear();
        list->setSortingEnabled(false);
        for (const RightRow &row : RightsTable()) {
            const int index = list->AddItem(QString::fromUtf16(row.caption), row.code);
            list->item(index)->setSizeHint(QSize(list->viewport()->width(), kRowHeight));
            list->SetChecked(index, false);
            list->SetItemEnabled(index, true);
        }
        list->setCurrentRow(0);
    }
    EndFormShow(TarvolimiaSetupRightEdit2);
}

bool TTarvolimiaSetupRightForm::FormCloseQuery()
{
    return TarvolimiaSetupRightClose->IsEnabled();
}

void TTarvolimiaSetupRightForm::StartTimerWork()
{
    LoadRights();
    ShowRights();
    TarvolimiaSetupRightEdit2->setFocus();
}

void TTarvolimiaSetupRightForm::LoadRights()
{
    // With no EntryId, nothing is read, so Loaded stays false and "Zapisz" stays disabled.
    if (EntryId.isEmpty())
        return;
    {
        const BusyScope busy(*this);
        UserRecord record;
        Loaded = ReadOrdinaryUser(EntryId, record);
        LoadedRights = record.rights;
    }
    if (!Loaded)
        ShowCriticalError(this);
}

void TTarvolimiaSetupRightForm::ShowRights()
{
    const BusyScope busy(*this);
    Platform::CheckList *list = TarvolimiaSetupRightEdit2;
    // A row is checked only when its code is among the loaded rights; codes that have no row are
    // never shown.
    for (int i = 0; i < list->count(); ++i)
        list->SetChecked(i, LoadedRights.contains(list->ItemValue(i).toInt()));
}

void TTarvolimiaSetupRightForm::SetButtons()
{
    // Rights of a user that could not be read are never saved over the file.
    TarvolimiaSetupRightSave->SetEnabled(Loaded);
    TarvolimiaSetupRightClose->SetEnabled(true);
}

void TTarvolimiaSetupRightForm::TarvolimiaSetupRightEdit2Click()
{
    if (!Busy)
        UpdateButtons();
}

// Collects the codes of the checked rows in list order. When the fresh read fails, nothing is
// written and false is returned.
bool TTarvolimiaSetupRightForm::SaveRights()
{
    const BusyScope busy(*this);
    QList<int> checked;
    const Platform::CheckList *list = TarvolimiaSetupRightEdit2;
    for (int i = 0; i < list->count(); ++i) {
        if (list->IsChecked(i))
            checked << list->ItemValue(i).toInt();
    }
    // The record is read again, so only the rights change, whatever else happened to it meanwhile.
    UserRecord record;
    const bool saved =
        ReadOrdinaryUser(EntryId, record) && WriteChangedUserRecord(EntryId, WithRights(record, checked));
    return saved;
}

void TTarvolimiaSetupRightForm::TarvolimiaSetupRightSaveImageClick()
{
    ResetLabelFonts();
    // CloseAfterSave gets the result of reading and writing the user.
    CloseAfterSave(SaveRights());
}

void TTarvolimiaSetupRightForm::TarvolimiaSetupRightCloseImageClick()
{
    ResetLabelFonts();
    CloseWithoutResult();
}
