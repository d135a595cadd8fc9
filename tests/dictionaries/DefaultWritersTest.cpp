/*
 * Tests for the default dictionary writers. Each writer fills a dictionary folder with built-in
 * entries, and the tests read the results back through ScanEntries, LoadEntry and the raw file
 * bytes, then compare them with the DefaultContents tables. Helpers turn tables and scanned rows
 * into sorted name lists, so neither write order nor scan order matters. Further tests pin the
 * exact record layout and characters, rerunning into filled folders, one event pump per record,
 * and failures from an unwritable folder or a FileSizeLimit cap. For each failure they check
 * exactly which files remain.
 */
#include "dictionaries/DefaultWriters.h"

#include "dictionaries/DefaultContents.h"
#include "dictionaries/DictionaryEntries.h"

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{

using DefaultContents::TextList;

using Writer = bool (*)(const QString &folder);

// A dictionary whose entries carry no task link, with its writer and the entry count expected
// after one run into an empty folder.
struct PlainCase
{
    Dictionary dictionary;
    Writer write;
    int entries;
};

const PlainCase kPlainWriters[] = {
    {Dictionary::Competences, WriteDefaultCompetences, 44},
    {Dictionary::Roles, WriteDefaultRoles, 3},
    {Dictionary::Education, WriteDefaultEducation, 6},
    {Dictionary::Tools, WriteDefaultTools, 16},
    {Dictionary::WorkConditions, WriteDefaultWorkConditions, 20},
    {Dictionary::Learning, WriteDefaultLearning, 16},
    {Dictionary::Years, WriteDefaultYears, 8},
    {Dictionary::Certificates, WriteDefaultCertificates, 48},
    {Dictionary::Events, WriteDefaultEvents, 21},
};

// Index i holds the writer for task group i + 1, matching the group - 1 indexing of the two count
// tables below.
const Writer kTaskGroupWriters[25] = {
    WriteDefaultTaskGroup1,  WriteDefaultTaskGroup2,  WriteDefaultTaskGroup3,  WriteDefaultTaskGroup4,
    WriteDefaultTaskGroup5,  WriteDefaultTaskGroup6,  WriteDefaultTaskGroup7,  WriteDefaultTaskGroup8,
    WriteDefaultTaskGroup9,  WriteDefaultTaskGroup10, WriteDefaultTaskGroup11, WriteDefaultTaskGroup12,
    WriteDefaultTaskGroup13, WriteDefaultTaskGroup14, WriteDefaultTaskGroup15, WriteDefaultTaskGroup16,
    WriteDefaultTaskGroup17, WriteDefaultTaskGroup18, WriteDefaultTaskGroup19, WriteDefaultTaskGroup20,
    WriteDefaultTaskGroup21, WriteDefaultTaskGroup22, WriteDefaultTaskGroup23, WriteDefaultTaskGroup24,
    WriteDefaultTaskGroup25,
};

// Tasks and actions per task group.
const int kTasksPerGroup[25] = {10, 7, 27, 11, 22, 6,  4,  9,  3,  4,  6,  8, 13,
                                24, 8, 6,  24, 7,  14, 17, 21, 14, 13, 10, 13};
// The task counts sum to 301 and the action counts to 1241, the totals checked after all 25
// writers run. For example, group 6 gives 6 tasks and 17 actions, and group 23 gives 13 and 38.
const int kActionsPerGroup[25] = {43,  26, 85, 45,  91, 17, 14, 45, 15, 19, 41, 31, 51,
                                  112, 39, 30, 103, 29, 64, 77, 89, 50, 38, 41, 46};

// Converts each UTF-8 text to a QString, keeping the table order.
QStringList Texts(const TextList &list)
{
    QStringList texts;
    for (const char *text : list)
        texts << QString::fromUtf8(text);
    return texts;
}

// Takes the list by value, so the caller's list stays unsorted; sorting both sides makes
// comparisons independent of write and scan order.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList Names(const std::vector<EntryRow> &rows)
{
    QStringList names;
    for (const EntryRow &row : rows)
        names << row.name;
    return names;
}

// Keeps only rows whose further value matches. Grouped entries store their group number as decimal
// text such as "1", and actions store their task's id.
QStringList Names(const std::vector<EntryRow> &rows, const QString &further)
{
    QStringList names;
    for (const EntryRow &row : rows) {
        if (row.further == further)
            names << row.name;
    }
    return names;
}

// Runs ScanEntries with its default id case, which gives lower-case ids.
std::vector<EntryRow> Scan(Dictionary dictionary)
{
    std::vector<EntryRow> rows;
    ScanEntries(dictionary, rows);
    return rows;
}

// On open failure this returns a marker instead of empty bytes, so a missing file never equals an
// expected empty file.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden files are listed too, so any leftover hidden file changes the counts the tests check.
QStringList FileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Counts how often pending events were processed: the event posts itself again each time it is handled.
class EventPumpCounter : public QObject
{
public:
    // Posts the first event. Counting starts when the writers next process events while this
    // object is alive.
    EventPumpCounter() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    // Drops the still-pending event so it is never delivered after destruction.
    ~EventPumpCounter() override { QCoreApplication::removePostedEvents(this); }

    int count = 0;
    std::function<void(int)> onPump; // called with the count after it was raised

protected:
    // Reposting keeps exactly one event pending, so each round of event processing raises count by
    // one.
    void customEvent(QEvent *) override
    {
        ++count;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        if (onPump)
            onPump(count);
    }
};

class DefaultWritersTest : public ProgramFoldersTest
{
protected:
    static QString Folder(Dictionary dictionary) { return DictionaryFolder(dictionary); }

    // A folder path that lies below a regular file, so nothing can be created in it.
    QString BlockedFolder() const
    {
        // Creates an empty regular file in the fixture's directory. The trailing slash turns its
        // path into a folder path that cannot exist, so every write under it fails and the file
        // itself can later be checked as still empty.
        const QString file = dir.filePath(QStringLiteral("plain-file"));
        QFile(file).open(QIODevice::WriteOnly);
        return file + QLatin1Char('/');
    }
};

TEST_F(DefaultWritersTest, EmptyFoldersReceiveExactlyTheBuiltInContents)
{
    // Every writer runs before anything is checked, because tasks and actions share one folder and
    // the counts below assume all 25 groups are present.
    for (const PlainCase &c : kPlainWriters)
        EXPECT_TRUE(c.write(Folder(c.dictionary)));
    EXPECT_TRUE(WriteDefaultSpecialisations(Folder(Dictionary::Specialisations)));
    EXPECT_TRUE(WriteDefaultKpis(Folder(Dictionary::Kpis)));
    for (Writer write : kTaskGroupWriters)
        EXPECT_TRUE(write(Folder(Dictionary::Tasks)));

    // Plain dictionaries: one file per entry, every name decoding to its text.
    for (const PlainCase &c : kPlainWriters) {
        const DictionaryInfo &info = DictionaryConstants(c.dictionary);
        SCOPED_TRACE(info.infix.toStdString());
        const std::vector<EntryRow> rows = Scan(c.dictionary);
        // The scan count and the file count must both match, so no file was written that the scan
        // skips.
        EXPECT_EQ(static_cast<int>(rows.size()), c.entries);
        EXPECT_EQ(FileNames(Folder(c.dictionary)).size(), c.entries);
        QStringList expected;
        // The roles table holds name and note pairs rather than plain texts, so its names are
        // collected separately.
        if (c.dictionary == Dictionary::Roles) {
            for (const DefaultContents::Role &role : DefaultContents::Roles())
                expected << QString::fromUtf8(role.name);
        } else {
            const std::map<Dictionary, const TextList *> tables{
                {Dictionary::Competences, &DefaultContents::Competences()},
                {Dictionary::Education, &DefaultContents::Education()},
                {Dictionary::Tools, &DefaultContents::Tools()},
                {Dictionary::WorkConditions, &DefaultContents::WorkConditions()},
                {Dictionary::Learning, &DefaultContents::Learning()},
                {Dictionary::Years, &DefaultContents::Years()},
                {Dictionary::Certificates, &DefaultContents::Certificates()},
                {Dictionary::Events, &DefaultContents::Events()},
            };
            expected = Texts(*tables.at(c.dictionary));
        }
        EXPECT_EQ(Sorted(Names(rows)), Sorted(expected));
    }

    // Roles carry their notes.
    for (const EntryRow &row : Scan(Dictionary::Roles)) {
        QString name;
        QString note;
        ASSERT_TRUE(LoadEntry(Dictionary::Roles, row.id, name, note));
        const auto &roles = DefaultContents::Roles();
        const auto role = std::find_if(roles.begin(), roles.end(), [&](const DefaultContents::Role &r) {
            return QString::fromUtf8(r.name) == name;
        });
        ASSERT_NE(role, roles.end());
        EXPECT_EQ(note, QString::fromUtf8(role->note));
    }

    // Grouped dictionaries: per group.
    const struct
    {
        Dictionary dictionary;
        const std::vector<TextList> &groups;
        // Counts index i belongs to group i + 1, the further value written for that group.
        std::vector<int> counts;
    } grouped[] = {
        {Dictionary::Specialisations, DefaultContents::Specialisations(), {79, 83}},
        {Dictionary::Kpis, DefaultContents::Kpis(), {48, 28, 30, 21, 18, 17, 13, 13, 24, 22}},
    };
    for (const auto &g : grouped) {
        const std::vector<EntryRow> rows = Scan(g.dictionary);
        int total = 0;
        for (std::size_t i = 0; i < g.counts.size(); ++i) {
            const QStringList names = Names(rows, QString::number(i + 1));
            EXPECT_EQ(names.size(), g.counts[i]) << "group " << i + 1;
            EXPECT_EQ(Sorted(names), Sorted(Texts(g.groups[i]))) << "group " << i + 1;
            total += g.counts[i];
        }
        EXPECT_EQ(static_cast<int>(rows.size()), total);
        EXPECT_EQ(FileNames(Folder(g.dictionary)).size(), total);
    }
    // A name that appears twice in the group 1 table is written twice; the writer does not merge
    // duplicates.
    EXPECT_EQ(Names(Scan(Dictionary::Specialisations), QStringLiteral("1")).count(QStringLiteral("Informatyka")), 2);

    // Tasks and actions: each action points to an existing task of its own group, and each task owns exactly the
    // actions of its row.
    const std::vector<EntryRow> tasks = Scan(Dictionary::Tasks);
    const std::vector<EntryRow> actions = Scan(Dictionary::Actions);
    EXPECT_EQ(tasks.size(), 301u);
    EXPECT_EQ(actions.size(), 1241u);
    // Task and action files live in the same folder, so it holds 301 + 1241 = 1542 files.
    EXPECT_EQ(FileNames(Folder(Dictionary::Tasks)).size(), 301 + 1241);

    // Stores pointers into tasks, which stay valid because that vector is not changed afterwards.
    QHash<QString, const EntryRow *> taskById;
    for (const EntryRow &task : tasks)
        taskById.insert(task.id, &task);
    QHash<QString, QStringList> actionsOfTask;
    QHash<QString, int> actionsPerGroup;
    for (const EntryRow &action : actions) {
        // Each action's further value must be the id of a task written in this run, and that
        // task's file must exist.
        ASSERT_TRUE(taskById.contains(action.further)) << action.name.toStdString();
        EXPECT_TRUE(QFile::exists(EntryPath(Dictionary::Tasks, action.further)));
        actionsOfTask[action.further] << action.name;
        // An action stores only its task id, so its group is taken from the owning task's further
        // value.
        ++actionsPerGroup[taskById.value(action.further)->further];
    }
    for (int group = 1; group <= 25; ++group) {
        SCOPED_TRACE(group);
        const QString groupText = QString::number(group);
        QStringList expectedRows;
        // Each task becomes one string of its name plus its sorted action names, joined by '|', so
        // a task and its actions compare as a unit. An action attached to the wrong task then
        // shows up as a mismatch.
        for (const DefaultContents::TaskRow &row : DefaultContents::Tasks(group).rows)
            expectedRows << QString::fromUtf8(row.name) + QLatin1Char('|') + Sorted(Texts(row.actions)).join('|');
        QStringList writtenRows;
        for (const EntryRow &task : tasks) {
            if (task.further == groupText)
                writtenRows << task.name + QLatin1Char('|') + Sorted(actionsOfTask.value(task.id)).join('|');
        }
        EXPECT_EQ(writtenRows.size(), kTasksPerGroup[group - 1]);
        EXPECT_EQ(actionsPerGroup.value(groupText), kActionsPerGroup[group - 1]);
        EXPECT_EQ(Sorted(writtenRows), Sorted(expectedRows));
    }
}

TEST_F(DefaultWritersTest, RecordFilesHoldTheirLeavesInOrderAndNothingElse)
{
    const QString taskFolder = Folder(Dictionary::Tasks);
    ASSERT_TRUE(WriteDefaultTaskGroup6(taskFolder));
    ASSERT_TRUE(WriteDefaultRoles(Folder(Dictionary::Roles)));

    // Record files use CRLF line ends, two-space indentation and exactly one leaf per line.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    const auto expectedFile = [&](const char *element, const QList<std::pair<const char *, QString>> &leaves) {
        QByteArray bytes = declaration + "<body>\r\n  <" + element + ">\r\n";
        for (const auto &[leaf, value] : leaves)
            bytes += QByteArray("    <") + leaf + ">" + value.toUtf8() + "</" + leaf + ">\r\n";
        return bytes + "  </" + element + ">\r\n</body>\r\n";
    };

    const std::vector<EntryRow> tasks = Scan(Dictionary::Tasks);
    ASSERT_EQ(tasks.size(), 6u);
    for (const EntryRow &task : tasks) {
        // Task files hold the encoded name and then the group number, and nothing else. The scan
        // returns the decoded name, so it is encoded again here to rebuild the expected bytes.
        EXPECT_EQ(ReadBytes(EntryPath(Dictionary::Tasks, task.id)),
                  expectedFile("task", {{"name", EncodeText(task.name)}, {"group", QStringLiteral("6")}}));
    }
    for (const EntryRow &action : Scan(Dictionary::Actions)) {
        // Action files hold the encoded name and then the owning task's id.
        EXPECT_EQ(ReadBytes(EntryPath(Dictionary::Actions, action.id)),
                  expectedFile("action", {{"name", EncodeText(action.name)}, {"task", action.further}}));
    }
    for (const EntryRow &role : Scan(Dictionary::Roles)) {
        QString name;
        QString note;
        ASSERT_TRUE(LoadEntry(Dictionary::Roles, role.id, name, note));
        // The note comes from LoadEntry because scan rows carry only names; both leaves are stored
        // encoded.
        EXPECT_EQ(ReadBytes(EntryPath(Dictionary::Roles, role.id)),
                  expectedFile("role", {{"name", EncodeText(name)}, {"note", EncodeText(note)}}));
    }
}

