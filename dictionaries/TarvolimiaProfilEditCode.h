#pragma once

// The editor of one competence profile: its name, which competences of the competence dictionary it holds
// company-wide and which for the position, and its note. The profile list opens it as an edit dialog: it sets
// EntryId (empty for a new profile) and OtherNameKeys, and reads DialogResult (1 after a save) and EntryId.
//
// The two assignment lists are the editor's memory of what is assigned; the three boxes only show it. Each box item
// carries the index of its competence in AllCompetences, and the boxes are rebuilt from the assignment lists
// whenever AllCompetences is read again ("Słownik kompetencji"), so no index outlives a reload. Assignments are
// matched to competences by id, in the letter case of the competence file names.
//
// What the editor cannot show is not lost at a save: an assigned item that does not decode, or whose competence
// cannot be read, is written back as stored; only a competence known to be gone from the dictionary (deleted, or
// its file missing) is dropped. A profile that could not be read keeps "Zapisz" disabled, and a failed save keeps
// the editor open.

#include "core/RecordFiles.h"
#include "core/ui/ConventionDialog.h"
#include "dictionaries/ProfileFiles.h"

#include <QCollator>
#include <QString>

#include <vector>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class StartTimer;

namespace Platform
{
class MemoEdit;
class ReadOnlyMemo;
} // namespace Platform

class TTarvolimiaProfilEditForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaProfilEditForm();
    ~TTarvolimiaProfilEditForm() override;

    QString EntryId;
    QString OtherNameKeys;

    QLabel *TarvolimiaProfilEditImage1;
    QFrame *TarvolimiaProfilEditBevel1;
    Platform::ReadOnlyMemo *TarvolimiaProfilEditHelpText;
    QFrame *TarvolimiaProfilEditBevel2;
    QLabel *TarvolimiaProfilEditLabel1;
    QLineEdit *TarvolimiaProfilEditEdit1;
    QLabel *TarvolimiaProfilEditLabel2;
    QListWidget *TarvolimiaProfilEditEdit2;
    QLabel *TarvolimiaProfilEditLabel3;
    QListWidget *TarvolimiaProfilEditEdit3;
    QLabel *TarvolimiaProfilEditLabel4;
    QListWidget *TarvolimiaProfilEditEdit4;
    ImageButton *TarvolimiaProfilEditAdd1;
    ImageButton *TarvolimiaProfilEditDelete1;
    ImageButton *TarvolimiaProfilEditAdd2;
    ImageButton *TarvolimiaProfilEditDelete2;
    QLabel *TarvolimiaProfilEditLabel5;
    Platform::MemoEdit *TarvolimiaProfilEditEdit5;
    QFrame *TarvolimiaProfilEditBevel3;
    ImageButton *TarvolimiaProfilEditCompetences;
    ImageButton *TarvolimiaProfilEditSave;
    ImageButton *TarvolimiaProfilEditClose;
    StartTimer *TarvolimiaProfilEditStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void TarvolimiaProfilEditEdit1Change();
    void TarvolimiaProfilEditBoxClick();
    void TarvolimiaProfilEditAdd1ImageClick();
    void TarvolimiaProfilEditDelete1ImageClick();
    void TarvolimiaProfilEditAdd2ImageClick();
    void TarvolimiaProfilEditDelete2ImageClick();
    void TarvolimiaProfilEditCompetencesImageClick();
    void TarvolimiaProfilEditSaveImageClick();
    void TarvolimiaProfilEditCloseImageClick();

    void LoadCompetenceList();
    void LoadProfile();
    void DistributeCompetences();
    bool SaveProfile();

    void AddToGroup(QListWidget *groupBox, std::vector<ProfileCompetence> &group);
    void RemoveFromGroup(QListWidget *groupBox, std::vector<ProfileCompetence> &group);
    void InsertItem(QListWidget *box, int competence);
    std::vector<ProfileCompetence> GroupToWrite(const QListWidget *groupBox,
                                                const std::vector<ProfileCompetence> &group) const;

    bool Loaded = false; // false while a profile that could not be read is shown: it is never saved over
    std::vector<EntryRow> AllCompetences;
    std::vector<ProfileCompetence> CompanyWideCompetences;
    std::vector<ProfileCompetence> PositionCompetences;
    ProfileRecord Profile; // as read, so name and note that did not decode are written back as stored
    QCollator collator_;
};
