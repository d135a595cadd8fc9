#pragma once

// The company edit dialog: a company's name and note, read from and written to its company file. A note that
// could not be decoded is written back as it was stored unless the user typed a new one.

#include "cards/CompanyFiles.h"
#include "core/ui/EntryEditForm.h"

class TTarvolimiaFirmEditForm : public EntryEditForm
{
    Q_OBJECT

public:
    TTarvolimiaFirmEditForm();

protected:
    bool ReadEntry(const QString &id, QString &name, QString &note) override;
    bool WriteEntry(QString &id, const QString &name, const QString &note) override;

private:
    CompanyRecord loaded_;
};
