/*
 * Turns the built-in tables into entry files for the first fill of each dictionary. Every writer
 * goes through RecordWriter, which gives each record a new id, writes its leaves with deferred
 * flushing and yields to the event loop after each success. Three table-driven designs sit on it:
 * plain lists and roles, grouped lists whose records carry their group number, and task groups
 * whose actions carry their task's id. DefaultDictionaryFills lists, per dictionary, the writers
 * the start-up sequence calls, and SyncDefaultDictionaries later makes all their folders durable
 * at once.
 */
#include "dictionaries/DefaultWriters.h"

#include "dictionaries/DefaultContents.h"
#include "dictionaries/DictionaryTable.h"

#include "dictionaries/DictionaryEntries.h"

#include "core/RecordFiles.h"
#include "core/RecordWrite.h"

#include <QCoreApplication>

#include <optional>

namespace
{

// One writer call: the folder and the record sequence.
class RecordWriter
{
public:
    // Holds only the target folder; ids are fresh per record, so one writer can serve several
    // dictionaries that share that folder, as tasks and actions do.
    explicit RecordWriter(const QString &folder) : folder(folder) {}

    // Writes one record: name (encoded), then the further leaf if one is given. The id of the record goes to
    // recordId when asked for. Pending events are processed only after a record that was written whole. No file
    // is flushed on its own: the fill is made durable at its end (SyncDefaultDictionaries).
    bool Write(const DictionaryInfo &info, const char *name, const std::optional<RecordLeaf> &further = {},
               QString *recordId = nullptr)
    {
        // The id is drawn before the write, so a failed record still consumes one while recordId
        // stays untouched.
        const QString id = NewRecordId();
        // The name leaf always comes first and a further leaf, when given, follows it: name then
        // note, or name then group or task id.
        std::vector<RecordLeaf> leaves{RecordLeaf::Encoded(QStringLiteral("name"), QString::fromUtf8(name))};
        if (further)
            leaves.push_back(*further);
        if (!WriteNewRecord(RecordFilePath(folder, info.infix, id), info.element, leaves, XmlFileIo::Flush::Deferred))
            return false;
        if (recordId)
            *recordId = id;
        QCoreApplication::processEvents();
        return true;
    }

private:
    QString folder;
};

// Plain lists carry no note; roles carry one.
const char *NoteOf(const char *)
{
    return nullptr;
}

const char *NoteOf(const DefaultContents::Role &role)
{
    return role.note;
}

// NameOf, like NoteOf, is picked by overload on the entry type, so one WritePlainTable body serves
// both TextList and Role tables.
const char *NameOf(const char *text)
{
    return text;
}

const char *NameOf(const DefaultContents::Role &role)
{
    return role.name;
}

// Stops at the first failed record and returns false; records written before it stay in the
// folder. An empty table writes nothing and returns true.
template <typename Table> bool WritePlainTable(const QString &folder, Dictionary dictionary, const Table &table)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    RecordWriter writer(folder);
    for (const auto &entry : table) {
        const char *note = NoteOf(entry);
        // A Role with a null note gets only its name leaf, while an empty but non-null note is
        // still written as a note leaf.
        const bool written = note ? writer.Write(info, NameOf(entry),
                                                 RecordLeaf::Encoded(QStringLiteral("note"), QString::fromUtf8(note)))
                                  : writer.Write(info, NameOf(entry));
        if (!written)
            return false;
    }
    return true;
}

} // namespace

bool WritePlainDefaults(const QString &folder, Dictionary dictionary, const DefaultContents::TextList &names)
{
    return WritePlainTable(folder, dictionary, names);
}

bool WritePlainDefaults(const QString &folder, Dictionary dictionary, const std::vector<DefaultContents::Role> &entries)
{
    return WritePlainTable(folder, dictionary, entries);
}

bool WriteGroupedDefaults(const QString &folder, Dictionary dictionary,
                          const std::vector<DefaultContents::TextList> &groups)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    RecordWriter writer(folder);
    // Starts false, so an empty groups vector returns false; each group resets it to true, and a
    // group without names counts as complete.
    bool lastGroupComplete = false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Index g is stored as g + 1, so the first inner list becomes group "1".
        const QString group = QString::number(g + 1);
        lastGroupComplete = true;
        for (const char *name : groups[g]) {
            // A failure abandons the rest of this group only. Example with three groups: a failure
            // in group 2 leaves its later names unwritten, group 3 is written whole and the result
            // is true.
            if (!writer.Write(info, name, RecordLeaf::Plain(info.FurtherLeafName(), group))) {
                lastGroupComplete = false;
                break;
            }
        }
    }
    return lastGroupComplete;
}