TEST_F(DefaultWritersTest, TextsReachTheFilesCharacterForCharacter)
{
    ASSERT_TRUE(WriteDefaultKpis(Folder(Dictionary::Kpis)));
    ASSERT_TRUE(WriteDefaultTaskGroup17(Folder(Dictionary::Tasks)));

    // The double space inside this KPI text must survive unchanged, and both table copies of it
    // must be present in group 1.
    const QString doubleSpace =
        QString::fromUtf8("% klientów  wyrażających pozytywną opinię o współpracy z pracownikiem");
    EXPECT_EQ(Names(Scan(Dictionary::Kpis), QStringLiteral("1")).count(doubleSpace), 2);

    QStringList noBreakSpaceAtEnd;
    for (const EntryRow &action : Scan(Dictionary::Actions)) {
        // A trailing no-break space is part of two group 17 action texts and must not be trimmed
        // away on writing.
        if (action.name.endsWith(QChar(0x00A0)))
            noBreakSpaceAtEnd << action.name;
    }
    EXPECT_EQ(Sorted(noBreakSpaceAtEnd),
              (QStringList{QString::fromUtf8("Aktualizacja oprogramowania\u00a0"),
                           QString::fromUtf8("Instalowanie poprawek bezpieczeństwa\u00a0")}));
}

