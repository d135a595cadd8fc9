#pragma once

// Reading and writing dictionary entry files: one file per entry, "body/<element>" holding name and note (both
// encoded) and, where the dictionary has one, the group or the owning task (plain). Writes follow the store's
// standard sequences and stop at the first step that fails; the calling window shows the error. Not for profile
// files, which carry leaves of their own.

#include "dictionaries/DictionaryTable.h"

#include "core/RecordFiles.h"

#include <QString>

#include <vector>

// DataDir + the dictionary's folder.
QString DictionaryFolder(Dictionary dictionary);

// The file of an existing entry (see ExistingRecordFilePath); empty when the id is not a plain file-name part.
QString EntryPath(Dictionary dictionary, const QString &id);

// A new entry file holding name, further leaf (group or owning task, where the dictionary has one) and note.
// entryId receives a new id first and keeps it even when a later step fails.
[[nodiscard]] bool WriteNewEntry(Dictionary dictionary, QString &entryId, const QString &name, const QString &further,
                                 const QString &note);

// Sets name, further leaf and note anew; a missing leaf is added at the end of the element, every other line of
// the file stays as it was.
[[nodiscard]] bool WriteChangedEntry(Dictionary dictionary, const QString &entryId, const QString &name,
                                     const QString &further, const QString &note);

// Soft delete: hidden "1"; the file stays.
[[nodiscard]] bool WriteDeletedEntry(Dictionary dictionary, const QString &entryId);

enum class IdCase
{
    Lower,  // as every list keeps it
    AsFound // the profile editor keeps the letter case of the file name
};

// Every live entry with a non-empty name, in the order the folder scan returns them. The result tells whether
// candidates were found that could not be read at all.
FolderScanResult ScanEntries(Dictionary dictionary, std::vector<EntryRow> &rows, IdCase idCase = IdCase::Lower);

// The live actions whose owning task is taskId, compared as stored (letter case counts). The result counts the
// action files of every task, so a folder whose action files all fail to load still reports it. A task id that is
// not a plain file-name part owns no actions: nothing is scanned.
FolderScanResult ScanActions(const QString &taskId, std::vector<EntryRow> &rows);

// Name and note of one entry, decoded; false when its file cannot be loaded.
[[nodiscard]] bool LoadEntry(Dictionary dictionary, const QString &entryId, QString &name, QString &note);
