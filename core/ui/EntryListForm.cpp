/*
 * Builds the list window and drives its cycle. FormShow clears the pick and the list; the start
 * timer then loads the entries through ScanRows (LoadList) and shows them (FillList). SetButtons
 * runs on every selection change, copies the selected row into SelectedId and SelectedName and
 * enables the buttons. Entries is the only store of rows: every item carries its index into
 * Entries as Qt::UserRole, and SelectedRow and Reselect also treat list row indexes as indexes
 * into Entries. "Utwórz" and "Popraw" run the editor and, on result 1, reload, refill and reselect
 * the id written.
 */
#include "core/ui/EntryListForm.h"

#include "core/Config.h"
#include "core/Helpers.h"
#include "core/PolishOrder.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/ListParts.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowOpening.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QListWidget>

#include <algorithm>

EntryListForm::EntryListForm(const EntryListSetup &setup)
    : ConventionDialog(594, setup.clientHeight, setup.caption), setup_(setup)
{
    const QString &prefix = setup_.prefix;
    const auto name = [&prefix](const char *part) { return prefix + QLatin1String(part); };
    // The button rows and the lower rule keep their distance from the bottom edge.
    const int dy = setup_.clientHeight - 412;

    const Header header = AddHeader(setup_.picture, prefix, setup_.helpText);
    Image1 = header.picture;
    Bevel1 = header.sideRule;
    HelpText = header.help;
    Bevel2 = header.underRule;

    List = AddEntryList(this, name("List"), setup_.listRect, [this] { ListClick(); });

    Bevel9 = AddBevel(this, name("Bevel9"), QRect(8, 373 + dy, 578, 2));
    Add = new ImageButton(this, name("Add"), QStringLiteral("Add"), QStringLiteral("Utwórz"), QPoint(8, 343 + dy),
                          QPoint(38, 351 + dy));
    Corect = new ImageButton(this, name("Corect"), QStringLiteral("Corect"), QStringLiteral("Popraw"),
                             QPoint(90, 343 + dy), QPoint(120, 351 + dy));
    Delete = new ImageButton(this, name("Delete"), QStringLiteral("Delete"), QStringLiteral("Usuń"),
                             QPoint(506, 343 + dy), QPoint(536, 351 + dy));
    Get = new ImageButton(this, name("Get"), QStringLiteral("Ok"), QStringLiteral("Pobierz"), QPoint(421, 381 + dy),
                          QPoint(451, 389 + dy));
    Close = new ImageButton(this, name("Close"), QStringLiteral("Cancel"), QStringLiteral("Zamknij"),
                            QPoint(506, 381 + dy), QPoint(536, 390 + dy));
    Timer = AddStartTimer(name("StartTimer"));

    setTabOrder(HelpText, List);

    connect(Add, &ImageButton::Clicked, this, &EntryListForm::AddImageClick);
    connect(Corect, &ImageButton::Clicked, this, &EntryListForm::CorectImageClick);
    connect(Delete, &ImageButton::Clicked, this, &EntryListForm::DeleteImageClick);
    connect(Get, &ImageButton::Clicked, this, &EntryListForm::GetImageClick);
    connect(Close, &ImageButton::Clicked, this, &EntryListForm::CloseImageClick);
}

EntryListForm::~EntryListForm() = default;

bool EntryListForm::RowListed(const EntryRow &) const
{
    return true;
}

void EntryListForm::UpdateExtraButtons(bool) {}

void EntryListForm::FormShow()
{
    BeginFormShow();
    // Cleared so a pick from an earlier opening is not reported; SetButtons fills both again from
    // the selection.
    SelectedId.clear();
    SelectedName.clear();
    {
        const BusyScope busy(*this);
        ShowExtras();
        List->clear();
    }
    EndFormShow(List);
}

bool EntryListForm::FormCloseQuery()
{
    return Close->IsEnabled();
}

void EntryListForm::StartTimerWork()
{
    LoadList();
    FillList();
    List->setFocus();
}

void EntryListForm::LoadList()
{
    const BusyScope busy(*this);
    Entries.clear();
    const FolderScanResult scan = ScanRows(Entries);
    // Only a scan with every read failing shows the error; rows read before a partial failure are
    // still listed.
    if (scan.AllFailed())
        ShowCriticalError(this);
}

void EntryListForm::FillList()
{
    const BusyScope busy(*this);
    List->clear();
    std::vector<int> listed;
    // Indexes are filtered and sorted instead of rows, so each item can carry its row's index into
    // Entries.
    listed.reserve(Entries.size());
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (RowListed(Entries[i]))
            listed.push_back(static_cast<int>(i));
    }
    SortByPolishName(listed.begin(), listed.end(),
                     [this](int row) -> const QString & { return Entries[static_cast<std::size_t>(row)].name; });
    for (const int row : listed) {
        auto *item = new QListWidgetItem(Entries[static_cast<std::size_t>(row)].name);
        item->setData(Qt::UserRole, row);
        List->addItem(item);
    }
    if (List->count() > 0) {
        int selected = 0;
        // With no PreselectId the first item is selected; with an id that matches no listed row
        // nothing is selected, which leaves "Popraw", "Usuń" and "Pobierz" disabled.
        if (!PreselectId.isEmpty()) {
            selected = -1;
            for (int i = 0; i < List->count(); ++i) {
                if (Entries[List->item(i)->data(Qt::UserRole).toUInt()].id == PreselectId) {
                    selected = i;
                    break;
                }
            }
        }
        if (selected >= 0)
            List->setCurrentRow(selected);
    }
}