TEST_F(DefaultWritersTest, ARunOnAFilledFolderWritesEverythingAgainUnderNewIds)
{
    const QString educationFolder = Folder(Dictionary::Education);
    const QString taskFolder = Folder(Dictionary::Tasks);
    // The second run finds the files of the first and still writes every entry again, so each
    // table is stored twice.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(WriteDefaultEducation(educationFolder));
        EXPECT_TRUE(WriteDefaultTaskGroup23(taskFolder));
    }

    const QStringList education = Texts(DefaultContents::Education());
    EXPECT_EQ(Sorted(Names(Scan(Dictionary::Education))), Sorted(education + education));
    // 6 education entries per run give 2 × 6 = 12 files.
    EXPECT_EQ(FileNames(educationFolder).size(), 12);

    const std::vector<EntryRow> tasks = Scan(Dictionary::Tasks);
    const std::vector<EntryRow> actions = Scan(Dictionary::Actions);
    // Group 23 has 13 tasks and 38 actions per run, so both counts double.
    EXPECT_EQ(tasks.size(), 2u * 13u);
    EXPECT_EQ(actions.size(), 2u * 38u);
    // Each run's actions point to the tasks of that run: every task owns exactly its row's actions.
    QHash<QString, int> actionsPerTask;
    for (const EntryRow &action : actions)
        ++actionsPerTask[action.further];
    // Each copy of the first task must own exactly one action. This shows the second run's actions
    // link to the second run's tasks instead of piling onto the first run's.
    const DefaultContents::TaskRow &first = DefaultContents::Tasks(23).rows.front();
    int firstTaskCopies = 0;
    for (const EntryRow &task : tasks) {
        if (task.name == QString::fromUtf8(first.name)) {
            ++firstTaskCopies;
            EXPECT_EQ(actionsPerTask.value(task.id), 1);
        }
    }
    EXPECT_EQ(firstTaskCopies, 2);
}

