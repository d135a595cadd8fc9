/*
 * Reads, writes, deletes and lists the entry files of any dictionary, taking each dictionary's
 * folder, infix, record element and optional further leaf from DictionaryConstants. Writes build
 * their leaves in one order (name, further, note) with EntryLeaves; scans read the name and
 * further leaves of each record in the folder and keep the named ones; LoadEntry reads name and
 * note back from one file by path.
 */
#include "dictionaries/DictionaryEntries.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"

#include <QFileInfo>

#include <functional>

namespace
{

QString LeafPath(const DictionaryInfo &info, const QString &leaf)
{
    return QStringLiteral("body/") + info.element + QLatin1Char('/') + leaf;
}

// The leaves an edit dialog saves, in their order; the further leaf only where the dictionary has one.
std::vector<RecordLeaf> EntryLeaves(const DictionaryInfo &info, const QString &name, const QString &further,
                                    const QString &note)
{
    // The name is prepared with StoredFieldText and the note trimmed, both then stored encoded;
    // the further value is stored plain, unchanged.
    std::vector<RecordLeaf> leaves{RecordLeaf::Encoded(QStringLiteral("name"), StoredFieldText(name))};
    const QString furtherLeaf = info.FurtherLeafName();
    if (!furtherLeaf.isEmpty())
        leaves.push_back(RecordLeaf::Plain(furtherLeaf, further));
    leaves.push_back(RecordLeaf::Encoded(QStringLiteral("note"), TrimText(note)));
    return leaves;
}

} // namespace

QString DictionaryFolder(Dictionary dictionary)
{
    return DataDir + DictionaryConstants(dictionary).folder;
}

QString EntryPath(Dictionary dictionary, const QString &id)
{
    return ExistingRecordFilePath(DictionaryFolder(dictionary), DictionaryConstants(dictionary).infix, id);
}

bool WriteNewEntry(Dictionary dictionary, QString &entryId, const QString &name, const QString &further,
                   const QString &note)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    // entryId receives the new id before the write, so it is set even when the write returns
    // false.
    entryId = NewRecordId();
    return WriteNewRecord(RecordFilePath(DictionaryFolder(dictionary), info.infix, entryId), info.element,
                          EntryLeaves(info, name, further, note));
}

bool WriteChangedEntry(Dictionary dictionary, const QString &entryId, const QString &name, const QString &further,
                       const QString &note)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    return WriteChangedRecord(EntryPath(dictionary, entryId), info.element, EntryLeaves(info, name, further, note));
}

bool WriteDeletedEntry(Dictionary dictionary, const QString &entryId)
{
    // Deletion is soft: SoftDeleteRecord is handed the existing path and element rather than the
    // file being removed here.
    return SoftDeleteRecord(EntryPath(dictionary, entryId), DictionaryConstants(dictionary).element);
}

namespace
{

// The list scan of a dictionary; keep decides which of the live, named rows are taken.
FolderScanResult ScanRows(Dictionary dictionary, std::vector<EntryRow> &rows, IdCase idCase,
                          const std::function<bool(const EntryRow &row)> &keep)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    // This list fixes the value indexes below: values[0] is the name, values[1] the further leaf
    // when the dictionary has one.
    QStringList leaves{QStringLiteral("name")};
    const QString furtherLeaf = info.FurtherLeafName();
    if (!furtherLeaf.isEmpty())
        leaves << furtherLeaf;
    rows.clear();
    return ScanRecordFolder(DictionaryFolder(dictionary), info.scanByInfix ? info.infix : QString(), info.element,
                            leaves, [&](const ScannedRecord &record) {
                                EntryRow row;
                                row.name = DecodeText(record.values[0]);
                                // Records whose decoded name is empty are skipped before keep
                                // runs, so keep only ever sees named rows.
                                if (row.name.isEmpty())
                                    return;
                                if (record.values.size() > 1)
                                    row.further = record.values[1];
                                if (keep && !keep(row))
                                    return;
                                // With IdCase::Lower the scanner's id is used; otherwise the id is
                                // cut from the file name as its third dot-separated part, so
                                // "p.q.r.s" gives "r".
                                row.id = idCase == IdCase::Lower
                                             ? record.id
                                             : QFileInfo(record.path).fileName().section(QLatin1Char('.'), 2, 2);
                                rows.push_back(row);
                            });
}

} // namespace

FolderScanResult ScanEntries(Dictionary dictionary, std::vector<EntryRow> &rows, IdCase idCase)
{
    return ScanRows(dictionary, rows, idCase, {});
}

FolderScanResult ScanActions(const QString &taskId, std::vector<EntryRow> &rows)
{
    rows.clear();
    // rows is cleared first, so an id failing IsPlainId yields an empty list with a default
    // result; otherwise an action is kept only when its further value equals taskId exactly.
    if (!IsPlainId(taskId))
        return FolderScanResult();
    return ScanRows(Dictionary::Actions, rows, IdCase::Lower,
                    [&taskId](const EntryRow &row) { return row.further == taskId; });
}

bool LoadEntry(Dictionary dictionary, const QString &entryId, QString &name, QString &note)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    XmlLines lines;
    if (!LoadXmlLines(EntryPath(dictionary, entryId), lines))
        return false;
    // Name and note are read by the leaf path body/<element>/<leaf>; the further leaf is not read
    // here.
    name = DecodeText(GetXmlValue(lines, LeafPath(info, QStringLiteral("name"))));
    note = DecodeText(GetXmlValue(lines, LeafPath(info, QStringLiteral("note"))));
    return true;
}
