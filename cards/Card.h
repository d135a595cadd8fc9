#pragma once

// A job-description card in memory: what the card editor edits, the drawing and the printing show, and the card
// file holds. Every encoded value is kept as a StoredText, so a value that does not decode reads as empty and is
// written back exactly as it was until it is set anew; ids are kept as stored.
//
// Fields are addressed by their field code, the number in their leaf name: 1000 the company line, 1002 the date,
// and the 32 texts 1003, 10041, 10042, 1100 to 1800, 20001 to 20005, 21001 to 21007, 22001, 22002, 2300 to 2600.
// The tasks (1900) are TaskLines, one per task. Which blocks the card shows is FieldList (see FieldCodes.h).
//
// Users work on typed items: read them with the accessor of the field's format (CardLeaf::format), change them and
// set them back whole. A field that was never set back keeps its text as read, also when it could not be
// interpreted (a list without its final TAB, a level that is not 3, 4 or 5).

#include "cards/CardOrigin.h"
#include "cards/CardValues.h"
#include "core/StoredText.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// One leaf of the card element.
struct CardLeaf
{
    enum Kind
    {
        PlainId,     // plain record id: firmid, formid, profilid
        EncodedName, // cardname, firmname, formname, profilname
        FieldText,   // encoded field text, addressed by code
        TaskList,    // field1900, one encoded leaf per task
    };

    const char16_t *name;
    Kind kind;
    int code;               // the field code of FieldText and TaskList leaves, 0 for the others
    CardValueFormat format; // of FieldText and TaskList leaves
    int block;              // the template block that shows it, 0 for none

    QString Name() const { return QString::fromUtf16(name); }
};

inline constexpr int kCardLeafCount = 42;

// Every leaf but "hidden", in the order a new card writes them.
const std::array<CardLeaf, kCardLeafCount> &CardLeafTable();

// The FieldText leaf of code, or nullptr when code names no field text (1900 included).
const CardLeaf *FindCardField(int code);

// The text a date field is saved with: a date that reads, however it was written, in the form "dd-mm-yyyy";
// any other text (empty, no date) as it is.
QString CardDateLeafText(const QString &text);

class Card
{
public:
    Card();

    // The card's own record: CardId is empty until the first save of a new card.
    QString CardId;
    StoredText CardName; // saved trimmed, a TAB as a space

    // What the card was made from: ids as stored (test them with IsPlainId, as the loads do), names as copied then;
    // the template name is refreshed from the template at every opening.
    QString FirmId;
    StoredText FirmName;
    QString FormId;
    StoredText FormName;
    QString ProfilId;
    StoredText ProfilName;

    // The six fields above from an origin an opener passes: ids as they are, names as new texts.
    void SetOrigin(const CardOrigin &origin);

    // The template's field codes, each enclosed in TABs; test a block with ShowsBlock.
    QString FieldList;

    // Whether the card shows a block of the field-code table: its code is in FieldList, and so is its group row's.
    bool ShowsBlock(int blockCode) const;

    // One encoded TaskLine per task, in card order; duplicates are kept. Read and set them through Task and
    // SetTask; an item that does not decode (Undecodable) shows as an empty task and is saved as it was read.
    std::vector<StoredText> TaskLines;

    // A new card as the editor starts it: the company line is the company name, the date is today (a day number
    // as Helpers' dates count them), every other field and the task list are empty.
    void StartNew(int today);

    // The value of a field code; an empty value for a code that names no field.
    const StoredText &Field(int code) const;
    QString Text(int code) const { return Field(code).Text(); }
    // Sets a field's value as read from a file; ignored for an unknown code.
    void SetField(int code, const StoredText &value);
    // Sets a plain or multi-line text, or a whole field from its formatted items; ignored for an unknown code.
    void SetText(int code, const QString &text);

    QString CompanyLine() const { return Text(1000); }
    void SetCompanyLine(const QString &text) { SetText(1000, text); }

    // The date as a day number; nothing when the field is empty or not a date. Such a date is shown and printed
    // empty and saved as it was; any date that reads is shown and saved as "dd-mm-yyyy" (CardDateLeafText).
    std::optional<int> CardDate() const;
    // "dd-mm-yyyy", or empty when CardDate has none.
    QString CardDateText() const;
    void SetCardDate(int day);

    // Entry lists: 20001, 20002, 20003, 21005, 2300, 2400.
    std::vector<NameIdPair> EntryList(int code) const { return ParseEntryList(Text(code)); }
    void SetEntryList(int code, const std::vector<NameIdPair> &items) { SetText(code, FormatEntryList(items)); }

    // Single entry references: 21001 to 21004; an empty field gives an empty pair.
    NameIdPair EntryReference(int code) const { return ParseNameIdPair(Text(code)); }
    void SetEntryReference(int code, const NameIdPair &pair) { SetText(code, FormatNameIdPair(pair)); }

    // Career paths: 20004.
    std::vector<CareerPath> CareerPaths() const { return ParseCareerPaths(Text(20004)); }
    void SetCareerPaths(const std::vector<CareerPath> &items) { SetText(20004, FormatCareerPaths(items)); }

    // Competence lists: 22001 company-wide, 22002 position.
    std::vector<CardCompetence> Competences(int code) const { return ParseCompetenceList(Text(code)); }
    void SetCompetences(int code, const std::vector<CardCompetence> &items)
    {
        SetText(code, FormatCompetenceList(items));
    }

    // Tasks by index into TaskLines; out-of-range indices read an empty task and change nothing.
    int TaskCount() const { return static_cast<int>(TaskLines.size()); }
    TaskLine Task(int index) const;
    void SetTask(int index, const TaskLine &line);
    void InsertTask(int index, const TaskLine &line); // index TaskCount() appends
    void RemoveTask(int index);

private:
    std::array<StoredText, 34> fields_; // the FieldText leaves in table order
};
