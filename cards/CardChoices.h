#pragma once

// What a new card can be made from: how many live companies, templates and profiles there are, and the only one of
// each kind when there is exactly one. A new card takes that one without asking unless the kind's view switch is
// on; with none or several the user picks from the list. The card list and the quick-start wizard read them once
// when they open.

#include "core/NameIdPair.h"

#include <QString>

#include <functional>

struct RecordChoice
{
    int count = 0;           // live records with a name
    NameIdPair sole;         // the one record when count is 1, else empty
    bool unreadable = false; // files of the kind were found and none could be read

    // The record to take without asking: the view switch is off and there is exactly one.
    bool TakesSole(quint8 viewSwitch) const { return viewSwitch == 0 && count == 1; }
};

struct CardChoices
{
    RecordChoice firms;
    RecordChoice templates;
    RecordChoice profiles;
};

// Scans the company, template and profile folders. False when some kind's files could all not be read (its
// unreadable is then set and its count 0); the caller shows the critical error for each such kind.
bool ScanCardChoices(CardChoices &choices);

// Opens a pick list with preselectId offered first: true when the user picked an entry, which picked then holds.
using PickRecord = std::function<bool(const QString &preselectId, NameIdPair &picked)>;

// The record a new card is made of: the sole one when choice takes it, otherwise the one picked, with the present
// choice (record's id) preselected. False when the pick was cancelled; record then keeps the present choice.
bool ChooseRecord(const RecordChoice &choice, quint8 viewSwitch, const PickRecord &pick, NameIdPair &record);
