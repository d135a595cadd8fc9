#pragma once

// The list window of every kind of record the user keeps by name: dictionaries, profiles, companies, templates.
// It lists the live entries sorted by name and offers "Utwórz", "Popraw", "Usuń", "Pobierz" and "Zamknij"; each of
// the first four asks for its right (base + 1, + 3, + 4, + 5) when clicked.
//
// Pick protocol, the one contract between every list window and its openers:
//   - the opener sets PickMode (1 to pick, 0 to manage) and PreselectId (an id, or empty for the first item) and
//     opens the window modally (PickFromList and ManageList below do all of it);
//   - DialogResult is 1 exactly when the user ended the window with "Pobierz"; SelectedId and SelectedName then
//     hold the pick. "Zamknij" and the close box leave 0.
//
// A kind of list supplies its constants (EntryListSetup) and where its entries come from and go (ScanRows,
// OpenEditor, DeleteRow). A list that shows only part of its entries (a group filter) overrides RowListed and
// calls FillList and UpdateButtons when the part changes; a list with more controls places them in its own
// constructor, fills them in ShowExtras and sets extra buttons in UpdateExtraButtons.

#include "core/Helpers.h"
#include "core/RecordFiles.h"
#include "core/ui/ConventionDialog.h"
#include "core/ui/WindowOpening.h"

#include <QRect>
#include <QString>

#include <vector>

class ImageButton;
class QFrame;
class QLabel;
class QListWidget;
class StartTimer;

namespace Platform
{
class ReadOnlyMemo;
}

struct EntryListSetup
{
    // Begins every component's name: "TarvolimiaLibraryCompetences" gives "TarvolimiaLibraryCompetencesList".
    QString prefix;
    QString caption;
    QString helpText;
    QString picture; // the window symbol
    ListRights rights;
    QString deleteSwitch;   // configuration key of the switch that enables "Usuń"
    QString deleteQuestion; // asked before a delete
    int clientHeight = 412; // the short lists are 284, their buttons and lower rule that much higher
    QRect listRect = QRect(8, 72, 578, 265);

    // The short layout: client height 284, a list 137 high.
    void UseShortLayout()
    {
        clientHeight = 284;
        listRect = QRect(8, 72, 578, 137);
    }
};

class EntryListForm : public ConventionDialog
{
    Q_OBJECT

public:
    ~EntryListForm() override;

    // Pick protocol (see above).
    int PickMode = 0;
    QString PreselectId;
    QString SelectedId;
    QString SelectedName;

    QLabel *Image1;
    QFrame *Bevel1;
    Platform::ReadOnlyMemo *HelpText;
    QFrame *Bevel2;
    QListWidget *List;
    QFrame *Bevel9;
    ImageButton *Add;
    ImageButton *Corect;
    ImageButton *Delete;
    ImageButton *Get;
    ImageButton *Close;
    StartTimer *Timer;

protected:
    explicit EntryListForm(const EntryListSetup &setup);

    // Every live entry with a name, in the order the folder gives them.
    virtual FolderScanResult ScanRows(std::vector<EntryRow> &rows) = 0;

    // Runs the edit window modally for entryId (empty: a new entry) and returns its DialogResult; entryId receives
    // the id the editor wrote. otherNameKeys holds TAB, then TAB + search key + TAB for every other entry.
    virtual int OpenEditor(QString &entryId, const QString &otherNameKeys) = 0;

    // Soft delete.
    virtual bool DeleteRow(const QString &id) = 0;

    virtual bool RowListed(const EntryRow &row) const;
    virtual void ShowExtras() {}
    virtual void UpdateExtraButtons(bool hasSelection);

    // The row of the selected item; null without a selection.
    const EntryRow *SelectedRow() const;

    void LoadList();
    void FillList();

    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void ListClick();
    void AddImageClick();
    void CorectImageClick();
    void DeleteImageClick();
    void GetImageClick();
    void CloseImageClick();

    QString OtherNameKeys(const EntryRow *leftOut) const;
    void Reselect(const QString &id);

    const EntryListSetup setup_;
    std::vector<EntryRow> Entries;
};

// Opens list to pick an entry (PickMode 1, preselectId): true when the user ended it with "Pobierz"; the pick is
// then in list.SelectedId and list.SelectedName.
bool PickFromList(QWidget *opener, EntryListForm &list, const QString &preselectId = QString());

// Opens list to manage its entries (PickMode 0, nothing preselected); its result means nothing.
void ManageList(QWidget *opener, EntryListForm &list);

// Runs editor modally over opener with entryId (empty: a new entry) and otherNameKeys, and gives its DialogResult;
// entryId receives the id the editor wrote. The body of every OpenEditor.
template <class Editor>
int RunEntryEditor(QWidget *opener, Editor &editor, QString &entryId, const QString &otherNameKeys)
{
    editor.EntryId = entryId;
    editor.OtherNameKeys = otherNameKeys;
    const int result = ExecModal(opener, editor);
    entryId = editor.EntryId;
    return result;
}

// The same with an editor made for the occasion.
template <class Editor> int RunEntryEditor(QWidget *opener, QString &entryId, const QString &otherNameKeys)
{
    Editor editor;
    return RunEntryEditor(opener, editor, entryId, otherNameKeys);
}
