#include "dictionaries/DictionaryEntries.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"

#include <QFileInfo>

#include <functional>

namespace
{

QString LeafPath(const DictionaryInfo &info, const QString &leaf)
{
    return QStringLiteral("body/") + info.element + QLatin1Char('/') + leaf;
}

// The leaves an edit dialog saves, in their order; the further leaf only where the dictionary has one.
bool SetEntryLeaves(XmlLines &lines, const DictionaryInfo &info, const QString &name, const QString &further,
                    const QString &note)
{
    if (!SetXmlValue(lines, LeafPath(info, QStringLiteral("name")), EncodeText(EntryNameText(name))))
        return false;
    const QString furtherLeaf = info.FurtherLeafName();
    if (!furtherLeaf.isEmpty() && !SetXmlValue(lines, LeafPath(info, furtherLeaf), further))
        return false;
    return SetXmlValue(lines, LeafPath(info, QStringLiteral("note")), EncodeText(TrimText(note)));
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

QString EntryNameText(const QString &name)
{
    QString text = TrimText(name);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

bool WriteNewEntry(Dictionary dictionary, QString &entryId, const QString &name, const QString &further,
                   const QString &note)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    entryId = NewRecordId();
    const QString path = RecordFilePath(DictionaryFolder(dictionary), info.infix, entryId);
    XmlLines lines;
    return CreateXmlFile(path, QStringLiteral("body")) && LoadXmlLines(path, lines) &&
           AddXmlNode(lines, QStringLiteral("body"), info.element) &&
           SetEntryLeaves(lines, info, name, further, note) && SaveXmlLines(path, lines) && ReformatXmlFile(path, 2);
}

bool WriteChangedEntry(Dictionary dictionary, const QString &entryId, const QString &name, const QString &further,
                       const QString &note)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    const QString path = EntryPath(dictionary, entryId);
    XmlLines lines;
    return LoadXmlLines(path, lines) && SetEntryLeaves(lines, info, name, further, note) && SaveXmlLines(path, lines) &&
           ReformatXmlFile(path, 2);
}

bool WriteDeletedEntry(Dictionary dictionary, const QString &entryId)
{
    return SoftDeleteRecord(EntryPath(dictionary, entryId), DictionaryConstants(dictionary).element);
}

namespace
{

// The list scan of a dictionary; keep decides which of the live, named rows are taken.
FolderScanResult ScanRows(Dictionary dictionary, std::vector<EntryRow> &rows, IdCase idCase,
                          const std::function<bool(const EntryRow &row)> &keep)
{
    const DictionaryInfo &info = DictionaryConstants(dictionary);
    const QString namePath = LeafPath(info, QStringLiteral("name"));
    const QString furtherLeaf = info.FurtherLeafName();
    const QString furtherPath = furtherLeaf.isEmpty() ? QString() : LeafPath(info, furtherLeaf);
    rows.clear();
    return ScanRecordFolder(DictionaryFolder(dictionary), info.scanByInfix ? info.infix : QString(), info.element,
                            [&](const ScannedRecord &record) {
                                EntryRow row;
                                row.name = DecodeText(GetXmlValue(record.lines, namePath));
                                if (row.name.isEmpty())
                                    return;
                                if (!furtherPath.isEmpty())
                                    row.further = GetXmlValue(record.lines, furtherPath);
                                if (keep && !keep(row))
                                    return;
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
    name = DecodeText(GetXmlValue(lines, LeafPath(info, QStringLiteral("name"))));
    note = DecodeText(GetXmlValue(lines, LeafPath(info, QStringLiteral("note"))));
    return true;
}
