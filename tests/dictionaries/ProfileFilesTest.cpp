/*
 * Tests of the profile store: WriteNewProfile, WriteChangedProfile and LoadProfile, working on
 * files in the profile folder of a ProgramFoldersTest fixture. Expected files come either from
 * replaying the generic XML line steps (StandardSequenceBytes) or from hand-built bytes
 * (ProfileBytes and Leaf, with CRLF line ends). The cases cover byte-for-byte output of a new
 * profile, undecodable stored texts kept as they were, and missing groups added. They also check
 * that damaged files are refused and left unchanged, and how missing ids and file names in another
 * letter case are handled.
 */
#include "dictionaries/ProfileFiles.h"

#include "core/TextCoding.h"
#include "core/XmlTagLines.h"
#include "core/XmlValidation.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

// Thirty-two characters, the same length as the ids WriteNewProfile hands out.
const QString kProfileId = QStringLiteral("0123456789abcdef0123456789abcdef");

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // A marker that never equals real file bytes, so an unreadable file fails a comparison instead
    // of matching an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A fatal assertion here returns only from this helper. The failure is still recorded for the
    // test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Pair(const char *name, const char *id)
{
    // Pair("Stara", "zz") gives "Stara\tzz\t", the form ParseNameIdPair reads.
    return QString::fromUtf8(name) + QLatin1Char('\t') + QLatin1String(id) + QLatin1Char('\t');
}

QString Damaged(const QString &text)
{
    // Cutting the last character of the encoded text leaves a stored value the store cannot
    // decode, as the undecodable checks rely on.
    return EncodeText(text).chopped(1);
}

// A profile file with the given lines inside "profil", indented as the store leaves them.
QByteArray ProfileBytes(const QList<QByteArray> &inner)
{
    // Each inner line gets four spaces, so an inner "  <firm>" ends up indented by six spaces.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <profil>\r\n";
    for (const QByteArray &line : inner)
        bytes += "    " + line + "\r\n";
    return bytes + "  </profil>\r\n</body>\r\n";
}

QByteArray Leaf(const char *name, const QString &value)
{
    // The value goes in as UTF-8 with no escaping, so callers pass only encoded text.
    return QByteArray("<") + name + ">" + value.toUtf8() + "</" + name + ">";
}

// Keeps only name and id, so loaded and written groups are compared without their stored form.
std::vector<NameIdPair> Pairs(const std::vector<ProfileCompetence> &group)
{
    std::vector<NameIdPair> pairs;
    pairs.reserve(group.size());
    for (const ProfileCompetence &item : group)
        pairs.push_back(item.competence);
    return pairs;
}

class ProfileFilesTest : public ProgramFoldersTest
{
protected:
    // For example, kProfileId maps to "zavo.prof.0123456789abcdef0123456789abcdef.xml" in the
    // profile folder.
    QString PathOf(const QString &id) const { return ProfileFolder() + QStringLiteral("zavo.prof.") + id + ".xml"; }
};

// The new-profile sequence of the store, step by step, as a profile written before one-save writes would be.
QByteArray StandardSequenceBytes(const QString &path, const QString &name, const QString &note, const QStringList &firm,
                                 const QStringList &place)
{
    // Replays the steps in their order: create the body root, add profil, name, firm with its
    // items, place with its items and the note, then save and reformat. Since the result is
    // compared byte for byte, any change in step order would show.
    XmlLines lines;
    EXPECT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
    EXPECT_TRUE(LoadXmlLines(path, lines));
    EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body"), QStringLiteral("profil")));
    EXPECT_TRUE(SetXmlValue(lines, QStringLiteral("body/profil/name"), EncodeText(name)));
    EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body/profil"), QStringLiteral("firm")));
    for (const QString &item : firm)
        EXPECT_TRUE(AddXmlValue(lines, QStringLiteral("body/profil/firm/competence"), EncodeText(item)));
    EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body/profil"), QStringLiteral("place")));
    for (const QString &item : place)
        EXPECT_TRUE(AddXmlValue(lines, QStringLiteral("body/profil/place/competence"), EncodeText(item)));
    EXPECT_TRUE(SetXmlValue(lines, QStringLiteral("body/profil/note"), EncodeText(note)));
    EXPECT_TRUE(SaveXmlLines(path, lines));
    EXPECT_TRUE(ReformatXmlFile(path, 2));
    return ReadBytes(path);
}

