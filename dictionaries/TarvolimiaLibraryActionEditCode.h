#pragma once

// The edit dialog of the actions of one task: it writes the owning task, OwnerTaskId, with the action. An owner
// that is not a plain id (a damaged card's task line) gets no actions: such a save fails.

#include "dictionaries/DictionaryEditForm.h"

class TTarvolimiaLibraryActionEditForm : public DictionaryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaLibraryActionEditForm();

    QString OwnerTaskId;

protected:
    QString FurtherValue() const override { return OwnerTaskId; }
    bool WriteEntry(QString &id, const QString &name, const QString &note) override;
};