TEST_F(DefaultWritersTest, EventsArePumpedOnceAfterEveryRecord)
{
    // The counter must exist before the writers run so that it sees every pump.
    EventPumpCounter counter;
    ASSERT_TRUE(WriteDefaultRoles(Folder(Dictionary::Roles)));
    // 3 roles give 3 pumps. Group 6 then adds 6 tasks plus 17 actions, giving 3 + 6 + 17 = 26.
    EXPECT_EQ(counter.count, 3);
    ASSERT_TRUE(WriteDefaultTaskGroup6(Folder(Dictionary::Tasks)));
    EXPECT_EQ(counter.count, 3 + 6 + 17);
}

TEST_F(DefaultWritersTest, AFolderThatCannotBeWrittenFailsEveryFamilyQuietly)
{
    const QString blocked = BlockedFolder();
    const std::pair<const char *, Writer> cases[] = {
        {"plain", WriteDefaultYears},
        {"grouped", WriteDefaultSpecialisations},
        {"task group", WriteDefaultTaskGroup9},
    };
    // One writer from each family (plain, grouped, task group) must report failure without
    // throwing.
    for (const auto &[family, write] : cases)
        EXPECT_FALSE(write(blocked)) << family;
    // The blocking file is still there and still empty, so no writer wrote into it or replaced it.
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("plain-file"))), QByteArray());
}

