#pragma once

// The values held inside a card's fields, as typed items, and their TAB-terminated texts. Parsing never fails and
// never drops text: a last field without its closing TAB takes the rest, missing fields of a last item read as
// empty. Formatting writes every field followed by TAB and turns a TAB, CR or LF inside a text into a space, so an
// item stays the fields it was. A field's text is written back unchanged until it is set from items again.

#include "core/NameIdPair.h"

#include <QString>

#include <vector>

// How a field's text is to be read.
enum class CardValueFormat
{
    PlainText,      // one line
    MultiLineText,  // lines kept as CR LF
    Date,           // "dd-mm-yyyy"
    EntryReference, // one picked entry: name TAB id TAB, replaced by every pick
    EntryList,      // picked entries one after another; the same entry may stand twice
    CareerPathList, // path TAB post TAB per item
    CompetenceList, // name TAB id TAB level TAB per item
    TaskLine,       // one task with its actions and their roles
};

// One item of the career paths: both texts typed by the user, no record id.
struct CareerPath
{
    QString path;
    QString post;

    bool operator==(const CareerPath &other) const = default;
};

// One competence of a card with its required level.
struct CardCompetence
{
    NameIdPair competence;
    QString level; // "3", "4" or "5" on a card this program wrote; kept as read otherwise

    // 3, 4 or 5; 0 for any other text.
    int LevelNumber() const;

    bool operator==(const CardCompetence &other) const = default;
};

// One action of a task and the role in it; the role is empty until the user picks one.
struct TaskAction
{
    NameIdPair action;
    NameIdPair role;

    bool operator==(const TaskAction &other) const = default;
};

// One task of a card: the task, then its actions in card order.
struct TaskLine
{
    NameIdPair task;
    std::vector<TaskAction> actions;

    bool operator==(const TaskLine &other) const = default;
};

std::vector<NameIdPair> ParseEntryList(const QString &text);
QString FormatEntryList(const std::vector<NameIdPair> &items);

std::vector<CareerPath> ParseCareerPaths(const QString &text);
QString FormatCareerPaths(const std::vector<CareerPath> &items);

std::vector<CardCompetence> ParseCompetenceList(const QString &text);
QString FormatCompetenceList(const std::vector<CardCompetence> &items);

// A line of too few fields gives what it holds: a task without an id, an action without a role.
TaskLine ParseTaskLine(const QString &text);
QString FormatTaskLine(const TaskLine &line);
