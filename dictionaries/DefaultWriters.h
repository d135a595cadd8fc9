#pragma once

// The writers that turn the built-in contents into ordinary entry files. Each takes the absolute folder of its
// dictionary (ending with "/"), writes one record after the other with a new id each, processes pending events
// after every record and returns whether everything it had to write was written. They never look at what the
// folder already holds: the caller runs them on empty folders only. No writer shows a message.

#include "dictionaries/DefaultContents.h"
#include "dictionaries/DictionaryTable.h"

#include <QString>

#include <vector>

// Plain dictionaries and roles: the first failed record ends the writer with false.
bool WriteDefaultCompetences(const QString &folder);
bool WriteDefaultRoles(const QString &folder);
bool WriteDefaultEducation(const QString &folder);
bool WriteDefaultTools(const QString &folder);
bool WriteDefaultWorkConditions(const QString &folder);
bool WriteDefaultLearning(const QString &folder);
bool WriteDefaultYears(const QString &folder);
bool WriteDefaultCertificates(const QString &folder);
bool WriteDefaultEvents(const QString &folder);

// Grouped dictionaries: a failed record ends its group and the next group still starts; the result is whether
// the last group was written completely.
bool WriteDefaultSpecialisations(const QString &folder);
bool WriteDefaultKpis(const QString &folder);

// Task groups: each task, then its actions pointing to it; the first failure ends the writer with false.
bool WriteDefaultTaskGroup1(const QString &folder);
bool WriteDefaultTaskGroup2(const QString &folder);
bool WriteDefaultTaskGroup3(const QString &folder);
bool WriteDefaultTaskGroup4(const QString &folder);
bool WriteDefaultTaskGroup5(const QString &folder);
bool WriteDefaultTaskGroup6(const QString &folder);
bool WriteDefaultTaskGroup7(const QString &folder);
bool WriteDefaultTaskGroup8(const QString &folder);
bool WriteDefaultTaskGroup9(const QString &folder);
bool WriteDefaultTaskGroup10(const QString &folder);
bool WriteDefaultTaskGroup11(const QString &folder);
bool WriteDefaultTaskGroup12(const QString &folder);
bool WriteDefaultTaskGroup13(const QString &folder);
bool WriteDefaultTaskGroup14(const QString &folder);
bool WriteDefaultTaskGroup15(const QString &folder);
bool WriteDefaultTaskGroup16(const QString &folder);
bool WriteDefaultTaskGroup17(const QString &folder);
bool WriteDefaultTaskGroup18(const QString &folder);
bool WriteDefaultTaskGroup19(const QString &folder);
bool WriteDefaultTaskGroup20(const QString &folder);
bool WriteDefaultTaskGroup21(const QString &folder);
bool WriteDefaultTaskGroup22(const QString &folder);
bool WriteDefaultTaskGroup23(const QString &folder);
bool WriteDefaultTaskGroup24(const QString &folder);
bool WriteDefaultTaskGroup25(const QString &folder);

// The dictionaries the start-up sequence fills when their folder is empty, in its order, each with the writers
// that fill it (all 25 task-group writers, in group order, for the task folder).
struct DefaultDictionaryFill
{
    Dictionary dictionary;
    std::vector<bool (*)(const QString &folder)> writers;
};
const std::vector<DefaultDictionaryFill> &DefaultDictionaryFills();

// The three designs behind the named writers, each driven by its table; tests give them small tables of their own.
bool WritePlainDefaults(const QString &folder, Dictionary dictionary, const DefaultContents::TextList &names);
bool WritePlainDefaults(const QString &folder, Dictionary dictionary,
                        const std::vector<DefaultContents::Role> &entries);
bool WriteGroupedDefaults(const QString &folder, Dictionary dictionary,
                          const std::vector<DefaultContents::TextList> &groups); // index 0 is group 1
bool WriteTaskGroupDefaults(const QString &folder, int groupNumber, const DefaultContents::TaskGroup &table);
