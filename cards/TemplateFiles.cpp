/*
 * Maps TemplateRecord to and from the template files in DataDir's "form/" folder, element
 * "body/form". TemplateLeaves gives both writers the same leaf list, so a new file and a rewritten
 * one keep the order name, fields, note. LoadTemplate reads the three values back through
 * TemplatePath, and ScanTemplates asks the folder scan for the name alone to build the list rows.
 */
#include "cards/TemplateFiles.h"

#include "cards/FieldCodes.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"

namespace
{

const QString kKind = QStringLiteral("form");
const QString kElement = QStringLiteral("form");
const QString kNamePath = QStringLiteral("body/form/name");
const QString kFieldPath = QStringLiteral("body/form/field");
const QString kNotePath = QStringLiteral("body/form/note");

// Only here does text get its stored form: the name through StoredFieldText (trimmed, TAB to
// space) and the note trimmed. The fields go out exactly as given, one "field" leaf each.
std::vector<RecordLeaf> TemplateLeaves(const TemplateRecord &record)
{
    return {RecordLeaf::Plain(QStringLiteral("name"), record.name.StoredAs(&StoredFieldText)),
            RecordLeaf::PlainList(QStringLiteral("field"), record.fields),
            RecordLeaf::Plain(QStringLiteral("note"), record.note.StoredAs(&TrimText))};
}

} // namespace

QStringList TemplateFields(const QList<int> &tickedCodes)
{
    QStringList fields;
    // Walking the table rather than the ticked list makes the table decide the order. If the table
    // lists 3 before 12, ticked {12, 3} gives "3", "12". A ticked code not in the table adds
    // nothing, and a code ticked twice still gives one leaf per table row carrying it.
    for (const FieldCodeRow &row : FieldCodeTable()) {
        if (tickedCodes.contains(row.code))
            fields << QString::number(row.code);
    }
    return fields;
}

QString TemplateFolder()
{
    return DataDir + QStringLiteral("form/");
}

QString TemplatePath(const QString &templateId)
{
    return ExistingRecordFilePath(TemplateFolder(), kKind, templateId);
}

bool LoadTemplate(const QString &templateId, TemplateRecord &record)
{
    XmlLines lines;
    // record is not touched before this point, so on failure the caller keeps whatever it held.
    if (!LoadXmlLines(TemplatePath(templateId), lines))
        return false;
    record.name = StoredText::FromStored(GetXmlValue(lines, kNamePath));
    // A list the file lacks has no items; false only says so.
    (void)GetXmlValues(lines, record.fields, kFieldPath);
    record.note = StoredText::FromStored(GetXmlValue(lines, kNotePath));
    return true;
}

bool WriteNewTemplate(QString &templateId, const TemplateRecord &record)
{
    // The id is taken before the write, so the caller holds it even when the write fails.
    templateId = NewRecordId();
    return WriteNewRecord(RecordFilePath(TemplateFolder(), kKind, templateId), kElement, TemplateLeaves(record));
}

bool WriteChangedTemplate(const QString &templateId, const TemplateRecord &record)
{
    return WriteChangedRecord(TemplatePath(templateId), kElement, TemplateLeaves(record));
}

bool WriteDeletedTemplate(const QString &templateId)
{
    return SoftDeleteRecord(TemplatePath(templateId), kElement);
}

FolderScanResult ScanTemplates(std::vector<EntryRow> &rows)
{
    rows.clear();
    // Only "name" is requested, so values[0] is that name. A template whose decoded name is empty
    // is left out of rows, and the middle EntryRow field stays empty.
    return ScanRecordFolder(TemplateFolder(), QString(), kElement, {QStringLiteral("name")},
                            [&](const ScannedRecord &record) {
                                const QString name = DecodeText(record.values[0]);
                                if (!name.isEmpty())
                                    rows.push_back(EntryRow{name, QString(), record.id});
                            });
}
