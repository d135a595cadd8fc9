/*
 * Loads and saves card files in a program folder created by the fixture. SetUp writes a template
 * that lists every field code and a profile renamed to a fixed id. NewCard builds a card the way
 * the card list starts one and runs LoadCard, LoadTemplateFields and LoadProfileCompetences in
 * that order. Tests compare saved bytes with RecordBytes, read leaves back with FileLeaves, and
 * reopen cards with Opened. They check that re-saves keep undecodable, out-of-order,
 * letter-case-varied and non-plain-id values as stored, while tasks keep their order.
 */
#include "cards/CardFiles.h"

#include "cards/FieldCodes.h"
#include "cards/TemplateFiles.h"
#include "core/Helpers.h"
#include "core/XmlTagLines.h"
#include "dictionaries/ProfileFiles.h"
#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDate>
#include <QDir>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace
{

// Fixed 32-character ids for files written under a known name. The profile from SetUp is renamed
// to kProfilId; kFirmId is only ever used as a stored value.
const QString kCardId = QStringLiteral("c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0");
const QString kFormId = QStringLiteral("f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0");
const QString kProfilId = QStringLiteral("e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0");
const QString kFirmId = QStringLiteral("d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0");

// Stored values in the tests are compared in encoded form, so expected texts go through the same
// EncodeText the card files use.
QString Enc(const char *text)
{
    return EncodeText(QString::fromUtf8(text));
}

NameIdPair P(const char *name, const char *id)
{
    return NameIdPair{QString::fromUtf8(name), QString::fromUtf8(id)};
}

// Codes are returned in FieldCodeTable order. They build the full template, and with some codes
// removed, narrowed ones.
QList<int> AllCodes()
{
    QList<int> codes;
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << row.code;
    return codes;
}

// Every leaf of a card file in the order the file holds them, values as stored.
Leaves FileLeaves(const QString &path)
{
    // Lines that ParseElementLine does not accept are skipped. Each value is read by GetXmlValue
    // from that single trimmed line, so repeated leaves such as field1900 appear each time, in
    // file order.
    XmlLines lines;
    EXPECT_TRUE(LoadXmlLines(path, lines));
    Leaves leaves;
    for (const QString &line : std::as_const(lines)) {
        QString name;
        if (ParseElementLine(TrimText(line), name))
            leaves.append({name, GetXmlValue({TrimText(line)}, name)});
    }
    return leaves;
}

// Used with GetXmlValue paths such as body/card/field1002 to read one saved value.
XmlLines FileLinesOf(const QString &cardId)
{
    XmlLines lines;
    EXPECT_TRUE(LoadXmlLines(CardPath(cardId), lines));
    return lines;
}

class CardFilesTest : public ProgramFoldersTest
{
protected:
    // The firm list holds a damaged item between two readable ones, so filling a card can be
    // checked to leave it out. WriteNewProfile chooses its own id, so the file is renamed to
    // kProfilId for cards to point at.
    void SetUp() override
    {
        ProgramFoldersTest::SetUp();
        WriteTemplate(kFormId, TemplateFields(AllCodes()));
        ProfileRecord profile;
        profile.name = StoredText::FromText(QStringLiteral("Kierownik"));
        profile.firm = {ProfileCompetence::FromPair(P("Komunikatywność", "a1")),
                        ProfileCompetence::FromStored(Damaged(QStringLiteral("Zepsuta\tzz\t"))),
                        ProfileCompetence::FromPair(P("Kreatywność", "b2"))};
        profile.place = {ProfileCompetence::FromPair(P("Odporność na stres", "c3"))};
        QString id;
        ASSERT_TRUE(WriteNewProfile(id, profile));
        ASSERT_TRUE(QFile::rename(ProfileFolder() + "zavo.prof." + id + ".xml",
                                  ProfileFolder() + "zavo.prof." + kProfilId + ".xml"));
    }

    // New cards are expected under exactly this lower-case name, "zavo.card." + id + ".xml".
    static QString CardFile(const QString &id) { return CardFolder() + QStringLiteral("zavo.card.") + id + ".xml"; }

    // Writes a form record: an encoded name leaf "Karta pełna", then one field leaf per entry in
    // the given order, including entries that are not field codes.
    static void WriteTemplate(const QString &id, const QStringList &fields)
    {
        Leaves leaves{{QStringLiteral("name"), Enc("Karta pełna")}};
        for (const QString &field : fields)
            leaves.append({QStringLiteral("field"), field});
        WriteBytes(TemplateFolder() + QStringLiteral("zavo.form.") + id + ".xml",
                   RecordBytes(QStringLiteral("form"), leaves));
    }

    // A new card as the card list starts it, opened and saved at once.
    static Card NewCard(int today)
    {
        Card card;
        card.FirmId = kFirmId;
        card.FirmName = StoredText::FromText(QStringLiteral("Huta Szkła"));
        card.FormId = kFormId;
        card.FormName = StoredText::FromText(QStringLiteral("Karta"));
        card.ProfilId = kProfilId;
        card.ProfilName = StoredText::FromText(QStringLiteral("Kierownik"));
        // No card file exists yet, and each load is still expected to succeed.
        card.StartNew(today);
        EXPECT_TRUE(LoadCard(card));
        EXPECT_TRUE(LoadTemplateFields(card));
        EXPECT_TRUE(LoadProfileCompetences(card));
        // Set after the loads, so this is the name the first save writes.
        card.CardName.SetText(QStringLiteral("Kierownik zmiany"));
        return card;
    }

    // Only LoadCard runs here; the template fields and profile competences are not loaded.
    static Card Opened(const QString &id)
    {
        Card card;
        card.CardId = id;
        EXPECT_TRUE(LoadCard(card));
        return card;
    }
};

// A freshly started card saved once must write every leaf of CardLeafTable in table order, except
// the empty task list. The expected values come from the card's setup. formname is refreshed from
// the template, so "Karta pełna" replaces "Karta". Both competence lists are filled at level 3
// without the damaged profile item. Every other leaf is written empty.
TEST_F(CardFilesTest, ANewCardSavedAtOnceHasEveryLeafInOneWrite)
{
    const int today = TextToDate(QStringLiteral("14-03-2024"));
    Card card = NewCard(today);
    ASSERT_TRUE(SaveCard(card));
    // The first save gives the card a new 32-character id.
    ASSERT_EQ(card.CardId.size(), 32);

    Leaves expected;
    for (const CardLeaf &leaf : CardLeafTable()) {
        QString value;
        const QString name = leaf.Name();
        if (name == QLatin1String("cardname"))
            value = Enc("Kierownik zmiany");
        else if (name == QLatin1String("firmname") || leaf.code == 1000) // and the card's company line
            value = Enc("Huta Szkła");
        else if (name == QLatin1String("firmid"))
            value = kFirmId;
        else if (name == QLatin1String("formname"))
            value = Enc("Karta pełna"); // refreshed from the template
        else if (name == QLatin1String("formid"))
            value = kFormId;
        else if (name == QLatin1String("profilname"))
            value = Enc("Kierownik");
        else if (name == QLatin1String("profilid"))
            value = kProfilId;
        else if (leaf.code == 1002)
            value = Enc("14-03-2024");
        else if (leaf.code == 22001)
            value = Enc("Komunikatywność\ta1\t3\tKreatywność\tb2\t3\t");
        else if (leaf.code == 22002)
            value = Enc("Odporność na stres\tc3\t3\t");
        else if (leaf.kind == CardLeaf::TaskList)
            continue; // no task yet
        expected.append({name, value});
    }
    // One leaf fewer than the table: the task list, since the card has no task yet.
    EXPECT_EQ(expected.size(), kCardLeafCount - 1);
    EXPECT_EQ(ReadBytes(CardFile(card.CardId)), RecordBytes(QStringLiteral("card"), expected));
    // The same file must also equal StandardSequenceBytes built for the same record, so both byte
    // builders agree on the format.
    EXPECT_EQ(ReadBytes(CardFile(card.CardId)),
              StandardSequenceBytes(dir.filePath(QStringLiteral("s.xml")), QStringLiteral("card"), expected));
}

// With the card folder removed, the write fails. The id chosen for the save stays on the card, but
// no file is left under it.
TEST_F(CardFilesTest, AFailedNewSaveLeavesNoFileButKeepsTheNewId)
{
    Card card = NewCard(1);
    ASSERT_TRUE(QDir(CardFolder()).removeRecursively());
    EXPECT_FALSE(SaveCard(card));
    EXPECT_EQ(card.CardId.size(), 32);
    EXPECT_FALSE(QFile::exists(CardFile(card.CardId)));
}

// Inserting sale at 0, plan at 1, sale at 2, then Nadzór at 1 gives sale, Nadzór, plan, sale. The
// reads below expect exactly that order.
TEST_F(CardFilesTest, TasksWithTheirActionsAndRolesSurviveReSavesInOrder)
{
    Card card = NewCard(1);
    const TaskLine sale{P("Sprzedaż", "t1"),
                        {TaskAction{P("Oferty", "a1"), P("Wykonawca", "r1")}, TaskAction{P("Umowy", "a2"), P("", "")}}};
    const TaskLine plan{P("Planowanie", "t2"), {}};
    card.InsertTask(0, sale);
    card.InsertTask(1, plan);
    card.InsertTask(2, sale); // the same task twice is two leaves
    card.InsertTask(1, TaskLine{P("Nadzór", "t3"), {TaskAction{P("Kontrola", "a3"), P("Kierujący", "r3")}}});
    ASSERT_TRUE(SaveCard(card));

    // A new file holds the tasks right after field1800, a re-saved one at the end of the element.
    const auto taskPosition = [](const Leaves &leaves) {
        return std::find_if(leaves.begin(), leaves.end(), [](const auto &l) { return l.first == "field1900"; }) -
               leaves.begin();
    };
    Leaves leaves = FileLeaves(CardFile(card.CardId));
    EXPECT_EQ(leaves[taskPosition(leaves) - 1].first, QStringLiteral("field1800"));

    // Two open-and-save rounds check that the task order and contents persist through repeated
    // re-saves.
    for (int round = 0; round < 2; ++round) {
        Card read = Opened(card.CardId);
        ASSERT_EQ(read.TaskCount(), 4);
        EXPECT_EQ(read.Task(0), sale);
        EXPECT_EQ(read.Task(1).task, P("Nadzór", "t3"));
        EXPECT_EQ(read.Task(2), plan);
        EXPECT_EQ(read.Task(3), sale);
        ASSERT_TRUE(SaveCard(read));
    }
    leaves = FileLeaves(CardFile(card.CardId));
    // After the re-saves, the four task leaves are the last four leaves of the file.
    EXPECT_EQ(taskPosition(leaves), leaves.size() - 4);
}

// Saving while the template leaves out blocks 2300 and 2500 must still write their values. Once
// the template lists the blocks again, the same entries and text read back.
TEST_F(CardFilesTest, ABlockRemovedFromTheTemplateKeepsItsValuesAndTheyComeBackWithTheBlock)
{
    Card card = NewCard(1);
    card.SetEntryList(2300, {P("Terminowość", "k1"), P("Jakość", "k2")});
    card.SetText(2500, QStringLiteral("Automatyzacja\r\nprodukcji"));
    ASSERT_TRUE(SaveCard(card));

    QList<int> without = AllCodes();
    without.removeAll(2300);
    without.removeAll(2500);
    WriteTemplate(kFormId, TemplateFields(without));
    Card narrowed = Opened(card.CardId);
    ASSERT_TRUE(LoadTemplateFields(narrowed));
    EXPECT_FALSE(FieldListHas(narrowed.FieldList, 2300));
    EXPECT_FALSE(FieldListHas(narrowed.FieldList, 2500));
    // The card is saved while both blocks are hidden; the values must survive this save.
    ASSERT_TRUE(SaveCard(narrowed));

    WriteTemplate(kFormId, TemplateFields(AllCodes()));
    Card widened = Opened(card.CardId);
    ASSERT_TRUE(LoadTemplateFields(widened));
    EXPECT_TRUE(FieldListHas(widened.FieldList, 2300));
    EXPECT_EQ(widened.EntryList(2300), (std::vector<NameIdPair>{P("Terminowość", "k1"), P("Jakość", "k2")}));
    EXPECT_EQ(widened.Text(2500), QStringLiteral("Automatyzacja\r\nprodukcji"));
}

// The reversed list, with an unknown code "9999" and a non-number "abc" inserted, must select the
// same blocks as the forward list. The partial template shows only blocks 1000 and 2700.
TEST_F(CardFilesTest, AFieldListInForeignOrderSelectsTheSameBlocks)
{
    QStringList reversed = TemplateFields(AllCodes());
    std::reverse(reversed.begin(), reversed.end());
    reversed.insert(3, QStringLiteral("9999"));
    reversed.insert(7, QStringLiteral("abc"));
    WriteTemplate(QStringLiteral("reversed"), reversed);
    WriteTemplate(QStringLiteral("partial"), {QStringLiteral("2700"), QStringLiteral("1000")});

    Card forward, backward, partial;
    forward.FormId = kFormId;
    backward.FormId = QStringLiteral("reversed");
    partial.FormId = QStringLiteral("partial");
    ASSERT_TRUE(LoadTemplateFields(forward));
    ASSERT_TRUE(LoadTemplateFields(backward));
    ASSERT_TRUE(LoadTemplateFields(partial));
    for (const FieldCodeRow &row : FieldCodeTable()) {
        EXPECT_TRUE(FieldListHas(forward.FieldList, row.code)) << row.code;
        EXPECT_TRUE(FieldListHas(backward.FieldList, row.code)) << row.code;
        EXPECT_EQ(partial.ShowsBlock(row.code), row.code == 1000 || row.code == 2700) << row.code;
        EXPECT_EQ(forward.ShowsBlock(row.code), backward.ShowsBlock(row.code)) << row.code;
    }
}

// A member block such as 2001 is hidden unless its group row 2000 is listed. 2101 shows because
// 2100 is listed with it. 1200 is simply not listed.
TEST_F(CardFilesTest, AMemberBlockShowsOnlyWithItsGroupRow)
{
    Card card;
    card.FieldList =
        FieldListOf({QStringLiteral("2001"), QStringLiteral("2100"), QStringLiteral("2101"), QStringLiteral("1100")});
    EXPECT_FALSE(card.ShowsBlock(2001)); // its group 2000 is not listed
    EXPECT_TRUE(card.ShowsBlock(2101));
    EXPECT_TRUE(card.ShowsBlock(1100));
    EXPECT_FALSE(card.ShowsBlock(1200));
}

// Template and card files are named in upper and mixed case. Card ids "abc" and "ABC" must both
// find ZAVO.Card.ABC.xml, and each save rewrites that file in place. The name carries across
// rounds: the second round reads "Nowa abc", which the first round saved.
TEST_F(CardFilesTest, TemplatesAndCardsNamedInOtherLetterCaseAreFoundAndWrittenInPlace)
{
    const QString upperTemplate = TemplateFolder() + QStringLiteral("ZAVO.FORM.ABC.xml");
    WriteBytes(upperTemplate, RecordBytes(QStringLiteral("form"), {{QStringLiteral("name"), Enc("Wielka")},
                                                                   {QStringLiteral("field"), QStringLiteral("1100")}}));
    const QString upperCard = CardFolder() + QStringLiteral("ZAVO.Card.ABC.xml");
    WriteBytes(upperCard, RecordBytes(QStringLiteral("card"), {{QStringLiteral("cardname"), Enc("Stara")},
                                                               {QStringLiteral("formid"), QStringLiteral("ABC")}}));

    QString name = QStringLiteral("Stara");
    for (const QString &cardId : {QStringLiteral("abc"), QStringLiteral("ABC")}) {
        SCOPED_TRACE(cardId.toStdString());
        Card card;
        card.CardId = cardId;
        ASSERT_TRUE(LoadCard(card));
        EXPECT_EQ(card.CardName.Text(), name);
        ASSERT_TRUE(LoadTemplateFields(card));
        EXPECT_EQ(card.FormName.Text(), QStringLiteral("Wielka"));
        // The field list is held TAB-delimited, with a TAB before and after each code.
        EXPECT_EQ(card.FieldList, QStringLiteral("\t1100\t"));
        card.CardName.SetText(QStringLiteral("Nowa ") + cardId);
        ASSERT_TRUE(SaveCard(card));
        // Still only the original mixed-case file in the folder; saving must not add a lower-case
        // copy.
        EXPECT_EQ(QDir(CardFolder()).entryList(QDir::Files), QStringList{QStringLiteral("ZAVO.Card.ABC.xml")});
        name = QStringLiteral("Nowa ") + cardId;
        EXPECT_EQ(Opened(cardId).CardName.Text(), name);
    }
    // The fixture's template and the upper-case one; reading a template writes no new file.
    EXPECT_EQ(QDir(TemplateFolder()).entryList(QDir::Files).size(), 2);
}

// Ids containing "../" are not followed as paths. The template one folder up is not read, so
// FieldList and FormName stay as they were. A profile id with a path yields no competences, yet
// the load returns true. Both ids are saved and read back unchanged. A card id with a path can be
// neither loaded nor saved.
TEST_F(CardFilesTest, IdsThatAreNotPlainFormNoPathAndAreSavedAsTheyWere)
{
    // A file one folder up that a "../" id would reach.
    WriteBytes(DataDir + QStringLiteral("zavo.form.x.xml"),
               RecordBytes(QStringLiteral("form"),
                           {{QStringLiteral("name"), Enc("Obca")}, {QStringLiteral("field"), QStringLiteral("1000")}}));
    Card card;
    card.FormId = QStringLiteral("../x");
    card.ProfilId = QStringLiteral("../prof/zavo.prof.") + kProfilId;
    card.FieldList = QStringLiteral("\t1000\t");
    EXPECT_TRUE(LoadTemplateFields(card));
    EXPECT_EQ(card.FieldList, QStringLiteral("\t1000\t"));
    EXPECT_EQ(card.FormName.Text(), QString());
    EXPECT_TRUE(LoadProfileCompetences(card));
    EXPECT_TRUE(card.Text(22001).isEmpty());

    card.CardName.SetText(QStringLiteral("Karta"));
    ASSERT_TRUE(SaveCard(card));
    Card read = Opened(card.CardId);
    EXPECT_EQ(read.FormId, QStringLiteral("../x"));
    EXPECT_EQ(read.ProfilId, card.ProfilId);

    Card byBadId;
    byBadId.CardId = QStringLiteral("../card/zavo.card.") + card.CardId;
    EXPECT_FALSE(LoadCard(byBadId));
    EXPECT_FALSE(SaveCard(byBadId));
}

// The firm list is filled from the profile only when it is empty. Items already present keep their
// levels, and an undecodable list is kept as stored. The place list starts empty every time, so it
// is always filled at level 3.
TEST_F(CardFilesTest, ProfileCompetencesFillOnlyAnEmptyListAtLevelThree)
{
    const struct
    {
        const char *name;
        QString firmStored; // field22001 as stored before the profile is read
        QString expectedFirm;
    } cases[] = {
        {"empty list is filled, undecodable profile item left out", QString(),
         Enc("Komunikatywność\ta1\t3\tKreatywność\tb2\t3\t")},
        {"a list with items keeps them and their levels", Enc("Stara\tx1\t5\t"), Enc("Stara\tx1\t5\t")},
        {"an undecodable list is kept, not refilled", Damaged(QStringLiteral("Stara\tx1\t5\t")),
         Damaged(QStringLiteral("Stara\tx1\t5\t"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        card.ProfilId = kProfilId;
        card.SetField(22001, StoredText::FromStored(c.firmStored));
        ASSERT_TRUE(LoadProfileCompetences(card));
        EXPECT_EQ(card.Field(22001).Stored(), c.expectedFirm);
        EXPECT_EQ(card.Competences(22002), (std::vector<CardCompetence>{{P("Odporność na stres", "c3"), "3"}}));
    }

    // An id with no profile file makes the load return false and leaves the firm list empty.
    Card nowhere;
    nowhere.ProfilId = QStringLiteral("0000000000000000000000000000dead");
    EXPECT_FALSE(LoadProfileCompetences(nowhere));
    EXPECT_TRUE(nowhere.Text(22001).isEmpty());
}

// Readable dates are shown and saved as dd-MM-yyyy. For example, "05/03/2016" and "+5-03-2016"
// both become "05-03-2016", and trailing text after the year is dropped. One-digit day and month,
// impossible days, undecodable values and non-dates give no date and are saved exactly as stored.
// A missing leaf is saved empty.
TEST_F(CardFilesTest, ReadableDatesAreShownAndSavedInTheStandardFormOthersStayAsStored)
{
    const struct
    {
        const char *name;
        std::optional<QString> stored; // nothing: no leaf at all
        const char *shown;             // also what is saved; empty: the date is saved as it was stored
    } cases[] = {
        {"no leaf", std::nullopt, ""},
        {"empty leaf", QString(), ""},
        {"not a date", Enc("wczoraj"), ""},
        {"no such day", Enc("31-02-2024"), ""},
        {"one-digit day and month", Enc("5-3-2016"), ""},
        {"undecodable", Damaged(QStringLiteral("14-03-2024")), ""},
        {"a date", Enc("14-03-2024"), "14-03-2024"},
        {"day zero", Enc("30-12-1899"), "30-12-1899"},
        {"day zero with slashes", Enc("30/12/1899"), "30-12-1899"},
        {"slashes", Enc("05/03/2016"), "05-03-2016"},
        {"text after the year", Enc("05-03-2016x"), "05-03-2016"},
        {"a signed day", Enc("+5-03-2016"), "05-03-2016"},
        {"a signed year", Enc("05.03.+016"), "05-03-0016"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Leaves leaves{{QStringLiteral("cardname"), Enc("Karta")}};
        if (c.stored)
            leaves.append({QStringLiteral("field1002"), *c.stored});
        WriteBytes(CardFile(kCardId), RecordBytes(QStringLiteral("card"), leaves));
        Card card = Opened(kCardId);
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(card.CardDateText(), shown);
        EXPECT_EQ(card.CardDate().has_value(), !shown.isEmpty());
        if (card.CardDate()) {
            EXPECT_EQ(DateToText(*card.CardDate()), shown);
        }
        ASSERT_TRUE(SaveCard(card));
        const QString saved = GetXmlValue(FileLinesOf(kCardId), QStringLiteral("body/card/field1002"));
        // With no readable date, the saved value is the stored one, or empty when the file had no
        // leaf.
        if (shown.isEmpty())
            EXPECT_EQ(saved, c.stored.value_or(QString()));
        else
            EXPECT_EQ(DecodeText(saved), shown);
        // What was saved reads back as it is shown, and a second save changes nothing.
        Card reopened = Opened(kCardId);
        EXPECT_EQ(reopened.CardDateText(), shown);
        ASSERT_TRUE(SaveCard(reopened));
        EXPECT_EQ(GetXmlValue(FileLinesOf(kCardId), QStringLiteral("body/card/field1002")), saved);
    }
}

TEST_F(CardFilesTest, BadCardFilesLoadWhatCanBeLoadedAndAReSaveKeepsTheRest)
{
    // 1024 * 1024 UTF-16 units, which checks that a text of this size is loaded and saved whole.
    const QString big = QString(1024LL * 1024, QChar(0x105)); // 2 MB of UTF-16
    const struct
    {
        const char *name;
        Leaves leaves;
        std::function<void(const Card &card)> check;
    } cases[] = {
        {"every leaf missing",
         {},
         [](const Card &card) {
             EXPECT_TRUE(card.CardName.Text().isEmpty());
             EXPECT_EQ(card.TaskCount(), 0);
             EXPECT_FALSE(card.CardDate());
         }},
        {"leaves in foreign order",
         {{"field2600", Enc("kryteria")},
          {"field1900", Enc("Sprzedaż\tt1\t")},
          {"firmid", kFirmId},
          {"field1000", Enc("Huta")},
          {"cardname", Enc("Karta")},
          {"field1900", Enc("Zakupy\tt2\t")}},
         [](const Card &card) {
             EXPECT_EQ(card.CardName.Text(), QStringLiteral("Karta"));
             EXPECT_EQ(card.FirmId, kFirmId);
             EXPECT_EQ(card.CompanyLine(), QStringLiteral("Huta"));
             EXPECT_EQ(card.Text(2600), QStringLiteral("kryteria"));
             ASSERT_EQ(card.TaskCount(), 2);
             EXPECT_EQ(card.Task(1).task, P("Zakupy", "t2"));
         }},
        {"undecodable texts and names",
         {{"cardname", Enc("Karta")},
          {"firmname", Damaged(QStringLiteral("Huta"))},
          {"field1200", Damaged(QStringLiteral("cel"))},
          {"field20001", Damaged(QStringLiteral("a\t1\t"))},
          {"field1900", Damaged(QStringLiteral("Sprzedaż\tt1\t"))},
          {"field1900", Enc("Zakupy\tt2\t")}},
         [](const Card &card) {
             EXPECT_TRUE(card.FirmName.Undecodable());
             EXPECT_TRUE(card.Field(1200).Undecodable());
             EXPECT_TRUE(card.EntryList(20001).empty());
             ASSERT_EQ(card.TaskCount(), 2);
             EXPECT_TRUE(card.TaskLines[0].Undecodable());
             EXPECT_EQ(card.Task(0), TaskLine());
             EXPECT_EQ(card.Task(1).task, P("Zakupy", "t2"));
         }},
        {"list fields without their final TAB",
         {{"field20001", Enc("Wiertarka\ta1\tKlucz\tb2")},
          {"field22001", Enc("Kreatywność\tb2\t5")},
          {"field20004", Enc("pionowa\tDyrektor\tpozioma")}},
         [](const Card &card) {
             EXPECT_EQ(card.EntryList(20001), (std::vector<NameIdPair>{P("Wiertarka", "a1"), P("Klucz", "b2")}));
             EXPECT_EQ(card.Competences(22001)[0].LevelNumber(), 5);
             EXPECT_EQ(card.CareerPaths().size(), 2u);
         }},
        {"task lines with too few fields",
         {{"field1900", Enc("Sprzedaż")}, {"field1900", Enc("Zakupy\tt2\tOferty\ta1\tWyk")}, {"field1900", QString()}},
         [](const Card &card) {
             ASSERT_EQ(card.TaskCount(), 3);
             EXPECT_EQ(card.Task(0).task, P("Sprzedaż", ""));
             ASSERT_EQ(card.Task(1).actions.size(), 1u);
             EXPECT_EQ(card.Task(1).actions[0].role, P("Wyk", ""));
             EXPECT_EQ(card.Task(2), TaskLine());
         }},
        {"ids of other letter case and of no plain form",
         {{"formid", QStringLiteral("ZAVO.FORM.ABC")},
          {"profilid", QStringLiteral("../x")},
          {"firmid", QStringLiteral(" d0 ")}},
         [](const Card &card) { EXPECT_EQ(card.FormId, QStringLiteral("ZAVO.FORM.ABC")); }},
        {"a 2 MB text",
         {{"field2500", EncodeText(big)}, {"cardname", Enc("Karta")}},
         [&big](const Card &card) { EXPECT_EQ(card.Text(2500), big); }},
    };
    // Each bad file is opened and checked, then completed with the template and profile (their
    // results are not asserted), saved, and checked again after reopening.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(CardFile(kCardId), RecordBytes(QStringLiteral("card"), c.leaves));
        Card card = Opened(kCardId);
        c.check(card);
        LoadTemplateFields(card);
        LoadProfileCompetences(card);
        ASSERT_TRUE(SaveCard(card));

        // Every leaf the file held is saved with the value it had; the missing ones are added, the tasks last.
        const Leaves after = FileLeaves(CardFile(kCardId));
        // Every non-task leaf the file held must still be there with the identical stored value,
        // even when undecodable or in a foreign order.
        for (const auto &[leaf, value] : c.leaves) {
            if (leaf == QLatin1String("field1900"))
                continue;
            const auto found =
                std::find_if(after.begin(), after.end(), [&name = leaf](const auto &l) { return l.first == name; });
            ASSERT_NE(found, after.end()) << leaf.toStdString();
            EXPECT_TRUE(found->second == value) << leaf.toStdString();
        }
        QStringList tasksBefore, tasksAfter;
        for (const auto &[leaf, value] : c.leaves) {
            if (leaf == QLatin1String("field1900"))
                tasksBefore << value;
        }
        for (const auto &[leaf, value] : after) {
            if (leaf == QLatin1String("field1900"))
                tasksAfter << value;
        }
        // The task leaves keep their values and order, including undecodable ones.
        EXPECT_EQ(tasksAfter, tasksBefore);
        // The non-task leaves number exactly kCardLeafCount - 1, so missing leaves were added once
        // and none were duplicated.
        EXPECT_EQ(after.size() - tasksAfter.size(), kCardLeafCount - 1);
        c.check(Opened(kCardId));
    }
}

// The undecodable field1200 line must be written byte for byte on each save while only other
// fields are edited. Setting the field's text replaces it with the new value.
TEST_F(CardFilesTest, AnUndecodableFieldSurvivesReSavesByteForByteUntilItIsEdited)
{
    const QString bad = Damaged(QStringLiteral("Cel istnienia stanowiska"));
    WriteBytes(CardFile(kCardId), RecordBytes(QStringLiteral("card"), {{QStringLiteral("cardname"), Enc("Karta")},
                                                                       {QStringLiteral("field1200"), bad},
                                                                       {QStringLiteral("field1300"), Enc("Gliwice")}}));
    // The exact bytes expected in the file: a four-space indent, the stored value and CR LF.
    const QByteArray line = "    <field1200>" + bad.toUtf8() + "</field1200>\r\n";
    for (int round = 0; round < 2; ++round) {
        Card card = Opened(kCardId);
        card.SetText(1300, QStringLiteral("Katowice")); // an edit elsewhere
        ASSERT_TRUE(SaveCard(card));
        EXPECT_TRUE(ReadBytes(CardFile(kCardId)).contains(line));
    }
    Card card = Opened(kCardId);
    card.SetText(1200, QStringLiteral("Nowy cel"));
    ASSERT_TRUE(SaveCard(card));
    EXPECT_EQ(Opened(kCardId).Text(1200), QStringLiteral("Nowy cel"));
}

// Lists and task lines are TAB-delimited, so TABs in names, career paths, entries, tasks and roles
// are saved as spaces. The card list shows the saved name with its space.
TEST_F(CardFilesTest, TextsGoingIntoTabListsHaveTheirTabsSavedAsSpaces)
{
    Card card = NewCard(1);
    card.CardName.SetText(QStringLiteral("Kierownik\tzmiany"));
    card.SetCareerPaths({CareerPath{QStringLiteral("pionowa\tw górę"), QStringLiteral("Dyrektor")}});
    card.SetEntryList(20001, {P("Wiertarka\tudarowa", "a1")});
    card.InsertTask(0, TaskLine{P("Sprzedaż\thurtowa", "t1"), {TaskAction{P("Oferty", "a1"), P("Wyk\tonawca", "r1")}}});
    ASSERT_TRUE(SaveCard(card));

    Card read = Opened(card.CardId);
    EXPECT_EQ(read.CardName.Text(), QStringLiteral("Kierownik zmiany"));
    EXPECT_EQ(read.CareerPaths(),
              (std::vector<CareerPath>{{QStringLiteral("pionowa w górę"), QStringLiteral("Dyrektor")}}));
    EXPECT_EQ(read.EntryList(20001), (std::vector<NameIdPair>{P("Wiertarka udarowa", "a1")}));
    EXPECT_EQ(read.Task(0).task.name, QStringLiteral("Sprzedaż hurtowa"));
    EXPECT_EQ(read.Task(0).actions[0].role.name, QStringLiteral("Wyk onawca"));

    std::vector<CardRow> rows;
    ScanCards(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Kierownik zmiany"));
}

// ScanCards counts three candidate files: the live card, the deleted card and the one with an
// undecodable name. It lists only the live card, with its firm id. WriteDeletedCard leaves the
// deleted card's file in place.
TEST_F(CardFilesTest, TheCardListSeesLiveCardsWithANameAndTheirCompany)
{
    Card live = NewCard(1);
    ASSERT_TRUE(SaveCard(live));
    Card deleted = NewCard(1);
    ASSERT_TRUE(SaveCard(deleted));
    ASSERT_TRUE(WriteDeletedCard(deleted.CardId));
    WriteBytes(CardFile(QStringLiteral("nameless")),
               RecordBytes(QStringLiteral("card"), {{QStringLiteral("cardname"), Damaged(QStringLiteral("x"))}}));

    std::vector<CardRow> rows;
    EXPECT_EQ(ScanCards(rows).candidates, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, live.CardId);
    EXPECT_EQ(rows[0].firmId, kFirmId);
    EXPECT_TRUE(QFile::exists(CardFile(deleted.CardId)));
}

} // namespace
