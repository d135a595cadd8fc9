/*
 * These tests check the configuration file functions against a scratch folder. CreateDefaultConfig
 * writes location followed by every key of kDefaults, in order, with CRLF line ends. LoadConfig
 * and SaveConfig act only on a file that IsConfigFileValid accepts. LoadConfig fills the global
 * AppSettings by rules that depend on the kind of key, and SaveConfig rewrites each value where it
 * stands and adds missing keys at the end. SetUp and TearDown both reset the global program state
 * so no test sees another's folders or settings. The last tests bind lower-case key names to
 * AppSettings fields through SettingsFlag, SettingsValue, SetSettingsValue and ConfigKeyDefault.
 */
#include "core/Config.h"

#include "core/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using KeyValues = std::vector<std::pair<QString, QString>>;

// Every key of a new file, in order, with the value written by default ("location" aside).
const KeyValues kDefaults = {
    {"modecolor", "0"},
    {"backcolor", "15780518"},
    {"textcolor", "16711680"},
    {"editcolor", "14155775"},
    {"fontbold", "0"},
    {"actualpath", "c:\\"},
    {"firmview", "1"},
    {"firmdelete", "0"},
    {"formview", "1"},
    {"formdelete", "0"},
    {"profilview", "1"},
    {"profildelete", "0"},
    {"carddelete", "0"},
    {"competencedelete", "0"},
    {"roledelete", "0"},
    {"educationdelete", "0"},
    {"toolsdelete", "0"},
    {"wocodelete", "0"},
    {"learndelete", "0"},
    {"yeardelete", "0"},
    {"specdelete", "0"},
    {"certdelete", "0"},
    {"eventdelete", "0"},
    {"wkpidelete", "0"},
    {"taskdelete", "0"},
    {"actiondelete", "0"},
    {"cardframecolor", "0"},
    {"cardheaderbackcolor", "12632256"},
    {"cardheaderfontcolor", "0"},
    {"cardinfobackcolor", "-16777201"},
    {"cardinfofontcolor", "0"},
    {"carddatabackcolor", "16777215"},
    {"carddatafontcolor", "0"},
};

// Member pointers to the 17 delete switches let one loop check that each of them is off after a
// default load.
const quint8 AppSettingsData::*const kDeleteSwitches[] = {
    &AppSettingsData::FirmDelete,      &AppSettingsData::FormDelete,       &AppSettingsData::ProfilDelete,
    &AppSettingsData::CardDelete,      &AppSettingsData::CompetenceDelete, &AppSettingsData::RoleDelete,
    &AppSettingsData::EducationDelete, &AppSettingsData::ToolsDelete,      &AppSettingsData::WocoDelete,
    &AppSettingsData::LearnDelete,     &AppSettingsData::YearDelete,       &AppSettingsData::SpecDelete,
    &AppSettingsData::CertDelete,      &AppSettingsData::EventDelete,      &AppSettingsData::WkpiDelete,
    &AppSettingsData::TaskDelete,      &AppSettingsData::ActionDelete,
};

