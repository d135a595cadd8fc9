#pragma once

// The lines of a new record file, built whole in memory so that the file is written in one save and a failed write
// leaves no half-made record behind. They are byte for byte what the store's new-record sequence (create, add the
// element, set each leaf, save, re-indent by two) leaves in the file.

#include "core/XmlStore.h"

#include <QString>

#include <vector>

struct RecordLeaf
{
    QString name;
    QString value; // as stored: encoded or plain, not yet escaped
};

// One leaf line, indented by two spaces a level, its value escaped.
QString RecordLeafLine(int level, const QString &name, const QString &value);

// The declaration, "body", the record element and its leaves in the given order, repeated leaves included.
XmlLines NewRecordLines(const QString &element, const std::vector<RecordLeaf> &leaves);
