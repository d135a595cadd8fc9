/*
 * Connects the generic entry edit dialog to one dictionary's entry files: the constructor fixes
 * the dictionary and its caption, and reads and writes go through the dictionary entry functions.
 */
#include "dictionaries/DictionaryEditForm.h"

#include "dictionaries/DictionaryEntries.h"

namespace
{

EntryEditSetup Setup(Dictionary dictionary, const QString &prefix, const QString &helpText)
{
    return EntryEditSetup{prefix, DictionaryConstants(dictionary).editCaption, helpText,
                          QStringLiteral("Dictionaries")};
}

} // namespace

DictionaryEditForm::DictionaryEditForm(Dictionary dictionary, const QString &prefix, const QString &helpText)
    : EntryEditForm(Setup(dictionary, prefix, helpText)), dictionary_(dictionary)
{}

bool DictionaryEditForm::ReadEntry(const QString &id, QString &name, QString &note)
{
    return ::LoadEntry(dictionary_, id, name, note);
}

bool DictionaryEditForm::WriteEntry(QString &id, const QString &name, const QString &note)
{
    // An empty id marks a new entry; WriteNewEntry fills id in, so the dialog holds the new
    // record's id afterwards.
    if (id.isEmpty())
        return WriteNewEntry(dictionary_, id, name, FurtherValue(), note);
    return WriteChangedEntry(dictionary_, id, name, FurtherValue(), note);
}
