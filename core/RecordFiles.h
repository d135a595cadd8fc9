#pragma once

// Record files: one XML store file per record, named "zavo." + kind + "." + RecordId + ".xml" in the folder of
// its kind; the data folder tree; soft delete; and the folder scan every list of records runs.

#include "core/Helpers.h"
#include "core/XmlStore.h"

#include <QString>
#include <QStringList>

#include <functional>

// 32 lower-case hexadecimal digits, new at every call.
QString NewRecordId();

// Only a non-empty text of ASCII letters and digits may become part of a file name. Ids read from file names or
// from inside files pass this test first, so a damaged or hostile value cannot steer a read or write elsewhere.
[[nodiscard]] bool IsPlainId(const QString &id);

// folder + "zavo." + kind + "." + id + ".xml"; empty when the id is not plain, which every store operation treats
// as a missing file.
QString RecordFilePath(const QString &folder, const QString &kind, const QString &id);

// The file of an existing record. Usually the path RecordFilePath makes; a record whose file name differs from it
// only in the case of its letters (a file copied by hand, "ZAVO.Comp.ABC.xml") is listed under its lower-cased
// id, and this finds its file on file systems that keep letter case. Empty when the id is not plain.
QString ExistingRecordFilePath(const QString &folder, const QString &kind, const QString &id);

// Every folder of the data tree, in creation order: ProgramDir + "help/", then the record folders under DataDir.
QStringList DataFolderTree();

// Creates the data tree where missing, ignoring failures.
void CreateDataFolderTree();

// Sets "body/<element>/hidden" to "1" and saves; the file stays.
[[nodiscard]] bool SoftDeleteRecord(const QString &path, const QString &element);

// A listed record: its name, decoded and never empty; a further value as stored (a group, an owning task), empty
// where the kind has none; its id.
struct EntryRow
{
    QString name;
    QString further;
    QString id;
};

struct FolderScanResult
{
    int candidates = 0;    // names starting with "zavo" (and of the wanted kind)
    int loaded = 0;        // candidates whose file could be loaded
    bool unlisted = false; // the folder exists but could not be listed

    // The list then shows the critical-error dialog once and lists nothing.
    [[nodiscard]] bool AllFailed() const { return unlisted || (candidates > 0 && loaded == 0); }
};

// Walks the folder in the order the file system returns its names. A candidate is a name beginning with "zavo"
// (any case) and, when kind is given, with that kind as characters 6 to 9 (any case). Each candidate whose file
// loads and whose "body/<element>/hidden" is not "1" is passed to visit with the values of the leaves asked for,
// "body/<element>/<leaf>" each, as GetXmlValue reads them from the whole file. Only the lines that could hold them
// are decoded: a list needs a name or two of each record, not its texts.
struct ScannedRecord
{
    QString id;                // lower-cased, always plain
    QString path;              // the file as found
    const QStringList &values; // one per leaf asked for, in their order; empty where the leaf is missing
};
FolderScanResult ScanRecordFolder(const QString &folder, const QString &kind, const QString &element,
                                  const QStringList &leaves,
                                  const std::function<void(const ScannedRecord &record)> &visit);