// Tasks and actions both go into folder, kept apart by each dictionary's infix in RecordFilePath.
// The first failed task or action returns false at once, leaving earlier records, possibly a task
// without all its actions, behind.
bool WriteTaskGroupDefaults(const QString &folder, int groupNumber, const DefaultContents::TaskGroup &table)
{
    const DictionaryInfo &task = DictionaryConstants(Dictionary::Tasks);
    const DictionaryInfo &action = DictionaryConstants(Dictionary::Actions);
    const QString group = QString::number(groupNumber);
    RecordWriter writer(folder);
    for (const DefaultContents::TaskRow &row : table.rows) {
        QString taskId;
        // The task must be written first: its id, received through taskId, is the further value
        // every following action stores, which ScanActions later matches exactly.
        if (!writer.Write(task, row.name, RecordLeaf::Plain(task.FurtherLeafName(), group), &taskId))
            return false;
        for (const char *name : row.actions) {
            if (!writer.Write(action, name, RecordLeaf::Plain(action.FurtherLeafName(), taskId)))
                return false;
        }
    }
    return true;
}

bool WriteDefaultCompetences(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Competences, DefaultContents::Competences());
}

bool WriteDefaultRoles(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Roles, DefaultContents::Roles());
}

bool WriteDefaultEducation(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Education, DefaultContents::Education());
}

bool WriteDefaultTools(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Tools, DefaultContents::Tools());
}

bool WriteDefaultWorkConditions(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::WorkConditions, DefaultContents::WorkConditions());
}

bool WriteDefaultLearning(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Learning, DefaultContents::Learning());
}

bool WriteDefaultYears(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Years, DefaultContents::Years());
}

bool WriteDefaultCertificates(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Certificates, DefaultContents::Certificates());
}

bool WriteDefaultEvents(const QString &folder)
{
    return WritePlainDefaults(folder, Dictionary::Events, DefaultContents::Events());
}

bool WriteDefaultSpecialisations(const QString &folder)
{
    return WriteGroupedDefaults(folder, Dictionary::Specialisations, DefaultContents::Specialisations());
}

bool WriteDefaultKpis(const QString &folder)
{
    return WriteGroupedDefaults(folder, Dictionary::Kpis, DefaultContents::Kpis());
}

namespace
{

// Fetches the table by the same number it writes as the group value, so a number outside 1 to 25
// gets the empty table from Tasks and writes nothing but still returns true.
bool WriteTaskGroup(const QString &folder, int groupNumber)
{
    return WriteTaskGroupDefaults(folder, groupNumber, DefaultContents::Tasks(groupNumber));
}

} // namespace