class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is reset before the folders are set, because the program folder ends in '/'
        // and ExpectedFile writes it as the location just as it stands.
        ResetProgramState();
        ProgramDir = dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
        DataDir = ProgramDir;
        ConfigDir = dir.filePath(QStringLiteral("config")) + QLatin1Char('/');
        // The config folder must exist before any test runs. Tests that need it to be missing or
        // unusable point ConfigDir somewhere else.
        ASSERT_TRUE(QDir().mkpath(ConfigDir));
    }
    void TearDown() override { ResetProgramState(); }

    static QByteArray ReadConfig()
    {
        QFile file(ConfigFilePath());
        // An unreadable file yields a marker rather than empty bytes, so it can not pass for the
        // "zero bytes" case or any other expected content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    static void WriteConfig(const QByteArray &bytes)
    {
        QFile file(ConfigFilePath());
        // A failed ASSERT here leaves only this helper, so the test goes on and fails later when
        // it compares the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A valid file whose config element holds exactly these leaves.
    static void WriteConfigKeys(const KeyValues &keys)
    {
        // The layout written here is what the loader accepts: the XML declaration, body, then
        // config, each level indented two spaces, with CRLF after every line.
        QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <config>\r\n";
        for (const auto &[key, value] : keys)
            bytes += "    <" + key.toUtf8() + '>' + value.toUtf8() + "</" + key.toUtf8() + ">\r\n";
        bytes += "  </config>\r\n</body>\r\n";
        WriteConfig(bytes);
    }

    // This is the exact layout CreateDefaultConfig writes: location first, then the given keys in
    // order.
    static QByteArray ExpectedFile(const QString &location, const KeyValues &keys)
    {
        QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <config>\r\n";
        bytes += "    <location>" + location.toUtf8() + "</location>\r\n";
        for (const auto &[key, value] : keys)
            bytes += "    <" + key.toUtf8() + '>' + value.toUtf8() + "</" + key.toUtf8() + ">\r\n";
        bytes += "  </config>\r\n</body>\r\n";
        return bytes;
    }

    QTemporaryDir dir;
};

TEST_F(ConfigTest, FirstStartWritesEveryKeyInOrderAndLoadsTheDefaults)
{
    // Before the first start there is no file, so it is not valid.
    ASSERT_FALSE(IsConfigFileValid());
    ASSERT_TRUE(CreateDefaultConfig());
    EXPECT_EQ(ReadConfig(), ExpectedFile(ProgramDir, kDefaults));
    EXPECT_TRUE(IsConfigFileValid());

    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(AppSettings.ModeColor, 0);
    EXPECT_EQ(AppSettings.BackColor, 15780518);
    EXPECT_EQ(AppSettings.TextColor, 16711680);
    EXPECT_EQ(AppSettings.EditColor, 14155775);
    EXPECT_EQ(AppSettings.FontBold, 0);
    EXPECT_EQ(AppSettings.FirmView, 1);
    EXPECT_EQ(AppSettings.FormView, 1);
    EXPECT_EQ(AppSettings.ProfilView, 1);
    for (const auto member : kDeleteSwitches)
        EXPECT_EQ(AppSettings.*member, 0);
    EXPECT_EQ(AppSettings.CardFrameColor, 0);
    EXPECT_EQ(AppSettings.CardHeaderBackColor, 12632256);
    EXPECT_EQ(AppSettings.CardInfoBackColor, -16777201);
    EXPECT_EQ(AppSettings.CardDataBackColor, 16777215);
}

// For each invalid file, the load fails and leaves AppSettings untouched (77 is kept), and the
// save refuses and leaves the bytes as they were. CreateDefaultConfig then overwrites the file,
// and loading gives the defaults again.
TEST_F(ConfigTest, InvalidFilesAreNotLoadedAndAreReplacedWithDefaults)
{
    const std::pair<const char *, QByteArray> cases[] = {
        {"zero bytes", QByteArray()},
        {"only body", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n</body>\r\n"},
        {"no declaration", "<body>\r\n  <config>\r\n  </config>\r\n</body>\r\n"},
        {"unclosed config", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <config>\r\n</body>\r\n"},
        {"not xml", "backcolor=0\r\n"},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteConfig(bytes);
        AppSettings.BackColor = 77;
        EXPECT_FALSE(IsConfigFileValid());
        EXPECT_FALSE(LoadConfig());
        EXPECT_EQ(AppSettings.BackColor, 77);
        EXPECT_FALSE(SaveConfig());
        EXPECT_EQ(ReadConfig(), bytes);

        ASSERT_TRUE(CreateDefaultConfig());
        EXPECT_EQ(ReadConfig(), ExpectedFile(ProgramDir, kDefaults));
        ASSERT_TRUE(LoadConfig());
        EXPECT_EQ(AppSettings.BackColor, 15780518);
    }
}

// A save only rewrites an existing file. With no file it fails and creates nothing.
TEST_F(ConfigTest, SaveNeverCreatesTheFile)
{
    EXPECT_FALSE(SaveConfig());
    EXPECT_FALSE(QFile::exists(ConfigFilePath()));
}

// Colours read "0", a non-number or an empty text as that key's default, so backcolor "0" gives
// 15780518. cardframecolor defaults to 0, so "abc" gives 0. A negative system colour such as
// -16777196 is kept. fontbold is 1 only for exactly "1". A delete switch keeps the number modulo
// 256, so 256 gives 0, 257 gives 1 and -1 gives 255. A non-number gives 0, as does a missing or
// empty view flag.
TEST_F(ConfigTest, ValuesAreReadByTheirKindsRules)
{
    const struct
    {
        const char *key;
        const char *text;
        qint32 AppSettingsData::*colour;
        quint8 AppSettingsData::*flag;
        int expected;
    } cases[] = {
        {"backcolor", "0", &AppSettingsData::BackColor, nullptr, 15780518},
        {"backcolor", "abc", &AppSettingsData::BackColor, nullptr, 15780518},
        {"backcolor", "", &AppSettingsData::BackColor, nullptr, 15780518},
        {"backcolor", "255", &AppSettingsData::BackColor, nullptr, 255},
        {"textcolor", "0", &AppSettingsData::TextColor, nullptr, 16711680},
        {"editcolor", "x1", &AppSettingsData::EditColor, nullptr, 14155775},
        {"cardframecolor", "abc", &AppSettingsData::CardFrameColor, nullptr, 0},
        {"cardframecolor", "128", &AppSettingsData::CardFrameColor, nullptr, 128},
        {"cardheaderbackcolor", "0", &AppSettingsData::CardHeaderBackColor, nullptr, 12632256},
        {"cardinfobackcolor", "-16777196", &AppSettingsData::CardInfoBackColor, nullptr, -16777196},
        {"carddatabackcolor", "0", &AppSettingsData::CardDataBackColor, nullptr, 16777215},
        {"fontbold", "1", nullptr, &AppSettingsData::FontBold, 1},
        {"fontbold", "2", nullptr, &AppSettingsData::FontBold, 0},
        {"fontbold", "true", nullptr, &AppSettingsData::FontBold, 0},
        {"fontbold", " 1", nullptr, &AppSettingsData::FontBold, 0},
        {"firmdelete", "1", nullptr, &AppSettingsData::FirmDelete, 1},
        {"firmdelete", "2", nullptr, &AppSettingsData::FirmDelete, 2},
        {"firmdelete", "256", nullptr, &AppSettingsData::FirmDelete, 0},
        {"firmdelete", "257", nullptr, &AppSettingsData::FirmDelete, 1},
        {"firmdelete", "-1", nullptr, &AppSettingsData::FirmDelete, 255},
        {"firmdelete", "tak", nullptr, &AppSettingsData::FirmDelete, 0},
        {"firmview", "0", nullptr, &AppSettingsData::FirmView, 0},
        {"firmview", "", nullptr, &AppSettingsData::FirmView, 0},
        {"actiondelete", "1", nullptr, &AppSettingsData::ActionDelete, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + '"');
        // Every default key is written and only the key under test is changed, so the other keys
        // load normally.
        KeyValues keys = kDefaults;
        for (auto &[key, value] : keys) {
            if (key == QLatin1String(c.key))
                value = QString::fromUtf8(c.text);
        }
        WriteConfigKeys(keys);
        ResetProgramState();
        // ConfigDir is set again after the reset, so LoadConfig reads the file just written.
        ConfigDir = dir.filePath(QStringLiteral("config")) + QLatin1Char('/');
        ASSERT_TRUE(LoadConfig());
        if (c.colour)
            EXPECT_EQ(AppSettings.*c.colour, c.expected);
        else
            EXPECT_EQ(AppSettings.*c.flag, c.expected);
    }
}

TEST_F(ConfigTest, ModeColorIsOneOrZero)
{
    // Only the two modes the appearance dialog offers are kept; anything else is the default mode.
    const std::pair<const char *, int> cases[] = {{"1", 1}, {"0", 0}, {"abc", 0}, {"", 0},
                                                  {"7", 0}, {"2", 0}, {"-1", 0},  {"256", 0}};
    // Unlike the delete switches, 256 does not wrap round to a mode here; it gives 0 as well.
    for (const auto &[text, expected] : cases) {
        WriteConfigKeys({{"modecolor", QString::fromUtf8(text)}});
        // Presetting 99 shows that every load overwrites ModeColor, even with 0.
        AppSettings.ModeColor = 99;
        ASSERT_TRUE(LoadConfig());
        EXPECT_EQ(AppSettings.ModeColor, expected) << text;
    }
}

// A missing colour key loads its default, but a missing view flag loads 0, even though a new file
// writes the view flags as 1.
TEST_F(ConfigTest, MissingKeysLoadDefaultColoursAndSwitchesOff)
{
    WriteConfigKeys({{"fontbold", "1"}});
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(AppSettings.BackColor, 15780518);
    EXPECT_EQ(AppSettings.CardInfoBackColor, -16777201);
    EXPECT_EQ(AppSettings.FontBold, 1);
    EXPECT_EQ(AppSettings.FirmView, 0);
    EXPECT_EQ(AppSettings.ProfilView, 0);
}

TEST_F(ConfigTest, SaveWritesEveryKeyBackInPlaceAndAddsMissingOnesAtTheEnd)
{
    // Keys out of order, one foreign leaf, most keys missing, old location and actualpath.
    WriteConfigKeys({{"firmdelete", "1"},
                     {"location", "C:\\Program Files\\old\\"},
                     {"other", "kept"},
                     {"backcolor", "255"},
                     {"actualpath", "d:\\work\\"}});
    ASSERT_TRUE(LoadConfig());
    // These changes are made after the load, so they must show up in the written file.
    AppSettings.FontBold = 1;
    AppSettings.ModeColor = 1;
    // This sets the key to its default value, yet because it was missing from the file it is still
    // added at the end.
    AppSettings.CardInfoBackColor = -16777201;
    AppSettings.TaskDelete = 1;
    ASSERT_TRUE(SaveConfig());

    // Leaves already in the file keep their order. location is replaced by ProgramDir, actualpath
    // is written as "c:\\" whatever the file held, and the foreign leaf is kept. The missing keys
    // follow in kDefaults order.
    KeyValues expected = {
        {"firmdelete", "1"}, {"location", ProgramDir}, {"other", "kept"}, {"backcolor", "255"}, {"actualpath", "c:\\"}};
    for (const auto &[key, value] : kDefaults) {
        if (key == QLatin1String("firmdelete") || key == QLatin1String("backcolor") ||
            key == QLatin1String("actualpath"))
            continue;
        expected.emplace_back(key, value);
    }
    for (auto &[key, value] : expected) {
        if (key == QLatin1String("fontbold") || key == QLatin1String("modecolor") || key == QLatin1String("taskdelete"))
            value = QStringLiteral("1");
        // Missing flags loaded as off, so they are written back off.
        if (key == QLatin1String("firmview") || key == QLatin1String("formview") || key == QLatin1String("profilview"))
            value = QStringLiteral("0");
    }
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <config>\r\n";
    for (const auto &[key, value] : expected)
        bytes += "    <" + key.toUtf8() + '>' + value.toUtf8() + "</" + key.toUtf8() + ">\r\n";
    bytes += "  </config>\r\n</body>\r\n";
    EXPECT_EQ(ReadConfig(), bytes);

    // Reloading over blank settings shows that the saved file reads back to the same values.
    const AppSettingsData saved = AppSettings;
    AppSettings = AppSettingsData();
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(AppSettings.FontBold, saved.FontBold);
    EXPECT_EQ(AppSettings.ModeColor, 1);
    EXPECT_EQ(AppSettings.TaskDelete, 1);
    EXPECT_EQ(AppSettings.BackColor, 255);
}

// The location is taken from ProgramDir at the time of the save, not from the loaded file.
TEST_F(ConfigTest, SaveRewritesLocationWithTheCurrentProgramFolder)
{
    ASSERT_TRUE(CreateDefaultConfig());
    ASSERT_TRUE(LoadConfig());
    ProgramDir = QStringLiteral("/opt/zavo/");
    ASSERT_TRUE(SaveConfig());
    EXPECT_EQ(ReadConfig(), ExpectedFile(QStringLiteral("/opt/zavo/"), kDefaults));
}

// The file counts as valid and loads, but values outside a config element are ignored, so the
// defaults apply. With no config element the save refuses and leaves the bytes unchanged.
TEST_F(ConfigTest, FileWithoutConfigElementLoadsDefaultsButCannotBeSaved)
{
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <settings>\r\n"
                             "    <backcolor>255</backcolor>\r\n  </settings>\r\n</body>\r\n";
    WriteConfig(bytes);
    ASSERT_TRUE(IsConfigFileValid());
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(AppSettings.BackColor, 15780518);
    EXPECT_EQ(AppSettings.FirmView, 0);
    EXPECT_FALSE(SaveConfig());
    EXPECT_EQ(ReadConfig(), bytes);
}

TEST_F(ConfigTest, UnwritableConfigFolderLeavesSettingsAtZero)
{
    // A regular file where the folder should be: nothing can be created below it.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ConfigDir = blocker + QStringLiteral("/zumt/zavo/");

    // Every operation fails, and AppSettings stays as the reset left it: all zeros, not the
    // defaults.
    EXPECT_FALSE(IsConfigFileValid());
    EXPECT_FALSE(CreateDefaultConfig());
    EXPECT_FALSE(LoadConfig());
    EXPECT_FALSE(SaveConfig());
    EXPECT_EQ(AppSettings.BackColor, 0);
    EXPECT_EQ(AppSettings.TextColor, 0);
    EXPECT_EQ(AppSettings.FirmView, 0);
}

TEST_F(ConfigTest, DefaultSettingsAreWhatANewFileHolds)
{
    ASSERT_TRUE(CreateDefaultConfig());
    AppSettings = AppSettingsData();
    // LoadDefaultSettings must set the same values a new file holds. Saving them over the default
    // file has to reproduce it byte for byte.
    LoadDefaultSettings();
    // Saving writes every key from AppSettings, so the file shows each one.
    ASSERT_TRUE(SaveConfig());
    EXPECT_EQ(ReadConfig(), ExpectedFile(ProgramDir, kDefaults));
}

TEST_F(ConfigTest, AFolderNamedLikeTheFileIsNotReplaced)
{
    // A directory at the file's path is neither valid nor replaced by CreateDefaultConfig.
    ASSERT_TRUE(QDir().mkpath(ConfigFilePath()));
    EXPECT_FALSE(IsConfigFileValid());
    EXPECT_FALSE(CreateDefaultConfig());
    EXPECT_FALSE(LoadConfig());
}

} // namespace

// For each key, only its own field is set, to 7, so a key that read another field would show up as
// a wrong value. FontBold is set to 1 as well to show that "fontbold" is not read as a switch.
// Keys must be exact lower-case names; anything else reads 0.
TEST_F(ConfigTest, SettingsFlagReadsTheFieldItsKeyLoads)
{
    using S = AppSettingsData;
    const std::pair<const char *, quint8 S::*> flags[] = {
        {"firmview", &S::FirmView},       {"firmdelete", &S::FirmDelete},
        {"formview", &S::FormView},       {"formdelete", &S::FormDelete},
        {"profilview", &S::ProfilView},   {"profildelete", &S::ProfilDelete},
        {"carddelete", &S::CardDelete},   {"competencedelete", &S::CompetenceDelete},
        {"roledelete", &S::RoleDelete},   {"educationdelete", &S::EducationDelete},
        {"toolsdelete", &S::ToolsDelete}, {"wocodelete", &S::WocoDelete},
        {"learndelete", &S::LearnDelete}, {"yeardelete", &S::YearDelete},
        {"specdelete", &S::SpecDelete},   {"certdelete", &S::CertDelete},
        {"eventdelete", &S::EventDelete}, {"wkpidelete", &S::WkpiDelete},
        {"taskdelete", &S::TaskDelete},   {"actiondelete", &S::ActionDelete},
    };
    for (const auto &[key, field] : flags) {
        AppSettings = AppSettingsData();
        AppSettings.FontBold = 1;
        AppSettings.*field = 7;
        for (const auto &[other, otherField] : flags)
            EXPECT_EQ(SettingsFlag(QString::fromLatin1(other)), other == key ? 7 : 0) << key << " set, " << other;
    }
    EXPECT_EQ(SettingsFlag(QStringLiteral("fontbold")), 0) << "not a switch";
    EXPECT_EQ(SettingsFlag(QStringLiteral("CompetenceDelete")), 0) << "keys are lower case";
    EXPECT_EQ(SettingsFlag(QString()), 0);
}

TEST_F(ConfigTest, SettingsValueBindsEachKeyToItsOwnField)
{
    // Every key except actualpath can be set. Setting one key to 1 over blank settings and reading
    // back every key shows that each key is bound to a field of its own. ConfigKeyDefault matches
    // the number kDefaults writes for that key.
    for (const auto &[key, defaultText] : kDefaults) {
        if (key == QLatin1String("actualpath")) {
            EXPECT_FALSE(SetSettingsValue(key, 1));
            continue;
        }
        EXPECT_EQ(ConfigKeyDefault(key), defaultText.toInt()) << key.toStdString();
        AppSettings = AppSettingsData();
        ASSERT_TRUE(SetSettingsValue(key, 1)) << key.toStdString();
        for (const auto &[other, unused] : kDefaults)
            EXPECT_EQ(SettingsValue(other), other == key ? 1 : 0)
                << key.toStdString() << " set, " << other.toStdString();
    }
    // A colour keeps its whole number, a system colour included.
    ASSERT_TRUE(SetSettingsValue(QStringLiteral("cardframecolor"), -16777201));
    // Setting the value stores the whole negative number; it is not cut down to a byte.
    EXPECT_EQ(AppSettings.CardFrameColor, -16777201);
    EXPECT_EQ(SettingsValue(QStringLiteral("cardframecolor")), -16777201);

    AppSettings = AppSettingsData();
    // location, the empty key, a wrongly cased key and an unknown key are all refused, and each
    // reads 0 from both SettingsValue and ConfigKeyDefault.
    for (const char *key : {"location", "", "CardDelete", "nokey"}) {
        EXPECT_FALSE(SetSettingsValue(QString::fromLatin1(key), 5)) << key;
        EXPECT_EQ(SettingsValue(QString::fromLatin1(key)), 0) << key;
        EXPECT_EQ(ConfigKeyDefault(QString::fromLatin1(key)), 0) << key;
    }
    // ModeColor staying 0 shows that none of the refused keys wrote through to this field.
    EXPECT_EQ(AppSettings.ModeColor, 0);
}
