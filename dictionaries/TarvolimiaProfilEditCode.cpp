/*
 * Edits one competence profile: its name, its note, and which dictionary competences it assigns as
 * company-wide or as position-level. After FormShow clears the fields, StartTimerWork reads the
 * competence dictionary into AllCompetences, reads the profile into Profile and the two assignment
 * vectors, then fills the three boxes. Each box item carries its index into AllCompetences, so
 * every reread of that list must be followed by DistributeCompetences. The Add and Usuń buttons
 * move items between the available box and a group box and keep the matching vector in step.
 * Saving rebuilds both groups from the boxes and writes a new or changed profile.
 */
#include "dictionaries/TarvolimiaProfilEditCode.h"

#include "core/Helpers.h"
#include "core/PolishOrder.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/EntryEditForm.h"
#include "core/ui/ImageButton.h"
#include "core/ui/ListParts.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/DictionaryTable.h"
#include "dictionaries/TarvolimiaLibraryCompetencesCode.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>

#include <algorithm>

namespace
{

// The typing limit for the name. It is used when the edit is built and again when LoadProfile
// resets the edit.
constexpr int kNameLength = 256;

// The row of the selected item; -1 when nothing is selected.
int SelectedIndex(const QListWidget *box)
{
    // Reads the selection, not currentRow. A box that has a current row but no selected item
    // therefore counts as unselected.
    const QList<QListWidgetItem *> items = box->selectedItems();
    return items.isEmpty() ? -1 : box->row(items.first());
}

// Returns the index into AllCompetences that DistributeCompetences or InsertItem stored in the
// item. The index is valid only until AllCompetences is read again.
int CompetenceOf(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toInt();
}

// After item k was taken out: the one above it, else the first, else nothing.
void SelectAfterRemoval(QListWidget *box, int k)
{
    // For example, removing row 3 of five leaves four rows and selects row 2. Removing row 0
    // selects the new row 0. An emptied box gets no selection, which turns its button off in
    // SetButtons.
    if (box->count() == 0)
        box->clearSelection();
    else
        box->setCurrentRow(k > 0 ? k - 1 : 0);
}

// An empty box is left without a selection, so the Add or Delete button fed by it stays disabled.
void SelectFirst(QListWidget *box)
{
    if (box->count() > 0)
        box->setCurrentRow(0);
}

// Only ids are collected, so an id listed twice in a group gives one set entry.
QSet<QString> IdsOf(const std::vector<ProfileCompetence> &group)
{
    QSet<QString> ids;
    for (const ProfileCompetence &item : group)
        ids.insert(item.competence.id);
    return ids;
}

} // namespace

