#pragma once

// Company files: "body/firm" holds the name and the note, both encoded, and "hidden" once the company was deleted.
// The company list and edit dialog, the card list and the wizard read and write them through these functions.
// Writes stop at the first step that fails; the calling window shows the error.

#include "core/RecordFiles.h"
#include "core/StoredText.h"
#include "dictionaries/DictionaryEntries.h"

#include <QString>

#include <vector>

struct CompanyRecord
{
    StoredText name; // written trimmed, a TAB as a space
    StoredText note; // written trimmed
};

// DataDir + "firm/".
QString CompanyFolder();

// The file of an existing company, found whatever the letter case of its name; empty when the id is not plain.
QString CompanyPath(const QString &companyId);

// Name and note of one company; false when its file cannot be loaded.
bool LoadCompany(const QString &companyId, CompanyRecord &record);

// A new company file in one write: name, then note. companyId receives a new id first and keeps it even when the
// write fails; no file is left behind then.
bool WriteNewCompany(QString &companyId, const CompanyRecord &record);

// Sets name and note where they stand (a missing leaf is added); every other line stays as it was.
bool WriteChangedCompany(const QString &companyId, const CompanyRecord &record);

// Soft delete: hidden "1"; the file stays.
bool WriteDeletedCompany(const QString &companyId);

// Every live company with a non-empty name, ids lower-cased, in the order the folder gives them.
FolderScanResult ScanCompanies(std::vector<EntryRow> &rows);
