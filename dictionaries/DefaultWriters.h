#pragma once

// The writers that turn the built-in contents into ordinary entry files. Each takes the absolute folder of its
// dictionary (ending with "/"), writes one record after the other with a new id each, processes pending events
// after every record and returns whether everything it had to write was written. They never look at what the
// folder already holds: the caller runs them on empty folders only. No writer shows a message.
//
// The first start writes some two thousand files, so no file is flushed to disk on its own: each appears whole
// (atomic rename), and the caller makes the fill durable in one go with SyncDefaultDictionaries when it ends. A fill
// cut short by a crash leaves folders that are not empty, as a fill cut short between two flushed files would.

#include "dictionaries/DefaultContents.h"
#include "dictionaries/DictionaryTable.h"

#include <QString>

#include <vector>

// Plain dictionaries and roles: the first failed record ends the writer with false.
[[nodiscard]] bool WriteDefaultCompetences(const QString &folder);
[[nodiscard]] bool WriteDefaultRoles(const QString &folder);
[[nodiscard]] bool WriteDefaultEducation(const QString &folder);
[[nodiscard]] bool WriteDefaultTools(const QString &folder);
[[nodiscard]] bool WriteDefaultWorkConditions(const QString &folder);
[[nodiscard]] bool WriteDefaultLearning(const QString &folder);
[[nodiscard]] bool WriteDefaultYears(const QString &folder);
[[nodiscard]] bool WriteDefaultCertificates(const QString &folder);
[[nodiscard]] bool WriteDefaultEvents(const QString &folder);

// Grouped dictionaries: a failed record ends its group and the next group still starts; the result is whether
// the last group was written completely.
[[nodiscard]] bool WriteDefaultSpecialisations(const QString &folder);
[[nodiscard]] bool WriteDefaultKpis(const QString &folder);

// Task groups: each task, then its actions pointing to it; the first failure ends the writer with false.
[[nodiscard]] bool WriteDefaultTaskGroup1(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup2(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup3(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup4(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup5(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup6(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup7(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup8(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup9(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup10(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup11(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup12(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup13(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup14(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup15(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup16(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup17(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup18(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup19(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup20(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup21(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup22(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup23(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup24(const QString &folder);
[[nodiscard]] bool WriteDefaultTaskGroup25(const QString &folder);

// The dictionaries the start-up sequence fills when their folder is empty, in its order, each with the writers
// that fill it (all 25 task-group writers, in group order, for the task folder).
struct DefaultDictionaryFill
{
    Dictionary dictionary;
    std::vector<bool (*)(const QString &folder)> writers;
};
const std::vector<DefaultDictionaryFill> &DefaultDictionaryFills();

// Makes everything the writers wrote into the folders of DefaultDictionaryFills durable: one sync of their file
// system.
[[nodiscard]] bool SyncDefaultDictionaries();

// The three designs behind the named writers, each driven by its table; tests give them small tables of their own.
[[nodiscard]] bool WritePlainDefaults(const QString &folder, Dictionary dictionary,
                                      const DefaultContents::TextList &names);
[[nodiscard]] bool WritePlainDefaults(const QString &folder, Dictionary dictionary,
                                      const std::vector<DefaultContents::Role> &entries);
[[nodiscard]] bool WriteGroupedDefaults(const QString &folder, Dictionary dictionary,
                                        const std::vector<DefaultContents::TextList> &groups); // index 0 is group 1
[[nodiscard]] bool WriteTaskGroupDefaults(const QString &folder, int groupNumber,
                                          const DefaultContents::TaskGroup &table);