// The dialog is 594 by 566. Its controls end at x 586 (70 + 516 for the name and note, 344 + 242
// for the group boxes), which leaves an 8 px margin as on the left. collator_ is built here
// because InsertItem compares with it on every move.
TTarvolimiaProfilEditForm::TTarvolimiaProfilEditForm()
    : ConventionDialog(594, 566, DictionaryConstants(Dictionary::Profiles).editCaption), collator_(PolishCollator())
{
    const QString prefix = QStringLiteral("TarvolimiaProfilEdit");
    // Every child's object name is the prefix plus a part; for example, name("Edit1") gives
    // TarvolimiaProfilEditEdit1.
    const auto name = [&prefix](const char *part) { return prefix + QLatin1String(part); };

    const Header header = AddHeader(
        QStringLiteral("Dictionaries"), prefix,
        QStringLiteral("Okienko umożliwia utworzenie nowego profilu kompetencyjnego lub edycję danych już "
                       "istniejącego. Operację kończymy zapisaniem poprawek, wybierając przycisk \"Zapisz\" lub "
                       "rezygnujemy z zapisania zmian, wybierając przycisk \"Rezygnuj\"."));
    TarvolimiaProfilEditImage1 = header.picture;
    TarvolimiaProfilEditBevel1 = header.sideRule;
    TarvolimiaProfilEditHelpText = header.help;
    TarvolimiaProfilEditBevel2 = header.underRule;

    TarvolimiaProfilEditLabel1 = AddCaption(this, name("Label1"), QStringLiteral("Nazwa"), QPoint(8, 75));
    // The name edit spans x 70 to 586, like the note below it, and typing is limited to
    // kNameLength characters.
    TarvolimiaProfilEditEdit1 = AddEdit(this, name("Edit1"), QRect(70, 72, 516, 21), kNameLength);
    TarvolimiaProfilEditLabel2 =
        AddCaption(this, name("Label2"), QStringLiteral("Dostępne kompetencje"), QPoint(8, 108));
    // One handler serves clicks in all three boxes, because any selection change can enable or
    // disable Add and Delete.
    const auto boxClick = [this] { TarvolimiaProfilEditBoxClick(); };
    TarvolimiaProfilEditEdit2 = AddEntryList(this, name("Edit2"), QRect(8, 126, 241, 307), boxClick);
    TarvolimiaProfilEditLabel3 =
        AddCaption(this, name("Label3"), QStringLiteral("Przypisane do profilu - ogólnofirmowe"), QPoint(344, 108));
    TarvolimiaProfilEditEdit3 = AddEntryList(this, name("Edit3"), QRect(344, 126, 242, 139), boxClick);
    TarvolimiaProfilEditLabel4 =
        AddCaption(this, name("Label4"), QStringLiteral("Przypisane do profilu - stanowiskowe"), QPoint(344, 272));
    TarvolimiaProfilEditEdit4 = AddEntryList(this, name("Edit4"), QRect(344, 290, 242, 143), boxClick);

    // Add1 and Delete1 sit level with the company-wide box (y 126 to 265), and Add2 and Delete2
    // level with the position box (y 290 to 433). All four buttons move items to or from the
    // available box on the left.
    TarvolimiaProfilEditAdd1 = new ImageButton(this, name("Add1"), QStringLiteral("RightGreen"),
                                               QStringLiteral("Dodaj"), QPoint(263, 163), QPoint(293, 171));
    TarvolimiaProfilEditDelete1 = new ImageButton(this, name("Delete1"), QStringLiteral("LeftGreen"),
                                                  QStringLiteral("Usuń"), QPoint(263, 193), QPoint(293, 201));
    TarvolimiaProfilEditAdd2 = new ImageButton(this, name("Add2"), QStringLiteral("RightGreen"),
                                               QStringLiteral("Dodaj"), QPoint(263, 331), QPoint(293, 339));
    TarvolimiaProfilEditDelete2 = new ImageButton(this, name("Delete2"), QStringLiteral("LeftGreen"),
                                                  QStringLiteral("Usuń"), QPoint(263, 361), QPoint(293, 369));

    TarvolimiaProfilEditLabel5 = AddCaption(this, name("Label5"), QStringLiteral("Uwagi"), QPoint(8, 450));
    TarvolimiaProfilEditEdit5 = new Platform::MemoEdit(this);
    TarvolimiaProfilEditEdit5->setObjectName(name("Edit5"));
    TarvolimiaProfilEditEdit5->setGeometry(70, 447, 516, 74);

    TarvolimiaProfilEditBevel3 = AddBevel(this, name("Bevel3"), QRect(8, 527, 578, 2));
    TarvolimiaProfilEditCompetences =
        new ImageButton(this, name("Competences"), QStringLiteral("BookCloseGreen"),
                        QStringLiteral("Słownik kompetencji"), QPoint(8, 535), QPoint(38, 543));
    TarvolimiaProfilEditSave = new ImageButton(this, name("Save"), QStringLiteral("Save"), QStringLiteral("Zapisz"),
                                               QPoint(414, 535), QPoint(444, 543));
    TarvolimiaProfilEditClose = new ImageButton(this, name("Close"), QStringLiteral("Cancel"),
                                                QStringLiteral("Rezygnuj"), QPoint(495, 535), QPoint(525, 544));
    TarvolimiaProfilEditStartTimer = AddStartTimer(name("StartTimer"));

    // Tab moves from the help text to the name, then through the available, company-wide and
    // position boxes, and ends at the note.
    setTabOrder(TarvolimiaProfilEditHelpText, TarvolimiaProfilEditEdit1);
    setTabOrder(TarvolimiaProfilEditEdit1, TarvolimiaProfilEditEdit2);
    setTabOrder(TarvolimiaProfilEditEdit2, TarvolimiaProfilEditEdit3);
    setTabOrder(TarvolimiaProfilEditEdit3, TarvolimiaProfilEditEdit4);
    setTabOrder(TarvolimiaProfilEditEdit4, TarvolimiaProfilEditEdit5);

    // Only the name edit and the buttons are connected here. The boxes report through the boxClick
    // handler given to AddEntryList.
    connect(TarvolimiaProfilEditEdit1, &QLineEdit::textChanged, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditEdit1Change);
    connect(TarvolimiaProfilEditAdd1, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditAdd1ImageClick);
    connect(TarvolimiaProfilEditDelete1, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditDelete1ImageClick);
    connect(TarvolimiaProfilEditAdd2, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditAdd2ImageClick);
    connect(TarvolimiaProfilEditDelete2, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditDelete2ImageClick);
    connect(TarvolimiaProfilEditCompetences, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditCompetencesImageClick);
    connect(TarvolimiaProfilEditSave, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditSaveImageClick);
    connect(TarvolimiaProfilEditClose, &ImageButton::Clicked, this,
            &TTarvolimiaProfilEditForm::TarvolimiaProfilEditCloseImageClick);
}

