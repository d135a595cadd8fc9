#include "core/UserEditing.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/UserRights.h"

QString DeriveIdentifier(const QString &firstName, const QString &surname)
{
    const QString first = TrimText(firstName);
    if (first.isEmpty())
        return QString();
    return LowerAscii(StripPolishLetters(first.left(1) + NormalizeKey(surname)));
}

bool IsAdministratorIdentifier(const QString &identifier)
{
    return NormalizeKey(identifier) == QStringView(kAdministratorIdentifier);
}

QString RehashedPassword(const QString &stored)
{
    // An empty password can never be typed at the login; hashing it would only hide that.
    return !stored.isEmpty() && IsLegacyPassword(stored) ? HashPassword(stored) : stored;
}

UserRecord BuildUserRecord(const UserEntry &entry, const UserRecord &stored)
{
    UserRecord record;
    record.kind = QStringLiteral("0");
    record.firstName = StoredLineText(entry.firstName);
    record.surname = StoredLineText(entry.surname);
    record.identifier = StoredLineText(entry.identifier);
    const QString typed = TrimText(entry.password);
    record.password = typed.isEmpty() ? RehashedPassword(stored.password) : HashPassword(typed);
    record.position = StoredLineText(entry.position);
    record.department = StoredLineText(entry.department);
    record.location = StoredLineText(entry.location);
    record.notes = StoredFieldText(entry.notes);
    record.rights = stored.rights;
    return record;
}

UserRecord WithRights(const UserRecord &record, const QList<int> &rights)
{
    UserRecord changed = record;
    changed.password = RehashedPassword(record.password);
    changed.rights = KnownRights(rights);
    return changed;
}
