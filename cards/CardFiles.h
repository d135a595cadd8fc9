#pragma once

// Card files: "body/card" holds the leaves of CardLeafTable and "hidden" once the card list deleted the card. The
// card editor moves a card between its file and memory with the four operations below, each reporting failure as
// false for the editor to show; what was read before a failure stays in the card. The card list scans the files
// and deletes cards.
//
// Every leaf but "hidden" is written by every save, also those of blocks the template does not show, so values
// survive a change of the template. Values that could not be decoded or interpreted are written back as read.

#include "cards/Card.h"
#include "core/RecordFiles.h"

#include <QString>

#include <vector>

// DataDir + "card/".
QString CardFolder();

// The file of an existing card, found whatever the letter case of its name, so a card never gets a second file;
// empty when the id is not plain.
QString CardPath(const QString &cardId);

// Reads the card file of card.CardId: names, ids, every field and the tasks in file order; a missing leaf reads
// as empty. Nothing happens for an empty CardId (a new card). False when the file cannot be read.
bool LoadCard(Card &card);

// FormName and FieldList from the template of card.FormId, whatever its hidden flag. Nothing happens when FormId
// is empty or not a plain id (a damaged card): FieldList stays as it is. False when the template cannot be read.
bool LoadTemplateFields(Card &card);

// Fills an empty competence list (22001 from the profile's company-wide, 22002 from its position competences) at
// level 3, in the profile's order; a list holding items is left alone, and so is a profile item that does not
// decode. Nothing happens when ProfilId is empty or not plain. False when the profile cannot be read.
bool LoadProfileCompetences(Card &card);

// Writes the card. A new card (empty CardId) gets its new id first, kept even when the write fails, and its file
// is written whole in one save, tasks after field1800; no file is left behind by a failed write. An existing card's
// leaves are set where they stand (missing ones added), its tasks replaced at the end of the element.
bool SaveCard(Card &card);

// What the card list shows of a card.
struct CardRow
{
    QString name;   // decoded, never empty
    QString id;     // lower-cased, plain
    QString firmId; // as stored, trimmed
};

// Every live card with a non-empty name, in the order the folder gives them.
FolderScanResult ScanCards(std::vector<CardRow> &rows);

// Soft delete: hidden "1"; the file stays.
bool WriteDeletedCard(const QString &cardId);
