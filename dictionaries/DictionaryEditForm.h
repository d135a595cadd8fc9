#pragma once

// The edit dialog of one dictionary of the dictionary table: reads and writes that dictionary's entry files, with
// the table's edit caption. The named edit dialogs only supply their help text; those of the grouped dictionaries
// and of the actions also supply the group or owning task they write (FurtherValue).

#include "core/ui/EntryEditForm.h"
#include "dictionaries/DictionaryTable.h"

class DictionaryEditForm : public EntryEditForm
{
    Q_OBJECT

protected:
    DictionaryEditForm(Dictionary dictionary, const QString &prefix, const QString &helpText);

    // The group or owning task written with the entry, where the dictionary has one.
    virtual QString FurtherValue() const { return QString(); }

    bool ReadEntry(const QString &id, QString &name, QString &note) override;
    bool WriteEntry(QString &id, const QString &name, const QString &note) override;

private:
    const Dictionary dictionary_;
};
