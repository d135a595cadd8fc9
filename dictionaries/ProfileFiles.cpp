/*
 * Reads and writes competence profile records through the XML line store. LoadProfile fills a
 * ProfileRecord with the name, the note and both competence groups, keeping each leaf's stored
 * text. WriteNewProfile and WriteChangedProfile both take their leaves from ProfileLeaves, so new
 * and changed files carry the same leaves in the same order. ProfileCompetence decides for each
 * item whether its stored text is written back or encoded again from its pair. CompetenceGone
 * tests the dictionary file of one competence a profile names.
 */
#include "dictionaries/ProfileFiles.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "dictionaries/DictionaryEntries.h"

#include <QFileInfo>

namespace
{

const QString kKind = QStringLiteral("prof");
const QString kElement = QStringLiteral("profil");
const QString kNamePath = QStringLiteral("body/profil/name");
const QString kNotePath = QStringLiteral("body/profil/note");
const QString kFirmPath = QStringLiteral("body/profil/firm/competence");
const QString kPlacePath = QStringLiteral("body/profil/place/competence");

// Each stored value becomes one item, in file order; a group with no values gives an empty vector.
std::vector<ProfileCompetence> ReadGroup(const XmlLines &lines, const QString &path)
{
    QStringList values;
    // A group the file lacks has no items; false only says so.
    (void)GetXmlValues(lines, values, path);
    std::vector<ProfileCompetence> group;
    group.reserve(values.size());
    for (const QString &value : std::as_const(values))
        group.push_back(ProfileCompetence::FromStored(value));
    return group;
}

// Keeps group order, so the written leaves follow the record's vectors.
QStringList StoredValues(const std::vector<ProfileCompetence> &group)
{
    QStringList values;
    for (const ProfileCompetence &item : group)
        values << item.StoredValue();
    return values;
}

// The leaves of a profile in the order of a new file; a change sets them where they stand. The competences of the
// groups are stored as read or encoded already.
std::vector<RecordLeaf> ProfileLeaves(const ProfileRecord &record)
{
    return {RecordLeaf::Plain(QStringLiteral("name"), record.name.StoredAs(&StoredFieldText)),
            RecordLeaf::PlainList(QStringLiteral("firm/competence"), StoredValues(record.firm)),
            RecordLeaf::PlainList(QStringLiteral("place/competence"), StoredValues(record.place)),
            RecordLeaf::Plain(QStringLiteral("note"), record.note.StoredAs(&TrimText))};
}

} // namespace

QString ProfileCompetence::StoredValue() const
{
    // No pair can be rebuilt from a leaf that does not decode, so its stored text goes back
    // unchanged.
    if (stored.Undecodable())
        return stored.Stored();
    // A leaf that was read and still parses to the same pair keeps its exact stored text. An empty
    // stored text (an item from FromPair) or a changed pair is encoded again from competence.
    if (!stored.Stored().isEmpty() && ParseNameIdPair(stored.Text()) == competence)
        return stored.Stored();
    return EncodeText(FormatNameIdPair(competence));
}

ProfileCompetence ProfileCompetence::FromStored(const QString &stored)
{
    ProfileCompetence item;
    item.stored = StoredText::FromStored(stored);
    // The pair comes from the decoded text, so it equals what StoredValue compares against later.
    item.competence = ParseNameIdPair(item.stored.Text());
    return item;
}

ProfileCompetence ProfileCompetence::FromPair(const NameIdPair &pair)
{
    ProfileCompetence item;
    item.competence = pair;
    // stored stays empty, so StoredValue always encodes this item from its pair.
    return item;
}

QString ProfileFolder()
{
    return DataDir + QStringLiteral("prof/");
}

QString ProfilePath(const QString &profileId)
{
    return ExistingRecordFilePath(ProfileFolder(), kKind, profileId);
}

bool LoadProfile(const QString &profileId, ProfileRecord &record)
{
    XmlLines lines;
    // Fails for an empty path as well, which ProfilePath gives for an id that is not plain.
    if (!LoadXmlLines(ProfilePath(profileId), lines))
        return false;
    record.name = StoredText::FromStored(GetXmlValue(lines, kNamePath));
    record.note = StoredText::FromStored(GetXmlValue(lines, kNotePath));
    record.firm = ReadGroup(lines, kFirmPath);
    record.place = ReadGroup(lines, kPlacePath);
    return true;
}

bool WriteNewProfile(QString &profileId, const ProfileRecord &record)
{
    // The id is assigned before the write and stays in profileId whether or not the write
    // succeeds.
    profileId = NewRecordId();
    return WriteNewRecord(RecordFilePath(ProfileFolder(), kKind, profileId), kElement, ProfileLeaves(record));
}

bool WriteChangedProfile(const QString &profileId, const ProfileRecord &record)
{
    return WriteChangedRecord(ProfilePath(profileId), kElement, ProfileLeaves(record));
}

bool CompetenceGone(const QString &competenceId)
{
    // Empty for an id that is not a plain file-name part, which counts as gone.
    const QString path = EntryPath(Dictionary::Competences, competenceId);
    // A folder standing where the file should be is no deletion either.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    XmlLines lines;
    // Gone only when the file loads and its hidden leaf is exactly "1"; a file that fails to load
    // counts as present.
    return LoadXmlLines(path, lines) &&
           GetXmlValue(lines, QStringLiteral("body/") + DictionaryConstants(Dictionary::Competences).element +
                                  QStringLiteral("/hidden")) == QLatin1String("1");
}
