#pragma once

// Card template files: "body/form" holds the name (encoded), one plain "field" leaf per chosen block (its field
// code in decimal), the note (encoded) and "hidden" once the template was deleted. The template list and editor,
// the card list, the wizard and the card file read and write them through these functions. Writes stop at the
// first step that fails; the calling window shows the error.

#include "core/RecordFiles.h"
#include "core/StoredText.h"
#include "dictionaries/DictionaryEntries.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct TemplateRecord
{
    StoredText name;    // written trimmed, a TAB as a space
    QStringList fields; // the field leaves as stored, in file order; written in the order given
    StoredText note;    // written trimmed
};

// The field leaves of the ticked codes, in the order of the field-code table; a code not in the table is left out.
QStringList TemplateFields(const QList<int> &tickedCodes);

// DataDir + "form/".
QString TemplateFolder();

// The file of an existing template, found whatever the letter case of its name; empty when the id is not plain.
QString TemplatePath(const QString &templateId);

// Name, field codes and note of one template, whatever its hidden flag; false when its file cannot be loaded.
bool LoadTemplate(const QString &templateId, TemplateRecord &record);

// A new template file in one write: name, the field leaves, note. templateId receives a new id first and keeps it
// even when the write fails; no file is left behind then.
bool WriteNewTemplate(QString &templateId, const TemplateRecord &record);

// Sets name where it stands, replaces the field leaves (the new ones at the end of the element), sets the note;
// every other line stays as it was.
bool WriteChangedTemplate(const QString &templateId, const TemplateRecord &record);

// Soft delete: hidden "1"; the file stays and still serves the cards made from it.
bool WriteDeletedTemplate(const QString &templateId);

// Every live template with a non-empty name, ids lower-cased, in the order the folder gives them.
FolderScanResult ScanTemplates(std::vector<EntryRow> &rows);
