#include "dictionaries/ProfileFiles.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "dictionaries/DictionaryEntries.h"

#include <QFileInfo>

namespace
{

const QString kKind = QStringLiteral("prof");
const QString kNamePath = QStringLiteral("body/profil/name");
const QString kNotePath = QStringLiteral("body/profil/note");
const QString kFirmPath = QStringLiteral("body/profil/firm/competence");
const QString kPlacePath = QStringLiteral("body/profil/place/competence");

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

// Whether an open tag of each name follows the one before, as the store's path walk finds parents.
bool HasElement(const XmlLines &lines, const QStringList &names)
{
    qsizetype matched = 0;
    QStringView name;
    for (const QString &line : lines) {
        if (ParseOpenTag(TrimTextView(line), name) && name == names[matched] && ++matched == names.size())
            return true;
    }
    return false;
}

// One leaf line, indented by two spaces a level, its value escaped.
QString RecordLeafLine(int level, const QString &name, const QString &value)
{
    return QString(level * 2, QLatin1Char(' ')) + QLatin1Char('<') + name + QLatin1Char('>') + XmlEscape(value) +
           QStringLiteral("</") + name + QLatin1Char('>');
}

// The one place a new profile file is written: whole, in one save. The indentation is what re-indenting leaves
// after the store's new-profile sequence, nested groups included.
bool SaveNewProfileFile(const QString &path, const ProfileRecord &record)
{
    XmlLines lines{QString::fromUtf16(kXmlDeclaration),
                   QStringLiteral("<body>"),
                   QStringLiteral("  <profil>"),
                   RecordLeafLine(2, QStringLiteral("name"), record.name.StoredAs(&StoredFieldText)),
                   RecordLeafLine(2, QStringLiteral("note"), record.note.StoredAs(&TrimText)),
                   QStringLiteral("      <firm>")};
    for (const ProfileCompetence &item : record.firm)
        lines << RecordLeafLine(3, QStringLiteral("competence"), item.StoredValue());
    lines << QStringLiteral("    </firm>") << QStringLiteral("    <place>");
    for (const ProfileCompetence &item : record.place)
        lines << RecordLeafLine(3, QStringLiteral("competence"), item.StoredValue());
    lines << QStringLiteral("    </place>") << QStringLiteral("  </profil>") << QStringLiteral("</body>");
    return SaveXmlLines(path, lines);
}

bool AddGroup(XmlLines &lines, const QString &path, const std::vector<ProfileCompetence> &group)
{
    for (const ProfileCompetence &item : group) {
        if (!AddXmlValue(lines, path, item.StoredValue()))
            return false;
    }
    return true;
}

} // namespace

QString ProfileCompetence::StoredValue() const
{
    if (stored.Undecodable())
        return stored.Stored();
    if (!stored.Stored().isEmpty() && ParseNameIdPair(stored.Text()) == competence)
        return stored.Stored();
    return EncodeText(FormatNameIdPair(competence));
}

ProfileCompetence ProfileCompetence::FromStored(const QString &stored)
{
    ProfileCompetence item;
    item.stored = StoredText::FromStored(stored);
    item.competence = ParseNameIdPair(item.stored.Text());
    return item;
}

ProfileCompetence ProfileCompetence::FromPair(const NameIdPair &pair)
{
    ProfileCompetence item;
    item.competence = pair;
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
    profileId = NewRecordId();
    return SaveNewProfileFile(RecordFilePath(ProfileFolder(), kKind, profileId), record);
}

bool WriteChangedProfile(const QString &profileId, const ProfileRecord &record)
{
    const QString path = ProfilePath(profileId);
    XmlLines lines;
    if (!LoadXmlLines(path, lines) || !SetXmlValue(lines, kNamePath, record.name.StoredAs(&StoredFieldText)))
        return false;
    const QString profil = QStringLiteral("body/profil");
    for (const QString &group : {QStringLiteral("firm"), QStringLiteral("place")}) {
        if (!HasElement(lines, {QStringLiteral("body"), QStringLiteral("profil"), group}) &&
            !AddXmlNode(lines, profil, group))
            return false;
    }
    // Both groups are blanked before either is refilled: blanking reaches to the end of the file, so a file
    // holding "place" before "firm" keeps the competences just added.
    return ClearXmlValues(lines, kFirmPath) && ClearXmlValues(lines, kPlacePath) &&
           AddGroup(lines, kFirmPath, record.firm) && AddGroup(lines, kPlacePath, record.place) &&
           SetXmlValue(lines, kNotePath, record.note.StoredAs(&TrimText)) && SaveXmlLines(path, lines) &&
           ReformatXmlFile(path, 2);
}

bool CompetenceGone(const QString &competenceId)
{
    const QString path = EntryPath(Dictionary::Competences, competenceId);
    // A folder standing where the file should be is no deletion either.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    XmlLines lines;
    return LoadXmlLines(path, lines) &&
           GetXmlValue(lines, QStringLiteral("body/") + DictionaryConstants(Dictionary::Competences).element +
                                  QStringLiteral("/hidden")) == QLatin1String("1");
}
