#pragma once

// Competence profile files: "body/profil" holds the name and the note (encoded) and two elements, "firm" for the
// company-wide competences and "place" for the position competences, each holding one encoded "competence" leaf
// per competence (its name TAB id TAB). The profile editor writes them; the card file, the card list and the
// wizard read them. The profile list scans and deletes profiles through the dictionary entry layer
// (Dictionary::Profiles), as every other list.

#include "core/NameIdPair.h"
#include "core/StoredText.h"

#include <QString>

#include <vector>

// One competence of a profile.
struct ProfileCompetence
{
    NameIdPair competence; // empty for a leaf that does not decode
    StoredText stored;     // the leaf as read; empty for an item the program made

    // An item read from a file that is written back as it was: one that does not decode, and one whose name and id
    // are unchanged. Otherwise the item is written from competence.
    QString StoredValue() const;

    static ProfileCompetence FromStored(const QString &stored);
    static ProfileCompetence FromPair(const NameIdPair &pair);
};

struct ProfileRecord
{
    StoredText name;                      // written trimmed, a TAB as a space
    StoredText note;                      // written trimmed
    std::vector<ProfileCompetence> firm;  // company-wide, in file order
    std::vector<ProfileCompetence> place; // position, in file order
};

// DataDir + "prof/".
QString ProfileFolder();

// The file of an existing profile, found whatever the letter case of its name; empty when the id is not plain.
QString ProfilePath(const QString &profileId);

// Everything of one profile, whatever its hidden flag; false when its file cannot be loaded (also for an id that
// is not plain).
bool LoadProfile(const QString &profileId, ProfileRecord &record);

// A new profile file in one write: name, note, firm, place. profileId receives a new id first and keeps it even
// when the write fails; no file is left behind then.
bool WriteNewProfile(QString &profileId, const ProfileRecord &record);

// Sets name and note where they stand and replaces the competences of both groups; a file lacking "firm" or
// "place" gets the element first, at the end of "profil". Every other line stays as it was. False, the file as it
// was, for a damaged file whose groups cannot be told apart (one left unclosed, doubled or inside the other, a
// competence outside both): a save could move its competences to the other group or drop them.
bool WriteChangedProfile(const QString &profileId, const ProfileRecord &record);

// Whether the competence a profile names is gone from the dictionary: deleted (hidden "1"), its file missing, or
// its id no plain file-name part. A file that is there but cannot be read does not count: the profile keeps what
// it cannot show.
bool CompetenceGone(const QString &competenceId);