TEST_F(ProfileFilesTest, ANewProfileIsWrittenAsTheStoresSequenceWouldLeaveIt)
{
    // Two company-wide items and one position item, reused across the cases below.
    const QStringList two{Pair("Komunikatywność", "a1"), Pair("Kreatywność", "b2")};
    const QStringList one{Pair("Odporność na stres", "c3")};
    const struct
    {
        const char *name;
        QStringList firm;
        QStringList place;
    } cases[] = {
        {"both groups empty", {}, {}},
        {"company-wide only", two, {}},
        {"position only", {}, one},
        {"both groups", two, one},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProfileRecord record;
        // The surrounding spaces are not in the expected bytes built from "Kierownik" and "uwagi",
        // so the store must write trimmed text.
        record.name = StoredText::FromText(QStringLiteral("  Kierownik  "));
        record.note = StoredText::FromText(QStringLiteral("uwagi "));
        for (const QString &item : c.firm)
            record.firm.push_back(ProfileCompetence::FromPair(ParseNameIdPair(item)));
        for (const QString &item : c.place)
            record.place.push_back(ProfileCompetence::FromPair(ParseNameIdPair(item)));
        QString id;
        ASSERT_TRUE(WriteNewProfile(id, record));
        // The step sequence writes to a separate standard.xml in the fixture's dir, and the two
        // files must match byte for byte.
        EXPECT_EQ(ReadBytes(PathOf(id)),
                  StandardSequenceBytes(dir.filePath(QStringLiteral("standard.xml")), QStringLiteral("Kierownik"),
                                        QStringLiteral("uwagi"), c.firm, c.place));

        ProfileRecord read;
        ASSERT_TRUE(LoadProfile(id, read));
        EXPECT_EQ(read.name.Text(), QStringLiteral("Kierownik"));
        EXPECT_EQ(read.note.Text(), QStringLiteral("uwagi"));
        EXPECT_EQ(Pairs(read.firm), Pairs(record.firm));
        EXPECT_EQ(Pairs(read.place), Pairs(record.place));
    }
}

// The name goes through both a new write and a changed write, and is read back with the tab turned
// into a space.
TEST_F(ProfileFilesTest, ATabInTheNameIsSavedAsASpace)
{
    ProfileRecord record;
    record.name = StoredText::FromText(QStringLiteral("Kierownik\tzmiany"));
    QString id;
    ASSERT_TRUE(WriteNewProfile(id, record));
    ASSERT_TRUE(WriteChangedProfile(id, record));
    ProfileRecord read;
    ASSERT_TRUE(LoadProfile(id, read));
    EXPECT_EQ(read.name.Text(), QStringLiteral("Kierownik zmiany"));
}

TEST_F(ProfileFilesTest, AFailedNewWriteLeavesNoFileButKeepsTheNewId)
{
    // Without the profile folder the new write fails, yet the id is still filled in, as the next
    // lines check.
    ASSERT_TRUE(QDir(ProfileFolder()).removeRecursively());
    QString id;
    ProfileRecord record;
    record.name = StoredText::FromText(QStringLiteral("Kierownik"));
    EXPECT_FALSE(WriteNewProfile(id, record));
    EXPECT_EQ(id.size(), 32);
    EXPECT_FALSE(QFile::exists(PathOf(id)));
}

