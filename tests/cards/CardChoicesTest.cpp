// What a new card can be made from: the counts of companies, templates and profiles and the only one of each.

#include "cards/CardChoices.h"

#include "cards/CompanyFiles.h"
#include "cards/TemplateFiles.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/ProfileFiles.h"

#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ProgramFolders.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// One kind of record: how to write a live one, hide one, and where its files go.
struct Kind
{
    // The name is only the label in the trace messages. The infix and element go into files the
    // test writes by hand: a record file is named "zavo.<infix>.<id>.xml" and holds an element of
    // that name.
    const char *name;
    const char *infix;
    const char *element;
    // The kind's record folder, ending where a file name can be appended, since candidate adds the
    // name straight after it.
    std::function<QString()> folder;
    // Writes a live record of that name and returns its id. A failed write only fails the
    // expectation inside, so the id may come back empty.
    std::function<QString(const QString &name)> write;
    std::function<bool(const QString &id)> hide;
    // The member of CardChoices that belongs to this kind, so one loop checks every kind and each
    // kind's results are found in the same scan.
    RecordChoice CardChoices::*choice;
};

// Companies, templates and profiles, in that order; every case runs once for each of them.
const Kind kKinds[] = {
    {"companies", "firm", "firm", CompanyFolder,
     [](const QString &name) {
         QString id;
         EXPECT_TRUE(WriteNewCompany(id, CompanyRecord{StoredText::FromText(name), StoredText()}));
         return id;
     },
     WriteDeletedCompany, &CardChoices::firms},
    {"templates", "form", "form", TemplateFolder,
     [](const QString &name) {
         // The template carries a field list of "1000" and "1100"; only its name matters to the
         // choice.
         QString id;
         EXPECT_TRUE(WriteNewTemplate(id, TemplateRecord{StoredText::FromText(name), {"1000", "1100"}, StoredText()}));
         return id;
     },
     WriteDeletedTemplate, &CardChoices::templates},
    {"profiles", "prof", "profil", ProfileFolder,
     [](const QString &name) {
         // A profile has no hide of its own: it is turned into a deleted entry of the profiles
         // dictionary.
         QString id;
         ProfileRecord record;
         record.name = StoredText::FromText(name);
         EXPECT_TRUE(WriteNewProfile(id, record));
         return id;
     },
     [](const QString &id) { return WriteDeletedEntry(Dictionary::Profiles, id); }, &CardChoices::profiles},
};

class CardChoicesTest : public ProgramFoldersTest
{
};

