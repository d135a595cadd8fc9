/*
 * Turns what the user edit and rights dialogs hold into UserRecords ready for writing: typed
 * fields become stored texts, a typed password is hashed, and a kept legacy password is rehashed
 * on the way.
 */
#include "core/UserEditing.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/UserRights.h"

QString DeriveIdentifier(const QString &firstName, const QString &surname)
{
    const QString first = TrimText(firstName);
    if (first.isEmpty())
        return QString();
    // left(1) takes a single UTF-16 unit of the trimmed first name; the surname goes to
    // NormalizeKey as given.
    return LowerAscii(StripPolishLetters(first.left(1) + NormalizeKey(surname)));
}

QString RehashedPassword(const QString &stored)
{
    // An empty password can never be typed at the login; hashing it would only hide that.
    return !stored.isEmpty() && IsLegacyPassword(stored) ? HashPassword(stored) : stored;
}

bool BuildUserRecord(const UserEntry &entry, const UserRecord &stored, UserRecord &record)
{
    const QString identifier = StoredLineText(entry.identifier);
    // Checked before anything is built, so a refused entry leaves record as it was.
    if (IsAdministratorIdentifier(identifier))
        return false;
    UserRecord built;
    built.kind = QStringLiteral("0");
    built.firstName = StoredLineText(entry.firstName);
    built.surname = StoredLineText(entry.surname);
    built.identifier = identifier;
    // A password of only spaces trims to empty and so keeps the stored one.
    const QString typed = TrimText(entry.password);
    built.password = typed.isEmpty() ? RehashedPassword(stored.password) : HashPassword(typed);
    built.position = StoredLineText(entry.position);
    built.department = StoredLineText(entry.department);
    built.location = StoredLineText(entry.location);
    built.notes = StoredFieldText(entry.notes);
    // Rights are copied from stored, so only WithRights changes them.
    built.rights = stored.rights;
    record = built;
    return true;
}

UserRecord WithRights(const UserRecord &record, const QList<int> &rights)
{
    UserRecord changed = record;
    changed.password = RehashedPassword(record.password);
    changed.rights = KnownRights(rights);
    return changed;
}