// Competence file sizes: the first four stay within 170 bytes, the fifth needs more.
TEST_F(DefaultWritersTest, AFailureOnTheFifthCompetenceKeepsTheFourBeforeIt)
{
    const QString folder = Folder(Dictionary::Competences);
    bool written = true;
    {
        // The cap lasts only for this scope, so the reads below are not limited.
        FileSizeLimit limit(170);
        written = WriteDefaultCompetences(folder);
    }
    EXPECT_FALSE(written);
    const auto &competences = DefaultContents::Competences();
    EXPECT_EQ(Sorted(Names(Scan(Dictionary::Competences))),
              Sorted(Texts(TextList(competences.begin(), competences.begin() + 4))));
    // The fifth record is written whole or not at all: neither a skeleton nor a temporary file is left of it.
    const QStringList files = FileNames(folder);
    ASSERT_EQ(files.size(), 4) << files.join(QLatin1Char(' ')).toStdString();
    for (const QString &file : files)
        EXPECT_TRUE(ReadBytes(folder + file).contains("<name>")) << file.toStdString();
}

// WriteGroupedDefaults stops a group at its first failure, goes on with the next group, and
// returns the last group's result. In the first case, group 1 writes only the first name and its
// third is skipped, while group 2 writes both, so the result is true. In the second case, group 1
// writes 2 and group 2 stops after 1, so the result is false.
TEST_F(DefaultWritersTest, AFailedGroupEndsOnlyThatGroupAndTheLastGroupDecides)
{
    const char *tooLong =
        "Zarządzanie bezpieczeństwem informacji w przedsiębiorstwie i w jego oddziałach zamiejscowych";
    const struct
    {
        const char *name;
        std::vector<TextList> groups;
        bool result;
        std::vector<int> written; // per group
    } cases[] = {
        {"first group fails", {{"Prawo", tooLong, "Ekonomia"}, {"Fizyka", "Chemia"}}, true, {1, 2}},
        {"last group fails", {{"Prawo", "Ekonomia"}, {"Fizyka", tooLong, "Chemia"}}, false, {2, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = Folder(Dictionary::Specialisations);
        // Each case starts from an empty folder, so its counts do not include the previous case's
        // entries.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Starts at the opposite of the expected result, so a call that never assigns cannot pass.
        bool result = !c.result;
        {
            FileSizeLimit limit(200);
            result = WriteGroupedDefaults(folder, Dictionary::Specialisations, c.groups);
        }
        EXPECT_EQ(result, c.result);
        const std::vector<EntryRow> rows = Scan(Dictionary::Specialisations);
        for (std::size_t g = 0; g < c.groups.size(); ++g)
            EXPECT_EQ(Names(rows, QString::number(g + 1)).size(), c.written[g]) << "group " << g + 1;
    }
}

TEST_F(DefaultWritersTest, AFailedActionKeepsItsTaskAndTheActionsBeforeIt)
{
    const char *tooLong =
        "Przygotowywanie zestawień porównawczych ofert przewoźników z uwzględnieniem kosztów i terminów";
    // The table's own group number 4 is not used. The group leaf comes from the 19 passed to
    // WriteTaskGroupDefaults, as the check on tasks[0].further shows.
    const DefaultContents::TaskGroup table{
        4,
        {
            {"Planowanie tras", {"Ustalanie kolejności dostaw", tooLong, "Zlecanie transportu"}},
            {"Rozliczanie kierowców", {"Kontrola kart drogowych"}},
        }};
    const QString folder = Folder(Dictionary::Tasks);
    bool written = true;
    {
        // Under this cap the first task and its first action fit, but the second action does not.
        // The write stops there, so the second task and all later actions are never written.
        FileSizeLimit limit(220);
        written = WriteTaskGroupDefaults(folder, 19, table);
    }
    EXPECT_FALSE(written);
    const std::vector<EntryRow> tasks = Scan(Dictionary::Tasks);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].name, QStringLiteral("Planowanie tras"));
    EXPECT_EQ(tasks[0].further, QStringLiteral("19"));
    const std::vector<EntryRow> actions = Scan(Dictionary::Actions);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].name, QString::fromUtf8("Ustalanie kolejności dostaw"));
    // The one surviving action links to the one surviving task.
    EXPECT_EQ(actions[0].further, tasks[0].id);
    EXPECT_EQ(FileNames(folder).size(), 2) << "the task and the first action; nothing of the failed one";
}

} // namespace
