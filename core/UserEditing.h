#pragma once

// What the users administration makes of typed user data before it is stored: the identifier derived from the
// names, the identifier no ordinary user may have, and the records the edit and rights dialogs write.

#include "core/UserFiles.h"

#include <QList>
#include <QString>

// The first character of the trimmed first name, then the search key of the surname, Polish letters made plain and
// A-Z lower-cased: "Łucja", "Żółć-Nowak" give "lzolcnowak". Empty when the first name is empty.
QString DeriveIdentifier(const QString &firstName, const QString &surname);

// The password as the next save stores it: a legacy plain password hashed, anything else unchanged.
QString RehashedPassword(const QString &stored);

// The eight fields as the user edit dialog holds them; an empty password keeps the stored one.
struct UserEntry
{
    QString firstName;
    QString surname;
    QString identifier;
    QString password; // as typed
    QString position;
    QString department;
    QString location;
    QString notes;
};

// The ordinary user's record the edit dialog writes: the entry's fields as stored texts, a typed password hashed
// (else stored's password, rehashed when legacy) and stored's rights unchanged. False, with record untouched, when
// the identifier is the administrator's (IsAdministratorIdentifier).
[[nodiscard]] bool BuildUserRecord(const UserEntry &entry, const UserRecord &stored, UserRecord &record);

// record with its rights replaced by the known codes among rights, in table order; a legacy password rehashed.
UserRecord WithRights(const UserRecord &record, const QList<int> &rights);