// The note and the first firm item are stored damaged. Loading marks them undecodable, and an
// unchanged save must reproduce the file exactly.
TEST_F(ProfileFilesTest, UndecodableItemsAndTextsAreWrittenBackAsStored)
{
    const QString badItem = Damaged(Pair("Stara", "zz"));
    const QString badNote = Damaged(QStringLiteral("notatka"));
    const QString good = EncodeText(Pair("Kreatywność", "b2"));
    // The inner lines are deliberately indented unevenly. The reformat at the next step makes
    // before the layout the store itself leaves.
    WriteBytes(PathOf(kProfileId), ProfileBytes({Leaf("name", EncodeText(QStringLiteral("Kierownik"))),
                                                 Leaf("note", badNote), "  <firm>", "  " + Leaf("competence", badItem),
                                                 "  " + Leaf("competence", good), "</firm>", "<place>", "</place>"}));
    ASSERT_TRUE(ReformatXmlFile(PathOf(kProfileId), 2));
    const QByteArray before = ReadBytes(PathOf(kProfileId));

    ProfileRecord record;
    ASSERT_TRUE(LoadProfile(kProfileId, record));
    ASSERT_EQ(record.firm.size(), 2u);
    EXPECT_TRUE(record.firm[0].stored.Undecodable());
    // An undecodable item loads with an empty pair but keeps its stored text for writing back.
    EXPECT_EQ(record.firm[0].competence, NameIdPair());
    EXPECT_EQ(record.firm[1].competence, (NameIdPair{QStringLiteral("Kreatywność"), QStringLiteral("b2")}));
    EXPECT_TRUE(record.note.Undecodable());

    ASSERT_TRUE(WriteChangedProfile(kProfileId, record));
    EXPECT_EQ(ReadBytes(PathOf(kProfileId)), before);

    // A renamed competence is written anew, the undecodable one still as it was.
    record.firm[1].competence.name = QStringLiteral("Twórczość");
    // Only the renamed item is re-encoded, while the damaged item and note keep their stored
    // bytes.
    ASSERT_TRUE(WriteChangedProfile(kProfileId, record));
    ProfileRecord again;
    ASSERT_TRUE(LoadProfile(kProfileId, again));
    ASSERT_EQ(again.firm.size(), 2u);
    EXPECT_EQ(again.firm[0].stored.Stored(), badItem);
    EXPECT_EQ(again.firm[1].competence.name, QStringLiteral("Twórczość"));
    EXPECT_EQ(again.note.Stored(), badNote);
}