TTarvolimiaProfilEditForm::~TTarvolimiaProfilEditForm() = default;

void TTarvolimiaProfilEditForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        // A new profile (empty EntryId) can be saved at once. An existing one becomes saveable
        // only when LoadProfile reads it successfully, because SetButtons enables Save only while
        // Loaded holds.
        Loaded = EntryId.isEmpty();
        TarvolimiaProfilEditEdit1->clear();
        TarvolimiaProfilEditEdit5->clear();
        // The boxes are emptied so that no items from an earlier profile, holding indices into an
        // older AllCompetences, remain before StartTimerWork refills them.
        for (QListWidget *box : {TarvolimiaProfilEditEdit2, TarvolimiaProfilEditEdit3, TarvolimiaProfilEditEdit4}) {
            box->clear();
            box->setEnabled(true);
        }
        TarvolimiaProfilEditEdit1->setEnabled(true);
        TarvolimiaProfilEditEdit5->setEnabled(true);
    }
    EndFormShow(TarvolimiaProfilEditEdit1);
}

bool TTarvolimiaProfilEditForm::FormCloseQuery()
{
    // While Rezygnuj is disabled, the close request is refused.
    return TarvolimiaProfilEditClose->IsEnabled();
}

void TTarvolimiaProfilEditForm::StartTimerWork()
{
    // The order matters: DistributeCompetences needs both AllCompetences and the assignment
    // vectors that LoadProfile fills.
    LoadCompetenceList();
    LoadProfile();
    DistributeCompetences();
    TarvolimiaProfilEditEdit1->setFocus();
}

void TTarvolimiaProfilEditForm::LoadCompetenceList()
{
    const BusyScope busy(*this);
    AllCompetences.clear();
    // The error is shown only when every entry failed. After a partial failure, AllCompetences
    // keeps whatever entries were read.
    if (ScanEntries(Dictionary::Competences, AllCompetences, IdCase::AsFound).AllFailed())
        ShowCriticalError(this);
}

