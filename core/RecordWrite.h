#pragma once

// Writing a record file in one step: a new record whole, or a change of the leaves of an existing one. Both give
// byte for byte the file that the store's step-by-step sequences give (create, load, add the record element, set
// each leaf, add each value of a repeated leaf, save, reformat), but the file is written once, through a temporary
// file renamed over it: no crash or failure leaves a skeleton, a half-written or an unindented file under the
// record's name, and a failed change leaves the previous file whole. A record that would make a file larger than a
// load reads (XmlFileIo::kMaxDataFileBytes) is refused before anything is written.

#include "core/XmlFileIo.h"

#include <QString>
#include <QStringList>

#include <vector>

// One leaf of "body/<element>/<name>" (or "body/<name>" for a record without an element), in the order the leaves
// are to stand in a new record. A single leaf is set where it stands or added after the leaves that open the
// element; a repeated leaf's values replace every value it had, added before the element's first close tag.
// A name with slashes ("firm/competence") is a leaf of a sub-element, added empty at the end of its parent (before
// the parent's own close tag) when the record lacks it. Repeated leaves that follow one another are all cleared before
// any gets its values, so two sub-elements may hold leaves of one name.
struct RecordLeaf
{
    QString name;
    QStringList values; // exactly one for a single leaf
    bool repeated = false;
    bool encoded = false; // stored through EncodeText, as every text a user types

    static RecordLeaf Plain(const QString &name, const QString &value) { return {name, {value}, false, false}; }
    static RecordLeaf Encoded(const QString &name, const QString &text) { return {name, {text}, false, true}; }
    static RecordLeaf PlainList(const QString &name, const QStringList &values) { return {name, values, true, false}; }
    static RecordLeaf EncodedList(const QString &name, const QStringList &texts) { return {name, texts, true, true}; }
};

// Writes a new file at path: root "body" holding the element (none when element is empty) with the leaves in
// their order. An existing file of that name is replaced. With Flush::Deferred the file is not flushed to disk on
// its own; the caller makes a batch of such files durable together with SyncWrittenFolders.
[[nodiscard]] bool WriteNewRecord(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves,
                                  XmlFileIo::Flush flush = XmlFileIo::Flush::EachFile);

// Loads the file, sets its leaves (a missing single leaf is added after the leaves that open the element; every
// other line stays), reformats it and writes it back. False, the file untouched, when it cannot be loaded, when a
// leaf finds no place (no such element), when the file is too damaged to tell which sub-element a stored item of
// the leaves belongs to (an element left unclosed, a sub-element doubled, inside another or holding an element of
// its own, such a leaf outside its sub-elements), or when the write fails.
[[nodiscard]] bool WriteChangedRecord(const QString &path, const QString &element,
                                      const std::vector<RecordLeaf> &leaves);

// Makes the files written into these folders with Flush::Deferred durable: one sync of each file system.
[[nodiscard]] bool SyncWrittenFolders(const QStringList &folders);