// Profiles missing one or both groups, or holding place before firm, must take new competences in
// both groups without losing the name.
TEST_F(ProfileFilesTest, AFileLackingAGroupGetsItsElementBeforeTheCompetencesAreWritten)
{
    const QByteArray name = Leaf("name", EncodeText(QStringLiteral("Kierownik")));
    const QByteArray oldFirm = Leaf("competence", EncodeText(Pair("Stara", "o1")));
    const struct
    {
        const char *name;
        QList<QByteArray> inner;
    } cases[] = {
        {"neither group", {name}},
        {"no place", {name, "<firm>", oldFirm, "</firm>"}},
        {"no firm", {name, "<place>", "</place>"}},
        {"place before firm", {name, "<place>", "</place>", "<firm>", oldFirm, "</firm>"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(PathOf(kProfileId), ProfileBytes(c.inner));
        ProfileRecord record;
        ASSERT_TRUE(LoadProfile(kProfileId, record));
        record.firm = {ProfileCompetence::FromPair({QStringLiteral("Komunikatywność"), QStringLiteral("a1")}),
                       ProfileCompetence::FromPair({QStringLiteral("Kreatywność"), QStringLiteral("b2")})};
        record.place = {ProfileCompetence::FromPair({QStringLiteral("Odporność"), QStringLiteral("c3")})};
        ASSERT_TRUE(WriteChangedProfile(kProfileId, record));

        ProfileRecord read;
        ASSERT_TRUE(LoadProfile(kProfileId, read));
        EXPECT_EQ(Pairs(read.firm), Pairs(record.firm));
        EXPECT_EQ(Pairs(read.place), Pairs(record.place));
        EXPECT_EQ(read.name.Text(), QStringLiteral("Kierownik"));
    }
}

// Expects the file well formed, holding each group once, directly inside the profile element.
void ExpectGroupsInTheProfile(const QString &path)
{
    // Starts as XmlFileMissing and is printed if validation fails.
    int status = XmlFileMissing;
    EXPECT_TRUE(ValidateXmlFile(path, status)) << status;
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(path, lines));
    QStringList open;
    QStringList groups;
    for (const QString &line : std::as_const(lines)) {
        QString name;
        if (ParseOpenTag(line, name)) {
            if (name == QLatin1String("firm") || name == QLatin1String("place")) {
                EXPECT_EQ(open, (QStringList{QStringLiteral("body"), QStringLiteral("profil")})) << name.toStdString();
                groups << name;
            }
            open << name;
        } else if (ParseCloseTag(line, name) && !open.isEmpty()) {
            open.removeLast();
        }
    }
    groups.sort();
    EXPECT_EQ(groups, (QStringList{QStringLiteral("firm"), QStringLiteral("place")}));
}

// A damaged profile is saved only where the group of every stored competence can be told: then each stays in its
// group and a missing group is added at the end of the profile, never inside another element. Otherwise the save
// is refused and the file stays as it was: no competence moves to the other group, none is dropped.
TEST_F(ProfileFilesTest, ADamagedProfileNeverMovesOrDropsACompetenceOnSave)
{
    // Two place competences exist so the doubled-place and stray-competence cases have distinct
    // items.
    const QByteArray name = Leaf("name", EncodeText(QStringLiteral("Kierownik")));
    const QByteArray firm1 = Leaf("competence", EncodeText(Pair("Komunikatywność", "a1")));
    const QByteArray place1 = Leaf("competence", EncodeText(Pair("Odporność na stres", "c3")));
    const QByteArray place2 = Leaf("competence", EncodeText(Pair("Dokładność", "d4")));
    // Close tags whose bytes are not UTF-8: the store reads each as an empty line.
    const QByteArray firmUnreadable = "</fi\xFFrm>";
    // The literal is split because 'c' and 'e' are hex digits and would be absorbed into the \xC3
    // escape. The case "the close tag of the profile does not decode" splits "\xFF" from "fil>"
    // for the same reason.
    const QByteArray placeUnreadable = "</pla\xC3"
                                       "ce>";
    // The start of a profile through the name line, for cases that must end or close differently
    // from ProfileBytes.
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <profil>\r\n    " + name + "\r\n";
    const struct
    {
        const char *name;
        QByteArray file;
        // Whether both saves of the case must succeed. When false, the file must come through byte
        // for byte unchanged.
        bool saved;
    } cases[] = {
        {"no firm, and the close tag of place does not decode",
         ProfileBytes({name, "<place>", place1, placeUnreadable}), false},
        {"the close tag of firm does not decode",
         ProfileBytes({name, "<firm>", firm1, firmUnreadable, "<place>", place1, "</place>"}), false},
        {"the close tag of place does not decode, place before firm",
         ProfileBytes({name, "<place>", place1, placeUnreadable, "<firm>", firm1, "</firm>"}), false},
        {"firm left unclosed", ProfileBytes({name, "<firm>", firm1, "<place>", place1, "</place>"}), false},
        {"place left unclosed at the end of the file", head + "<place>\r\n" + place1 + "\r\n", false},
        {"the close tag of the profile does not decode",
         head + "<firm>\r\n</firm>\r\n<place>\r\n" + place1 +
             "\r\n</place>\r\n</pro\xFF"
             "fil>\r\n</body>\r\n",
         false},
        {"place doubled",
         ProfileBytes({name, "<firm>", firm1, "</firm>", "<place>", place1, "</place>", "<place>", place2, "</place>"}),
         false},
        {"firm doubled, the second after place",
         ProfileBytes({name, "<firm>", "</firm>", "<place>", place1, "</place>", "<firm>", firm1, "</firm>"}), false},
        {"firm inside place", ProfileBytes({name, "<place>", place1, "<firm>", firm1, "</firm>", "</place>"}), false},
        {"a competence between the groups",
         ProfileBytes({name, "<firm>", "</firm>", place2, "<place>", place1, "</place>"}), false},
        {"a group holding an element of its own",
         ProfileBytes({name, "<firm>", "<old>", firm1, "</old>", "</firm>", "<place>", place1, "</place>"}), false},
        {"no firm, and a firm after the profile",
         head + "<place>\r\n</place>\r\n</profil>\r\n<firm>\r\n" + firm1 + "\r\n</firm>\r\n</body>\r\n", false},
        {"groups in reverse order", ProfileBytes({name, "<place>", place1, "</place>", "<firm>", firm1, "</firm>"}),
         true},
        {"no firm, and an element of the profile's name nested in it",
         ProfileBytes({name, "<x>", "<profil>", "</profil>", "</x>", "<place>", place1, "</place>"}), true},
        {"comments and blank lines in the groups",
         ProfileBytes({name, "<firm>", "<!-- firm -->", firm1, "", "</firm>", "<place>", "", place1, "</place>"}),
         true},
    };
    // Loading must succeed even for a damaged file. Only the saves differ between cases.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(PathOf(kProfileId), c.file);
        ProfileRecord record;
        ASSERT_TRUE(LoadProfile(kProfileId, record));
        // Saved as loaded, and once more with a competence added to each group.
        EXPECT_EQ(WriteChangedProfile(kProfileId, record), c.saved);
        // Adding items to both groups checks that refusal and placement hold even when the record
        // has competences the file never held.
        record.firm.push_back(ProfileCompetence::FromPair({QStringLiteral("Kreatywność"), QStringLiteral("b2")}));
        record.place.push_back(ProfileCompetence::FromPair({QStringLiteral("Samodzielność"), QStringLiteral("e5")}));
        EXPECT_EQ(WriteChangedProfile(kProfileId, record), c.saved);
        if (!c.saved) {
            EXPECT_EQ(ReadBytes(PathOf(kProfileId)), c.file);
            continue;
        }
        ProfileRecord read;
        ASSERT_TRUE(LoadProfile(kProfileId, read));
        // Read back, each group holds its loaded items plus the added one, so none moved or was
        // dropped.
        EXPECT_EQ(Pairs(read.firm), Pairs(record.firm));
        EXPECT_EQ(Pairs(read.place), Pairs(record.place));
        ExpectGroupsInTheProfile(PathOf(kProfileId));
    }
    // After every case, only the profile file remains, hidden entries included, so no save leaves
    // a temporary or extra file.
    EXPECT_EQ(QDir(ProfileFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{PathOf(kProfileId).section('/', -1)});
}

TEST_F(ProfileFilesTest, AProfileThatCannotBeFoundIsNotLoaded)
{
    ProfileRecord record;
    EXPECT_FALSE(LoadProfile(kProfileId, record));
    // A path-like id and an empty id are not loaded either.
    EXPECT_FALSE(LoadProfile(QStringLiteral("../prof/x"), record));
    EXPECT_FALSE(LoadProfile(QString(), record));
    // Writing a changed profile whose file is missing fails and creates no file.
    EXPECT_FALSE(WriteChangedProfile(kProfileId, record));
    EXPECT_FALSE(QFile::exists(PathOf(kProfileId)));
}

TEST_F(ProfileFilesTest, AFileNamedInOtherLetterCaseIsReadAndWrittenInPlace)
{
    // The file name is all upper case, while the id passed below is lower case.
    const QString upper = ProfileFolder() + QStringLiteral("ZAVO.PROF.ABC.xml");
    WriteBytes(upper, ProfileBytes({Leaf("name", EncodeText(QStringLiteral("Kierownik"))), "<firm>", "</firm>",
                                    "<place>", "</place>"}));
    ProfileRecord record;
    ASSERT_TRUE(LoadProfile(QStringLiteral("abc"), record));
    record.name.SetText(QStringLiteral("Dyrektor"));
    ASSERT_TRUE(WriteChangedProfile(QStringLiteral("abc"), record));
    // The save rewrote the upper-case file in place rather than adding a lower-case one.
    EXPECT_EQ(QDir(ProfileFolder()).entryList(QDir::Files), QStringList{QStringLiteral("ZAVO.PROF.ABC.xml")});
    ProfileRecord read;
    ASSERT_TRUE(LoadProfile(QStringLiteral("abc"), read));
    EXPECT_EQ(read.name.Text(), QStringLiteral("Dyrektor"));
}

} // namespace