void TTarvolimiaProfilEditForm::LoadProfile()
{
    const BusyScope busy(*this);
    // Reset to the typing limit first, since a previously loaded long name may have raised it.
    TarvolimiaProfilEditEdit1->setMaxLength(kNameLength);
    // A new profile starts with empty fields and is saveable at once.
    if (EntryId.isEmpty()) {
        TarvolimiaProfilEditEdit1->clear();
        TarvolimiaProfilEditEdit5->clear();
        Loaded = true;
    } else {
        // The vectors and Profile are reset, so nothing from an earlier read survives a failed
        // one.
        CompanyWideCompetences.clear();
        PositionCompetences.clear();
        Profile = ProfileRecord();
        // A record with an empty name also counts as a failed load, which leaves Save disabled.
        Loaded = ::LoadProfile(EntryId, Profile) && !Profile.name.Text().isEmpty();
        if (Loaded) {
            // The vectors keep the stored items, not just ids, so that GroupToWrite can write them
            // back unchanged.
            CompanyWideCompetences = Profile.firm;
            PositionCompetences = Profile.place;
            // For example, a stored name of 300 characters raises the limit to 300, while a
            // 40-character name keeps the limit at 256.
            const QString &name = Profile.name.Text();
            // The limit is for typing: a longer name from the file is shown and saved whole.
            TarvolimiaProfilEditEdit1->setMaxLength(qMax(kNameLength, static_cast<int>(name.size())));
            TarvolimiaProfilEditEdit1->setText(name);
            TarvolimiaProfilEditEdit5->setPlainText(Profile.note.Text());
        } else {
            ShowCriticalError(this);
        }
    }
}

void TTarvolimiaProfilEditForm::DistributeCompetences()
{
    const BusyScope busy(*this);
    // Cleared first because this also runs after the competence dictionary has been edited.
    for (QListWidget *box : {TarvolimiaProfilEditEdit2, TarvolimiaProfilEditEdit3, TarvolimiaProfilEditEdit4})
        box->clear();
    // Assigned ids that are absent from AllCompetences get no item in any box. They stay only in
    // the vectors, where GroupToWrite still sees them.
    const QSet<QString> companyWide = IdsOf(CompanyWideCompetences);
    const QSet<QString> position = IdsOf(PositionCompetences);
    std::vector<int> available;
    std::vector<int> firm;
    std::vector<int> place;
    for (std::size_t i = 0; i < AllCompetences.size(); ++i) {
        const QString &id = AllCompetences[i].id;
        // A competence in both lists shows company-wide.
        std::vector<int> &target = companyWide.contains(id) ? firm : position.contains(id) ? place : available;
        // Indices rather than rows are gathered, so that each item can carry its position in
        // AllCompetences.
        target.push_back(static_cast<int>(i));
    }
    const auto fill = [this](QListWidget *box, std::vector<int> &indices) {
        SortByPolishName(indices.begin(), indices.end(),
                         [this](int i) -> const QString & { return AllCompetences[static_cast<std::size_t>(i)].name; });
        for (const int i : indices) {
            auto *item = new QListWidgetItem(AllCompetences[static_cast<std::size_t>(i)].name);
            item->setData(Qt::UserRole, i);
            box->addItem(item);
        }
        // Each box starts with its first item selected, so Add or Delete is usable without a
        // click.
        SelectFirst(box);
    };
    fill(TarvolimiaProfilEditEdit2, available);
    fill(TarvolimiaProfilEditEdit3, firm);
    fill(TarvolimiaProfilEditEdit4, place);
}

