/*
 * Reads and writes config.xml through one table, kKeys, which ties each key name to its kind, its
 * default and the AppSettings member it loads. KeyText turns a key into the text it is written
 * with: the default when no settings are given, the current value otherwise. ReadKey turns text
 * back by kind-specific rules. Creating, loading, saving and the per-key lookups all loop over
 * this table, so a row's position sets the key order in a new file. Load and save go ahead only
 * when the file passes validation.
 */
#include "core/Config.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"

#include <vector>

AppSettingsData AppSettings;

namespace
{

// The kind decides which member pointer of a ConfigKey is used and how its text is read and
// written.
enum class KeyKind
{
    Location,   // the program folder, written for the reader's information only
    ActualPath, // a fixed value nothing reads
    Mode,
    Colour,
    Bold,
    Flag,
};

// The member pointer that matches kind is set; Location and ActualPath set none. Every switch
// below skips those two kinds before any pointer is followed.
struct ConfigKey
{
    const char *name;
    KeyKind kind;
    qint32 defaultValue; // unused for Location and ActualPath
    int AppSettingsData::*mode = nullptr;
    qint32 AppSettingsData::*colour = nullptr;
    quint8 AppSettingsData::*flag = nullptr; // FontBold too
};

using S = AppSettingsData;

// In the order the keys are written into a new file.
const ConfigKey kKeys[] = {
    {"location", KeyKind::Location, 0},
    {"modecolor", KeyKind::Mode, 0, &S::ModeColor},
    {"backcolor", KeyKind::Colour, 15780518, nullptr, &S::BackColor},
    {"textcolor", KeyKind::Colour, 16711680, nullptr, &S::TextColor},
    {"editcolor", KeyKind::Colour, 14155775, nullptr, &S::EditColor},
    {"fontbold", KeyKind::Bold, 0, nullptr, nullptr, &S::FontBold},
    {"actualpath", KeyKind::ActualPath, 0},
    {"firmview", KeyKind::Flag, 1, nullptr, nullptr, &S::FirmView},
    {"firmdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::FirmDelete},
    {"formview", KeyKind::Flag, 1, nullptr, nullptr, &S::FormView},
    {"formdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::FormDelete},
    {"profilview", KeyKind::Flag, 1, nullptr, nullptr, &S::ProfilView},
    {"profildelete", KeyKind::Flag, 0, nullptr, nullptr, &S::ProfilDelete},
    {"carddelete", KeyKind::Flag, 0, nullptr, nullptr, &S::CardDelete},
    {"competencedelete", KeyKind::Flag, 0, nullptr, nullptr, &S::CompetenceDelete},
    {"roledelete", KeyKind::Flag, 0, nullptr, nullptr, &S::RoleDelete},
    {"educationdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::EducationDelete},
    {"toolsdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::ToolsDelete},
    {"wocodelete", KeyKind::Flag, 0, nullptr, nullptr, &S::WocoDelete},
    {"learndelete", KeyKind::Flag, 0, nullptr, nullptr, &S::LearnDelete},
    {"yeardelete", KeyKind::Flag, 0, nullptr, nullptr, &S::YearDelete},
    {"specdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::SpecDelete},
    {"certdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::CertDelete},
    {"eventdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::EventDelete},
    {"wkpidelete", KeyKind::Flag, 0, nullptr, nullptr, &S::WkpiDelete},
    {"taskdelete", KeyKind::Flag, 0, nullptr, nullptr, &S::TaskDelete},
    {"actiondelete", KeyKind::Flag, 0, nullptr, nullptr, &S::ActionDelete},
    {"cardframecolor", KeyKind::Colour, 0, nullptr, &S::CardFrameColor},
    {"cardheaderbackcolor", KeyKind::Colour, 12632256, nullptr, &S::CardHeaderBackColor},
    {"cardheaderfontcolor", KeyKind::Colour, 0, nullptr, &S::CardHeaderFontColor},
    {"cardinfobackcolor", KeyKind::Colour, -16777201, nullptr, &S::CardInfoBackColor},
    {"cardinfofontcolor", KeyKind::Colour, 0, nullptr, &S::CardInfoFontColor},
    {"carddatabackcolor", KeyKind::Colour, 16777215, nullptr, &S::CardDataBackColor},
    {"carddatafontcolor", KeyKind::Colour, 0, nullptr, &S::CardDataFontColor},
};

const QString kActualPath = QStringLiteral("c:\\");

QString KeyPath(const ConfigKey &key)
{
    // "backcolor" gives "body/config/backcolor".
    return QStringLiteral("body/config/") + QLatin1String(key.name);
}

// The text a key is written with: its default, or the current value from settings.
QString KeyText(const ConfigKey &key, const AppSettingsData *settings)
{
    // A null settings pointer makes every key give its default text, which is how a new file and
    // LoadDefaultSettings get their values.
    switch (key.kind) {
    case KeyKind::Location:
        return ProgramDir;
    case KeyKind::ActualPath:
        return kActualPath;
    case KeyKind::Mode:
        return QString::number(settings ? settings->*key.mode : key.defaultValue);
    case KeyKind::Colour:
        return QString::number(settings ? settings->*key.colour : key.defaultValue);
    case KeyKind::Bold:
        // Any non-zero FontBold byte is written as "1", the only text ReadKey takes as bold.
        return QString::number(settings ? (settings->*key.flag ? 1 : 0) : key.defaultValue);
    case KeyKind::Flag:
        return QString::number(settings ? settings->*key.flag : key.defaultValue);
    }
    return QString();
}

// Location and ActualPath are written but never read back; their text does not reach the settings.
void ReadKey(const ConfigKey &key, const QString &text, AppSettingsData &settings)
{
    switch (key.kind) {
    case KeyKind::Location:
    case KeyKind::ActualPath:
        break;
    case KeyKind::Mode:
        // The appearance dialog offers only these two modes; anything else would leave its box without a choice.
        settings.*key.mode = TextToInt(text) == 1 ? 1 : 0;
        break;
    case KeyKind::Colour: {
        // 0 cannot be told from a bad value, so both give the default.
        const qint32 value = TextToInt(text);
        settings.*key.colour = value != 0 ? value : key.defaultValue;
        break;
    }
    case KeyKind::Bold:
        // Only the exact text "1" is bold; "2" or an empty text is not.
        settings.*key.flag = text == QLatin1String("1") ? 1 : 0;
        break;
    case KeyKind::Flag:
        // Only the low byte is kept: "257" gives 1, but "256" gives 0, which is off. Missing or
        // non-numeric text gives 0 through TextToInt.
        settings.*key.flag = static_cast<quint8>(TextToInt(text) & 0xFF);
        break;
    }
}

bool LoadValidConfig(XmlLines &lines)
{
    int status = XmlFileMissing;
    // Validation comes first, so a file that fails it is never loaded.
    return ValidateXmlFile(ConfigFilePath(), status) && LoadXmlLines(ConfigFilePath(), lines);
}

// Every key in table order with its default, or its current value from settings.
std::vector<RecordLeaf> KeyLeaves(const AppSettingsData *settings)
{
    std::vector<RecordLeaf> leaves;
    // One leaf per table row, in table order; that order is the key order of a new file.
    for (const ConfigKey &key : kKeys)
        leaves.push_back(RecordLeaf::Plain(QLatin1String(key.name), KeyText(key, settings)));
    return leaves;
}

} // namespace

QString ConfigFilePath()
{
    return ConfigDir + QStringLiteral("config.xml");
}

bool IsConfigFileValid()
{
    int status = XmlFileMissing;
    return ValidateXmlFile(ConfigFilePath(), status);
}

bool CreateDefaultConfig()
{
    return WriteNewRecord(ConfigFilePath(), QStringLiteral("config"), KeyLeaves(nullptr));
}

bool LoadConfig()
{
    XmlLines lines;
    if (!LoadValidConfig(lines))
        return false;
    // Every key is read, so each setting is replaced; missing keys fall back through ReadKey's
    // per-kind rules.
    for (const ConfigKey &key : kKeys)
        ReadKey(key, GetXmlValue(lines, KeyPath(key)), AppSettings);
    return true;
}

void LoadDefaultSettings()
{
    // The default texts go through ReadKey just as file text would, so they follow the same rules:
    // "backcolor" with "15780518" sets BackColor to 15780518, and location and actualpath change
    // nothing.
    for (const ConfigKey &key : kKeys)
        ReadKey(key, KeyText(key, nullptr), AppSettings);
}

bool SaveConfig()
{
    // Validity is checked first, so an invalid or missing file is never written.
    return IsConfigFileValid() &&
           WriteChangedRecord(ConfigFilePath(), QStringLiteral("config"), KeyLeaves(&AppSettings));
}

quint8 SettingsFlag(const QString &key)
{
    // Only Flag keys match: "fontbold" is of kind Bold and gives 0, though it too is stored in a
    // byte.
    for (const ConfigKey &entry : kKeys) {
        if (entry.kind == KeyKind::Flag && key == QLatin1String(entry.name))
            return AppSettings.*entry.flag;
    }
    return 0;
}

namespace
{

const ConfigKey *FindKey(const QString &key)
{
    for (const ConfigKey &entry : kKeys) {
        // The comparison is case-sensitive: "BackColor" matches no key. The names in kKeys are all
        // distinct, so the first match is the only one.
        if (key == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace

qint32 SettingsValue(const QString &key)
{
    const ConfigKey *entry = FindKey(key);
    if (!entry)
        return 0;
    switch (entry->kind) {
    case KeyKind::Mode:
        return AppSettings.*entry->mode;
    case KeyKind::Colour:
        return AppSettings.*entry->colour;
    case KeyKind::Bold:
    case KeyKind::Flag:
        return AppSettings.*entry->flag;
    case KeyKind::Location:
    case KeyKind::ActualPath:
        break;
    }
    return 0;
}

bool SetSettingsValue(const QString &key, qint32 value)
{
    const ConfigKey *entry = FindKey(key);
    if (!entry)
        return false;
    switch (entry->kind) {
    case KeyKind::Mode:
        // Stored as given; only ReadKey narrows a mode to 0 or 1.
        AppSettings.*entry->mode = value;
        return true;
    case KeyKind::Colour:
        AppSettings.*entry->colour = value;
        return true;
    case KeyKind::Bold:
    case KeyKind::Flag:
        // Truncated to a byte: 300 gives 44.
        AppSettings.*entry->flag = static_cast<quint8>(value);
        return true;
    case KeyKind::Location:
    case KeyKind::ActualPath:
        break;
    }
    return false;
}

qint32 ConfigKeyDefault(const QString &key)
{
    const ConfigKey *entry = FindKey(key);
    // Location and ActualPath give 0, the default their rows hold.
    return entry ? entry->defaultValue : 0;
}
