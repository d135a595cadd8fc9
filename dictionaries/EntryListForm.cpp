/*
 * A generic entry list dialog: a help memo, a list box of entry names and five buttons. Showing
 * the window only clears it and starts a timer; the timer's tick loads rows through the ScanRows
 * hook and fills the box in sorted order. Each item stores the index of its row in Entries. Busy
 * keeps selection signals from refreshing the buttons while the code itself changes the list.
 * PickFromList and ManageList set the mode before each modal run.
 */
#include "dictionaries/EntryListForm.h"

#include "core/Config.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowOpening.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QCollator>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace
{

const QString kNoRight = QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa proszę "
                                        "się skontaktować z administratorem programu.");

constexpr int kItemHeight = 13;

// The list box's fixed item height.
class ItemHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Keeps the style's width but forces the height, so every row is 13 pixels whatever the
        // font.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight);
    }
};

// Names in Polish alphabetical order, letter case ignored; equal names keep their scan order.
std::vector<int> SortedRows(const std::vector<EntryRow> &rows, std::vector<int> listed)
{
    // Polish collation puts "ł" after "l" instead of ordering by code point. Ignoring case makes
    // "ala" and "Ala" equal, and stable_sort then keeps their scan order.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Comparing directly is cheaper than making a sort key per name: most comparisons end at the first letters.
    std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
        return collator.compare(rows[static_cast<std::size_t>(a)].name, rows[static_cast<std::size_t>(b)].name) < 0;
    });
    return listed;
}

} // namespace

EntryListForm::EntryListForm(const EntryListSetup &setup)
    : ConventionDialog(594, setup.clientHeight, setup.caption), setup_(setup)
{
    const QString &prefix = setup_.prefix;
    const auto name = [&prefix](const char *part) { return prefix + QLatin1String(part); };
    // The button rows and the lower rule keep their distance from the bottom edge.
    const int dy = setup_.clientHeight - 412;

    Image1 = AddPicture(this, name("Image1"), setup_.picture, QRect(8, 8, 48, 48));
    Bevel1 = AddBevel(this, name("Bevel1"), QRect(61, 8, 3, 50));
    HelpText = AddMemo(this, name("HelpText"), QRect(70, 8, 516, 50));
    Bevel2 = AddBevel(this, name("Bevel2"), QRect(8, 64, 578, 2));

    List = new QListWidget(this);
    List->setObjectName(name("List"));
    List->setGeometry(setup_.listRect);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setUniformItemSizes(true);
    List->setItemDelegate(new ItemHeightDelegate(List));
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Key events are watched on the list itself and mouse events on its viewport, where Qt
    // delivers an item view's clicks.
    List->installEventFilter(this);
    List->viewport()->installEventFilter(this);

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
    Timer = new StartTimer(this, name("StartTimer"));

    setTabOrder(HelpText, List);

    connect(Timer, &QTimer::timeout, this, &EntryListForm::StartTimerTimer);
    connect(List, &QListWidget::itemSelectionChanged, this, &EntryListForm::ListClick);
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
    // Resets the result and the chosen entry before every showing, so a window reused for several
    // runs does not report the previous pick.
    DialogResult = 0;
    SelectedId.clear();
    SelectedName.clear();
    Busy = true;
    ApplySettingsColours(this);
    HelpText->setPlainText(setup_.helpText);
    ShowExtras();
    List->clear();
    Busy = false;
    ResetLabelFonts();
    UpdateButtons();
    List->setFocus();
    // The list is loaded on the timer's tick instead of here, so the window appears before the
    // folder scan runs.
    Timer->start();
}

bool EntryListForm::FormCloseQuery()
{
    return Close->IsEnabled();
}

bool EntryListForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List && event->type() == QEvent::KeyRelease)
        ListKeyUp();
    if (watched == List && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Space would take the selection away; a list box always keeps its chosen item.
        if (key->key() == Qt::Key_Space && key->modifiers().testFlag(Qt::ControlModifier))
            return true;
    }
    if (watched == List->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = List->indexAt(mouse->position().toPoint());
        // A click below the items, or a Ctrl+click on the chosen one, would leave nothing selected.
        if (!index.isValid() ||
            (mouse->modifiers().testFlag(Qt::ControlModifier) && List->selectionModel()->isSelected(index)))
            return true;
    }
    return ConventionDialog::eventFilter(watched, event);
}

void EntryListForm::StartTimerTimer()
{
    Timer->stop();
    LoadList();
    FillList();
    ResetLabelFonts();
    UpdateButtons();
    List->setFocus();
}

void EntryListForm::LoadList()
{
    Busy = true;
    Entries.clear();
    const FolderScanResult scan = ScanRows(Entries);
    // When AllFailed reports, the error is shown, and the list is still filled with whatever rows
    // were read.
    if (scan.AllFailed())
        ShowCriticalError(this);
    Busy = false;
}