void TTarvolimiaProfilEditForm::SetButtons()
{
    // Both Add buttons depend only on the available box, because either group takes its items from
    // there.
    const bool available = SelectedIndex(TarvolimiaProfilEditEdit2) >= 0;
    TarvolimiaProfilEditAdd1->SetEnabled(available);
    TarvolimiaProfilEditAdd2->SetEnabled(available);
    TarvolimiaProfilEditDelete1->SetEnabled(SelectedIndex(TarvolimiaProfilEditEdit3) >= 0);
    TarvolimiaProfilEditDelete2->SetEnabled(SelectedIndex(TarvolimiaProfilEditEdit4) >= 0);
    TarvolimiaProfilEditCompetences->SetEnabled(true);
    // Save follows Loaded, so a profile that failed to load cannot be written over.
    TarvolimiaProfilEditSave->SetEnabled(Loaded);
    TarvolimiaProfilEditClose->SetEnabled(true);
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditEdit1Change()
{
    // Filters through ChangedByUser because textChanged also fires for the setText and clear calls
    // made while the form fills itself.
    if (ChangedByUser())
        UpdateButtons();
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditBoxClick()
{
    if (ChangedByUser())
        UpdateButtons();
}

void TTarvolimiaProfilEditForm::InsertItem(QListWidget *box, int competence)
{
    const QString &name = AllCompetences[static_cast<std::size_t>(competence)].name;
    // After every item of an equal name, as the sorted fill places them.
    int row = 0;
    // A linear scan for the first row whose text sorts after name. For example, with a box holding
    // A, B, B, C and name B, rows 0 to 2 compare as less than or equal and row 3 does not, so the
    // new item goes to row 3 and becomes current.
    while (row < box->count() && collator_.compare(box->item(row)->text(), name) <= 0)
        ++row;
    auto *item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, competence);
    box->insertItem(row, item);
    box->setCurrentRow(row);
}

void TTarvolimiaProfilEditForm::AddToGroup(QListWidget *groupBox, std::vector<ProfileCompetence> &group)
{
    ResetLabelFonts();
    {
        const BusyScope busy(*this);
        QListWidget *available = TarvolimiaProfilEditEdit2;
        // With nothing selected in the available box, nothing moves and only the buttons are
        // refreshed.
        if (const int k = SelectedIndex(available); k >= 0) {
            const int i = CompetenceOf(available->item(k));
            const EntryRow &row = AllCompetences[static_cast<std::size_t>(i)];
            InsertItem(groupBox, i);
            // A new entry is built from just the name and id, because a competence taken from the
            // available box has no stored form in this profile.
            group.push_back(ProfileCompetence::FromPair({row.name, row.id}));
            // takeItem only detaches the item, so it is deleted here. The neighbour is selected in
            // the box after it has shrunk.
            delete available->takeItem(k);
            SelectAfterRemoval(available, k);
        }
    }
    UpdateButtons();
}

void TTarvolimiaProfilEditForm::RemoveFromGroup(QListWidget *groupBox, std::vector<ProfileCompetence> &group)
{
    ResetLabelFonts();
    {
        const BusyScope busy(*this);
        if (const int k = SelectedIndex(groupBox); k >= 0) {
            const int i = CompetenceOf(groupBox->item(k));
            const QString id = AllCompetences[static_cast<std::size_t>(i)].id;
            // The item returns to its sorted place in the available box, where it becomes current.
            InsertItem(TarvolimiaProfilEditEdit2, i);
            // Only the first vector entry with this id is erased. If no entry matches, the box
            // still changes and the vector is left as it was.
            const auto found = std::find_if(group.begin(), group.end(),
                                            [&id](const ProfileCompetence &item) { return item.competence.id == id; });
            if (found != group.end())
                group.erase(found);
            delete groupBox->takeItem(k);
            SelectAfterRemoval(groupBox, k);
        }
    }
    UpdateButtons();
}

// Add1 and Delete1 work on the company-wide pair (Edit3 with CompanyWideCompetences). Add2 and
// Delete2 work on the position pair (Edit4 with PositionCompetences).
void TTarvolimiaProfilEditForm::TarvolimiaProfilEditAdd1ImageClick()
{
    AddToGroup(TarvolimiaProfilEditEdit3, CompanyWideCompetences);
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditDelete1ImageClick()
{
    RemoveFromGroup(TarvolimiaProfilEditEdit3, CompanyWideCompetences);
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditAdd2ImageClick()
{
    AddToGroup(TarvolimiaProfilEditEdit4, PositionCompetences);
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditDelete2ImageClick()
{
    RemoveFromGroup(TarvolimiaProfilEditEdit4, PositionCompetences);
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditCompetencesImageClick()
{
    ResetLabelFonts();
    // Opens the competence dictionary for managing, but only with its base right. Afterwards the
    // dictionary is reread, because entries may have been added, renamed or deleted there.
    if (RequireRight(this, DictionaryConstants(Dictionary::Competences).rights.base)) {
        TTarvolimiaLibraryCompetencesForm list;
        ManageList(this, list);
        // The boxes are rebuilt from the assignment lists: indices into the old list mean nothing now.
        LoadCompetenceList();
        DistributeCompetences();
    }
    UpdateButtons();
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditSaveImageClick()
{
    ResetLabelFonts();
    // The trimmed name is checked against OtherNameKeys. A non-empty refusal is shown, and the
    // dialog stays open with nothing written.
    const QString refusal = NameRefusal(OtherNameKeys, TrimText(TarvolimiaProfilEditEdit1->text()));
    if (!refusal.isEmpty()) {
        Refuse(refusal);
        return;
    }
    CloseAfterSave(SaveProfile());
}

void TTarvolimiaProfilEditForm::TarvolimiaProfilEditCloseImageClick()
{
    // Leaves without a result, so the vectors and boxes edited here are not written.
    CloseWithoutResult();
}

std::vector<ProfileCompetence>
TTarvolimiaProfilEditForm::GroupToWrite(const QListWidget *groupBox, const std::vector<ProfileCompetence> &group) const
{
    std::vector<ProfileCompetence> items;
    QSet<QString> listed;
    // Holds the ids of all dictionary entries, used to tell which group items the boxes could not
    // show.
    for (const EntryRow &row : AllCompetences)
        listed.insert(row.id);
    // The box's items in its order, each under the competence's present name; an item read from the file keeps its
    // stored form while name and id are unchanged.
    for (int k = 0; k < groupBox->count(); ++k) {
        const EntryRow &row = AllCompetences[static_cast<std::size_t>(CompetenceOf(groupBox->item(k)))];
        const NameIdPair pair{row.name, row.id};
        const auto found = std::find_if(group.begin(), group.end(), [&pair](const ProfileCompetence &item) {
            return item.competence.id == pair.id;
        });
        ProfileCompetence item = found != group.end() ? *found : ProfileCompetence::FromPair(pair);
        // The pair is always overwritten, so a competence renamed in the dictionary is saved under
        // its new name while its other stored fields are kept.
        item.competence = pair;
        items.push_back(item);
    }
    // Then what the boxes cannot show, as stored, unless its competence is known to be gone.
    for (const ProfileCompetence &item : group) {
        // Items that cannot be decoded are always kept. Items missing from the dictionary are
        // dropped only when CompetenceGone confirms they are deleted.
        if (item.stored.Undecodable() || (!listed.contains(item.competence.id) && !CompetenceGone(item.competence.id)))
            items.push_back(item);
    }
    return items;
}

bool TTarvolimiaProfilEditForm::SaveProfile()
{
    const BusyScope busy(*this);
    // Starting from a copy of Profile keeps every field of the record that this dialog does not
    // edit.
    ProfileRecord record = Profile;
    // Name and note are set anew only when changed, so a note that did not decode stays as stored.
    if (TarvolimiaProfilEditEdit1->text() != record.name.Text())
        record.name.SetText(TarvolimiaProfilEditEdit1->text());
    if (const QString note = TarvolimiaProfilEditEdit5->StoredText(); note != record.note.Text())
        record.note.SetText(note);
    // Each group is written in its box's order, as built by GroupToWrite.
    record.firm = GroupToWrite(TarvolimiaProfilEditEdit3, CompanyWideCompetences);
    record.place = GroupToWrite(TarvolimiaProfilEditEdit4, PositionCompetences);
    bool saved;
    // A new profile gets its id from WriteNewProfile. EntryId takes that id only on success, so
    // after a failed write the dialog stays in create mode.
    if (EntryId.isEmpty()) {
        QString id;
        saved = WriteNewProfile(id, record);
        if (saved)
            EntryId = id;
    } else {
        saved = WriteChangedProfile(EntryId, record);
    }
    return saved;
}