// Each case builds one kind's folder from nothing, scans, and checks the count, the unreadable
// flag and the sole record. The sole record is only given when exactly one live record with a
// non-blank name is found.
TEST_F(CardChoicesTest, TheSoleRecordIsTheOnlyLiveOneWithAName)
{
    struct Case
    {
        const char *name;
        int live;         // records written live: "Jedyna", then "Druga"
        bool hidden;      // one more, deleted
        bool unnamed;     // one more whose name is empty
        bool damaged;     // files that cannot be read or hold no name, a foreign and a hidden file
        bool onlyDamaged; // nothing but a file that cannot be read
        // The expected count of records that can be offered. Deleted, blank-named, damaged,
        // foreign and hidden files never add to it.
        int count;
        const char *sole; // nullptr: no sole record
        // Expected for the kind's flag. In these cases it also decides what ScanCardChoices
        // returns, which is false only when this is true.
        bool unreadable;
    };
    // The unreadable folder also appears in the "damaged" case, yet only "nothing readable"
    // expects the flag. With a readable record beside it, the folder does not make the kind
    // unreadable.
    const Case cases[] = {
        {"none", 0, false, false, false, false, 0, nullptr, false},
        {"one", 1, false, false, false, false, 1, "Jedyna", false},
        {"two", 2, false, false, false, false, 2, nullptr, false},
        {"one and a deleted one", 1, true, false, false, false, 1, "Jedyna", false},
        {"only a deleted one", 0, true, false, false, false, 0, nullptr, false},
        {"one and one without a name", 1, false, true, false, false, 1, "Jedyna", false},
        {"one beside damaged and foreign files", 1, false, false, true, false, 1, "Jedyna", false},
        {"nothing readable", 0, false, false, false, true, 0, nullptr, true},
    };
    for (const Kind &kind : kKinds) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << kind.name << ": " << c.name);
            // All three folders are emptied and made again before each case, so nothing of an
            // earlier case or kind is left for the scan to find.
            for (const QString &folder : {CompanyFolder(), TemplateFolder(), ProfileFolder()}) {
                ASSERT_TRUE(QDir(folder).removeRecursively());
                ASSERT_TRUE(QDir().mkpath(folder));
            }
            QString soleId;
            // soleId keeps the id of "Jedyna" only; with no live record it stays empty, which
            // matches the empty id expected when there is no sole record.
            if (c.live >= 1)
                soleId = kind.write(QStringLiteral("Jedyna"));
            if (c.live >= 2)
                kind.write(QStringLiteral("Druga"));
            if (c.hidden) {
                // The record is written live first and then deleted, so a file of it is there for
                // the scan to skip.
                ASSERT_TRUE(kind.hide(kind.write(QStringLiteral("Ukryta"))));
            }
            // A name of only spaces counts as no name: the "one and one without a name" case still
            // expects a count of 1.
            if (c.unnamed)
                kind.write(QStringLiteral("   "));
            // Each call draws a new id, so every damaged file gets its own path that fits the
            // record file pattern.
            const auto candidate = [&kind] {
                return kind.folder() + QStringLiteral("zavo.") + QLatin1String(kind.infix) + QLatin1Char('.') +
                       NewRecordId() + QStringLiteral(".xml");
            };
            // A folder where a record file should be cannot be read at all.
            if (c.damaged || c.onlyDamaged) {
                // A folder under a record file's name, which the scan cannot read as a record.
                ASSERT_TRUE(QDir().mkpath(candidate()));
            }
            if (c.damaged) {
                // XML cut off inside <name>, so the file is a record file that holds no readable
                // name.
                WriteBytes(candidate(),
                           "<?xml version=\"1.0\"?>\r\n<body>\r\n  <" + QByteArray(kind.element) + ">\r\n    <name>");
                // A file outside the record naming pattern, and then a record whose name starts
                // with a dot. The expected count of 1 shows that neither is taken, even though the
                // dotted one holds a valid name.
                WriteBytes(kind.folder() + QStringLiteral("notatki.txt"), "zavo");
                WriteBytes(
                    kind.folder() + QStringLiteral(".zavo.") + QLatin1String(kind.infix) + QStringLiteral(".abc.xml"),
                    RecordBytes(QLatin1String(kind.element), {{QStringLiteral("name"), EncodeText("Ukryty plik")}}));
            }

            CardChoices choices;
            EXPECT_EQ(ScanCardChoices(choices), !c.unreadable);
            // The choice of the kind under test, picked through the member pointer.
            const RecordChoice &choice = choices.*kind.choice;
            EXPECT_EQ(choice.count, c.count);
            EXPECT_EQ(choice.unreadable, c.unreadable);
            // With no sole record, both the name and the id must be empty.
            EXPECT_EQ(choice.sole.name, c.sole ? QString::fromUtf8(c.sole) : QString());
            EXPECT_EQ(choice.sole.id, c.sole ? soleId : QString());
            // The other kinds are empty folders: nothing to take, nothing unreadable.
            for (const Kind &other : kKinds) {
                // Kinds are told apart by address, since every kind is an element of the same
                // array.
                if (&other != &kind) {
                    EXPECT_EQ((choices.*other.choice).count, 0) << other.name;
                    EXPECT_FALSE((choices.*other.choice).unreadable) << other.name;
                }
            }
        }
    }
}

// Only the count and the view switch decide: exactly one record, and a switch of zero.
TEST_F(CardChoicesTest, TheSoleRecordIsTakenOnlyWhileTheViewSwitchIsOff)
{
    const struct
    {
        int count;
        quint8 viewSwitch;
        bool takes;
    } cases[] = {{1, 0, true}, {1, 1, false}, {1, 255, false}, {0, 0, false}, {2, 0, false}};
    // Any non-zero switch, 1 or 255 alike, keeps the sole record from being taken. A count of 0 or
    // 2 never takes one, even with the switch off.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " records, switch " << int(c.viewSwitch));
        // Only the count is set; the rest of the choice keeps its defaults.
        RecordChoice choice;
        choice.count = c.count;
        EXPECT_EQ(choice.TakesSole(c.viewSwitch), c.takes);
    }
}

} // namespace