void EntryListForm::FillList()
{
    Busy = true;
    List->clear();
    std::vector<int> listed;
    listed.reserve(Entries.size());
    // RowListed is a hook that is true unless a subclass filters rows. Rows it leaves out stay in
    // Entries, so the stored indices do not shift.
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (RowListed(Entries[i]))
            listed.push_back(static_cast<int>(i));
    }
    for (const int row : SortedRows(Entries, std::move(listed))) {
        auto *item = new QListWidgetItem(Entries[static_cast<std::size_t>(row)].name);
        // The item keeps the row's index in Entries, not its position in the box, because sorting
        // and filtering make the two differ.
        item->setData(Qt::UserRole, row);
        List->addItem(item);
    }
    if (List->count() > 0) {
        int selected = 0;
        // Without a preselected id, the first sorted name is chosen. With an id that is not
        // listed, nothing is selected, so Popraw, Usuń and Pobierz start disabled.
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
    Busy = false;
}

const EntryRow *EntryListForm::SelectedRow() const
{
    const QList<QListWidgetItem *> items = List->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const auto row = items.first()->data(Qt::UserRole).toUInt();
    return row < Entries.size() ? &Entries[row] : nullptr;
}

void EntryListForm::UpdateButtons()
{
    DialogResult = 0;
    const EntryRow *row = SelectedRow();
    SelectedName = row ? row->name : QString();
    SelectedId = row ? TrimText(row->id) : QString();
    const bool hasSelection = row != nullptr;
    Add->SetEnabled(true);
    Corect->SetEnabled(hasSelection);
    // Usuń needs a selection and a nonzero value for the configuration switch named in the setup.
    // Pobierz needs a selection and pick mode.
    Delete->SetEnabled(SettingsFlag(setup_.deleteSwitch) != 0 && hasSelection);
    Get->SetEnabled(PickMode != 0 && hasSelection);
    Close->SetEnabled(true);
    UpdateExtraButtons(hasSelection);
}

bool EntryListForm::CheckRight(int code)
{
    ResetLabelFonts();
    // Administrators pass every check. A refused right shows the message and refreshes the
    // buttons, and the caller then stops.
    if (IsAdministrator || HasRight(code))
        return true;
    ShowInformation(this, kNoRight);
    UpdateButtons();
    return false;
}

void EntryListForm::ListClick()
{
    if (!Busy)
        UpdateButtons();
}

void EntryListForm::ListKeyUp()
{
    if (!Busy)
        UpdateButtons();
}

// Starts with one tab and adds each other name's key wrapped in tabs. For keys k1 and k2 the
// result is "\t\tk1\t\tk2\t", so a name matches whole by searching for tab, key, tab. Rows are
// skipped by address, so leftOut must point into Entries.
QString EntryListForm::OtherNameKeys(const EntryRow *leftOut) const
{
    const QChar tab(QLatin1Char('\t'));
    QString keys(tab);
    for (const EntryRow &row : Entries) {
        if (&row != leftOut)
            keys += tab + NormalizeKey(row.name) + tab;
    }
    return keys;
}

// Finds the row by id, then the item that carries that row's index. An id missing from Entries, or
// a row RowListed left out, leaves the selection unchanged.
void EntryListForm::Reselect(const QString &id)
{
    const auto found =
        std::find_if(Entries.begin(), Entries.end(), [&id](const EntryRow &row) { return row.id == id; });
    if (found == Entries.end())
        return;
    const auto index = static_cast<uint>(found - Entries.begin());
    for (int i = 0; i < List->count(); ++i) {
        if (List->item(i)->data(Qt::UserRole).toUInt() == index) {
            Busy = true;
            List->setCurrentRow(i);
            Busy = false;
            return;
        }
    }
}

void EntryListForm::AddImageClick()
{
    if (!CheckRight(setup_.rightsBase + 1))
        return;
    QString id;
    // The editor reports 1 when an entry was saved. id then holds the new entry's id, so the
    // reloaded list can select it.
    if (OpenEditor(id, OtherNameKeys(nullptr)) == 1) {
        LoadList();
        FillList();
        Reselect(id);
    }
    UpdateButtons();
}

void EntryListForm::CorectImageClick()
{
    if (!CheckRight(setup_.rightsBase + 3))
        return;
    const EntryRow *row = SelectedRow();
    if (!row)
        return;
    QString id = TrimText(row->id);
    // The edited row is left out of the keys, so keeping its own name is not counted as a
    // duplicate.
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
    if (!CheckRight(setup_.rightsBase + 4))
        return;
    if (AskQuestion(this, setup_.deleteQuestion)) {
        // The row is read again after the question. With no selection nothing is written. A failed
        // write shows the error, but the list is still reloaded.
        if (const EntryRow *row = SelectedRow(); row && !DeleteRow(TrimText(row->id)))
            ShowCriticalError(this);
        LoadList();
        FillList();
    }
    UpdateButtons();
}

void EntryListForm::GetImageClick()
{
    if (!CheckRight(setup_.rightsBase + 5))
        return;
    DialogResult = 1;
    close();
}

void EntryListForm::CloseImageClick()
{
    DialogResult = 0;
    close();
}

// Opens the list modally to choose one entry, choosing preselectId first when it is listed.
// Returns true only when ExecModal returns 1.
bool PickFromList(QWidget *opener, EntryListForm &list, const QString &preselectId)
{
    list.PickMode = 1;
    list.PreselectId = preselectId;
    return ExecModal(opener, list) == 1;
}

// Opens the list for maintenance only. Pobierz stays disabled, and the first name is chosen.
void ManageList(QWidget *opener, EntryListForm &list)
{
    list.PickMode = 0;
    list.PreselectId.clear();
    ExecModal(opener, list);
}