const EntryRow *EntryListForm::SelectedRow() const
{
    const int row = SelectedRowIndex(List);
    // A pointer into Entries, good only until the next LoadList clears the vector.
    return row >= 0 && row < static_cast<int>(Entries.size()) ? &Entries[static_cast<std::size_t>(row)] : nullptr;
}

void EntryListForm::SetButtons()
{
    const EntryRow *row = SelectedRow();
    SelectedName = row ? row->name : QString();
    SelectedId = row ? TrimText(row->id) : QString();
    const bool hasSelection = row != nullptr;
    Add->SetEnabled(true);
    Corect->SetEnabled(hasSelection);
    // "Usuń" needs the configuration switch named in the setup to be non-zero, as well as a
    // selection.
    Delete->SetEnabled(SettingsFlag(setup_.deleteSwitch) != 0 && hasSelection);
    Get->SetEnabled(PickMode != 0 && hasSelection);
    Close->SetEnabled(true);
    UpdateExtraButtons(hasSelection);
}

void EntryListForm::ListClick()
{
    // Ignores the selection changes the window makes itself while it fills or reselects.
    if (!Busy)
        UpdateButtons();
}

QString EntryListForm::OtherNameKeys(const EntryRow *leftOut) const
{
    const QChar tab(QLatin1Char('\t'));
    // Entries named ab and cd give "\t\tab\t\tcd\t" when their keys are ab and cd; with no entries
    // the result is a single tab.
    QString keys(tab);
    for (const EntryRow &row : Entries) {
        // Compared by address, so only the entry being corrected is left out, even when another
        // entry has the same key.
        if (&row != leftOut)
            keys += tab + NormalizeKey(row.name) + tab;
    }
    return keys;
}

void EntryListForm::Reselect(const QString &id)
{
    const auto found =
        std::find_if(Entries.begin(), Entries.end(), [&id](const EntryRow &row) { return row.id == id; });
    if (found == Entries.end())
        return;
    const BusyScope busy(*this);
    // Selected under Busy so ListClick stays quiet; each caller then runs UpdateButtons itself.
    SelectRowIndex(List, static_cast<int>(found - Entries.begin()));
}

void EntryListForm::AddImageClick()
{
    if (!CheckRight(setup_.rights.Create()))
        return;
    QString id;
    if (OpenEditor(id, OtherNameKeys(nullptr)) == 1) {
        LoadList();
        FillList();
        Reselect(id);
    }
    UpdateButtons();
}

void EntryListForm::CorectImageClick()
{
    if (!CheckRight(setup_.rights.Correct()))
        return;
    // row points into Entries, which LoadList clears, so the id and the keys are taken from it
    // before the editor runs.
    const EntryRow *row = SelectedRow();
    if (!row)
        return;
    QString id = TrimText(row->id);
    const QString keys = OtherNameKeys(row);
    if (OpenEditor(id, keys) == 1) {
        LoadList();
        FillList();
        Reselect(id);
    }
    UpdateButtons();
}

void EntryListForm::DeleteImageClick()
{
    if (!CheckRight(setup_.rights.Delete()))
        return;
    if (AskQuestion(this, setup_.deleteQuestion)) {
        // A failed delete shows the error, but the list is reloaded anyway, so it shows what the
        // folder now holds.
        if (const EntryRow *row = SelectedRow(); row && !DeleteRow(TrimText(row->id)))
            ShowCriticalError(this);
        LoadList();
        FillList();
    }
    UpdateButtons();
}

void EntryListForm::GetImageClick()
{
    if (!CheckRight(setup_.rights.Pick()))
        return;
    // The result is set before close(), which passes FormCloseQuery because "Zamknij" is always
    // enabled.
    DialogResult = 1;
    close();
}

void EntryListForm::CloseImageClick()
{
    CloseWithoutResult();
}

bool PickFromList(QWidget *opener, EntryListForm &list, const QString &preselectId)
{
    // Set before the window opens, because FillList reads PreselectId and SetButtons reads
    // PickMode while it runs.
    list.PickMode = 1;
    list.PreselectId = preselectId;
    return ExecModal(opener, list) == 1;
}

void ManageList(QWidget *opener, EntryListForm &list)
{
    list.PickMode = 0;
    list.PreselectId.clear();
    ExecModal(opener, list);
}
