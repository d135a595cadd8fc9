#pragma once

// The edit dialog of an entry kept by name: its name ("Nazwa", at most 256 characters) and its note ("Uwagi", at
// most 1024). The opener sets EntryId (empty for a new entry) and OtherNameKeys, and reads DialogResult and
// EntryId afterwards:
//   - DialogResult 1 after "Zapisz" passed its checks and the entry was written; EntryId then holds the id written,
//     a new one for a new entry;
//   - 0 after "Rezygnuj" or the close box. A failed write shows the critical-error dialog and leaves the dialog
//     open with what the user typed; an entry that could not be read keeps "Zapisz" disabled.
// "Zapisz" refuses an empty name and a name whose search key stands in OtherNameKeys (TAB, then TAB + key + TAB
// for every other listed entry). A kind of entry supplies where it is read from and written to.

#include "core/ui/ConventionDialog.h"

#include <QString>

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

struct EntryEditSetup
{
    QString prefix; // of every component's name: "TarvolimiaLibraryCompetencesEdit" gives "...EditEdit1"
    QString caption;
    QString helpText;
    QString picture; // the window symbol
};

class EntryEditForm : public ConventionDialog
{
    Q_OBJECT

public:
    ~EntryEditForm() override;

    QString EntryId;
    QString OtherNameKeys;

    QLabel *Image1;
    QFrame *Bevel1;
    Platform::ReadOnlyMemo *HelpText;
    QFrame *Bevel2;
    QLabel *Label1;
    QLineEdit *Edit1;
    QLabel *Label2;
    Platform::MemoEdit *Edit2;
    QFrame *Bevel9;
    ImageButton *Save;
    ImageButton *Close;
    StartTimer *Timer;

protected:
    explicit EntryEditForm(const EntryEditSetup &setup);

    // Name and note of the entry, decoded; false when it cannot be read.
    virtual bool ReadEntry(const QString &id, QString &name, QString &note) = 0;

    // A new entry when id is empty (id then receives its new id), else the entry of id anew; false when the write
    // failed.
    virtual bool WriteEntry(QString &id, const QString &name, const QString &note) = 0;

    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void Edit1Change();
    void SaveImageClick();
    void CloseImageClick();
    void LoadEntry();
    bool SaveEntry();

    const EntryEditSetup setup_;
    bool Loaded = false;
};

// The refusal of an empty name, shown by every window that names its records.
QString NoNameMessage();

// What "Zapisz" answers a (trimmed) name before its record is saved: empty when it may be saved, emptyNameMessage
// for an empty name, and the taken-name refusal for a name whose search key stands in otherNameKeys (TAB, then TAB +
// key + TAB for every other listed entry; an empty key matches between two keys, so a name without letters or
// digits is taken once another entry is listed).
QString NameRefusal(const QString &otherNameKeys, const QString &name,
                    const QString &emptyNameMessage = NoNameMessage());
