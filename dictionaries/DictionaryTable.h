#pragma once

// The constants of every dictionary and of the competence profiles, in one table: where the entry files lie, how
// they are named, which element they hold, the rights of the list window's buttons, the delete switch, the window
// captions and class names. Windows take these values from here, never from literals of their own.

#include "core/Helpers.h"

#include <QString>

#include <vector>

enum class Dictionary
{
    Competences,
    Roles,
    Education,
    Tools,
    WorkConditions,
    Learning,
    Years,
    Specialisations,
    Certificates,
    Events,
    Kpis,
    Tasks,
    Actions,
    Profiles,
};

inline constexpr int kDictionaryCount = 14;

// The leaf an entry carries besides name and note.
enum class FurtherLeaf
{
    None,
    Group,         // "group": plain decimal group number
    Task,          // "task": the RecordId of the owning task
    ProfileLeaves, // a profile file has leaves of its own
};

struct DictionaryInfo
{
    Dictionary dictionary;
    QString folder;  // under DataDir, ending with "/"
    QString infix;   // the kind part of the file names
    QString element; // the one element under "body"
    FurtherLeaf furtherLeaf;
    bool scanByInfix; // tasks and actions share a folder, so their scans also look at the infix
    ListRights rights;
    QString deleteSwitch; // configuration key of the switch that enables "Usuń"
    QString listCaption;
    QString editCaption;
    QString deleteQuestion;
    QString listClass;
    QString editClass;

    // The leaf name of furtherLeaf: "group", "task", or empty.
    QString FurtherLeafName() const;
};

const DictionaryInfo &DictionaryConstants(Dictionary dictionary);

// All rows in the order of the enum.
const std::vector<DictionaryInfo> &DictionaryTable();

// One item of a group filter: its caption and the group number stored in the entries.
struct GroupCaption
{
    QString caption;
    int group;
};

// Filter items in the order they are added to the drop-down list.
const std::vector<GroupCaption> &SpecialisationGroups(); // "Wykształcenie średnie" and "zawodowe" share group 2
const std::vector<GroupCaption> &KpiAreas();
const std::vector<GroupCaption> &TaskGroups(); // groups 1 to 25; 24 and 25 carry the same caption
