/*
 * Stores companies as XML record files under DataDir + "firm/". Loading reads the name and note
 * leaves by their paths, and every write builds its leaves through CompanyLeaves. Scanning walks
 * the folder for the name leaf alone and turns each record into a list row.
 */
#include "cards/CompanyFiles.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"

namespace
{

// The kind names the file, while kElement names the record element inside it.
const QString kKind = QStringLiteral("firm");
const QString kElement = QStringLiteral("firm");
const QString kNamePath = QStringLiteral("body/firm/name");
const QString kNotePath = QStringLiteral("body/firm/note");

std::vector<RecordLeaf> CompanyLeaves(const CompanyRecord &record)
{
    // The name goes through StoredFieldText and the note through TrimText, so both writes store
    // the same forms.
    return {RecordLeaf::Plain(QStringLiteral("name"), record.name.StoredAs(&StoredFieldText)),
            RecordLeaf::Plain(QStringLiteral("note"), record.note.StoredAs(&TrimText))};
}

} // namespace

QString CompanyFolder()
{
    return DataDir + QStringLiteral("firm/");
}

QString CompanyPath(const QString &companyId)
{
    return ExistingRecordFilePath(CompanyFolder(), kKind, companyId);
}

bool LoadCompany(const QString &companyId, CompanyRecord &record)
{
    XmlLines lines;
    // On failure the record is left unchanged.
    if (!LoadXmlLines(CompanyPath(companyId), lines))
        return false;
    record.name = StoredText::FromStored(GetXmlValue(lines, kNamePath));
    record.note = StoredText::FromStored(GetXmlValue(lines, kNotePath));
    return true;
}

bool WriteNewCompany(QString &companyId, const CompanyRecord &record)
{
    companyId = NewRecordId();
    // RecordFilePath rather than CompanyPath, since the file does not exist yet.
    return WriteNewRecord(RecordFilePath(CompanyFolder(), kKind, companyId), kElement, CompanyLeaves(record));
}

bool WriteChangedCompany(const QString &companyId, const CompanyRecord &record)
{
    return WriteChangedRecord(CompanyPath(companyId), kElement, CompanyLeaves(record));
}

bool WriteDeletedCompany(const QString &companyId)
{
    return SoftDeleteRecord(CompanyPath(companyId), kElement);
}

FolderScanResult ScanCompanies(std::vector<EntryRow> &rows)
{
    // Cleared first, so rows from an earlier scan never mix in.
    rows.clear();
    return ScanRecordFolder(CompanyFolder(), QString(), kElement, {QStringLiteral("name")},
                            [&](const ScannedRecord &record) {
                                // values[0] is the "name" leaf, the only one requested. A company
                                // whose name decodes empty gets no row.
                                const QString name = DecodeText(record.values[0]);
                                if (!name.isEmpty())
                                    rows.push_back(EntryRow{name, QString(), record.id});
                            });
}