// clang-format off
bool WriteDefaultTaskGroup1(const QString &folder) { return WriteTaskGroup(folder, 1); }
// Each wrapper bakes its number in because DefaultDictionaryFill stores plain function pointers
// taking only the folder, which cannot carry a bound argument.
bool WriteDefaultTaskGroup2(const QString &folder) { return WriteTaskGroup(folder, 2); }
bool WriteDefaultTaskGroup3(const QString &folder) { return WriteTaskGroup(folder, 3); }
bool WriteDefaultTaskGroup4(const QString &folder) { return WriteTaskGroup(folder, 4); }
bool WriteDefaultTaskGroup5(const QString &folder) { return WriteTaskGroup(folder, 5); }
bool WriteDefaultTaskGroup6(const QString &folder) { return WriteTaskGroup(folder, 6); }
bool WriteDefaultTaskGroup7(const QString &folder) { return WriteTaskGroup(folder, 7); }
bool WriteDefaultTaskGroup8(const QString &folder) { return WriteTaskGroup(folder, 8); }
bool WriteDefaultTaskGroup9(const QString &folder) { return WriteTaskGroup(folder, 9); }
bool WriteDefaultTaskGroup10(const QString &folder) { return WriteTaskGroup(folder, 10); }
bool WriteDefaultTaskGroup11(const QString &folder) { return WriteTaskGroup(folder, 11); }
bool WriteDefaultTaskGroup12(const QString &folder) { return WriteTaskGroup(folder, 12); }
bool WriteDefaultTaskGroup13(const QString &folder) { return WriteTaskGroup(folder, 13); }
bool WriteDefaultTaskGroup14(const QString &folder) { return WriteTaskGroup(folder, 14); }
bool WriteDefaultTaskGroup15(const QString &folder) { return WriteTaskGroup(folder, 15); }
bool WriteDefaultTaskGroup16(const QString &folder) { return WriteTaskGroup(folder, 16); }
bool WriteDefaultTaskGroup17(const QString &folder) { return WriteTaskGroup(folder, 17); }
bool WriteDefaultTaskGroup18(const QString &folder) { return WriteTaskGroup(folder, 18); }
bool WriteDefaultTaskGroup19(const QString &folder) { return WriteTaskGroup(folder, 19); }
bool WriteDefaultTaskGroup20(const QString &folder) { return WriteTaskGroup(folder, 20); }
bool WriteDefaultTaskGroup21(const QString &folder) { return WriteTaskGroup(folder, 21); }
bool WriteDefaultTaskGroup22(const QString &folder) { return WriteTaskGroup(folder, 22); }
bool WriteDefaultTaskGroup23(const QString &folder) { return WriteTaskGroup(folder, 23); }
bool WriteDefaultTaskGroup24(const QString &folder) { return WriteTaskGroup(folder, 24); }
bool WriteDefaultTaskGroup25(const QString &folder) { return WriteTaskGroup(folder, 25); }
// clang-format on

const std::vector<DefaultDictionaryFill> &DefaultDictionaryFills()
{
    // Built once on first call; the same list feeds SyncDefaultDictionaries, so a dictionary added
    // here is synced too. Actions have no entry of their own, since the task writers write them
    // alongside the tasks.
    static const std::vector<DefaultDictionaryFill> fills{
        {Dictionary::Competences, {WriteDefaultCompetences}},
        {Dictionary::Roles, {WriteDefaultRoles}},
        {Dictionary::Education, {WriteDefaultEducation}},
        {Dictionary::Tools, {WriteDefaultTools}},
        {Dictionary::WorkConditions, {WriteDefaultWorkConditions}},
        {Dictionary::Learning, {WriteDefaultLearning}},
        {Dictionary::Years, {WriteDefaultYears}},
        {Dictionary::Specialisations, {WriteDefaultSpecialisations}},
        {Dictionary::Certificates, {WriteDefaultCertificates}},
        {Dictionary::Events, {WriteDefaultEvents}},
        {Dictionary::Kpis, {WriteDefaultKpis}},
        {Dictionary::Tasks,
         {WriteDefaultTaskGroup1,  WriteDefaultTaskGroup2,  WriteDefaultTaskGroup3,  WriteDefaultTaskGroup4,
          WriteDefaultTaskGroup5,  WriteDefaultTaskGroup6,  WriteDefaultTaskGroup7,  WriteDefaultTaskGroup8,
          WriteDefaultTaskGroup9,  WriteDefaultTaskGroup10, WriteDefaultTaskGroup11, WriteDefaultTaskGroup12,
          WriteDefaultTaskGroup13, WriteDefaultTaskGroup14, WriteDefaultTaskGroup15, WriteDefaultTaskGroup16,
          WriteDefaultTaskGroup17, WriteDefaultTaskGroup18, WriteDefaultTaskGroup19, WriteDefaultTaskGroup20,
          WriteDefaultTaskGroup21, WriteDefaultTaskGroup22, WriteDefaultTaskGroup23, WriteDefaultTaskGroup24,
          WriteDefaultTaskGroup25}},
    };
    return fills;
}

bool SyncDefaultDictionaries()
{
    // Collects one folder per fill entry through DictionaryFolder, in the list's order, and hands
    // them all to SyncWrittenFolders, whose result is returned unchanged.
    QStringList folders;
    for (const DefaultDictionaryFill &fill : DefaultDictionaryFills())
        folders << DictionaryFolder(fill.dictionary);
    return SyncWrittenFolders(folders);
}
