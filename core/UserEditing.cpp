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

QString StoredFieldText(const QString &text, bool oneLine)
{
    QString stored = TrimText(text);
    stored.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (oneLine) {
        stored.replace(QLatin1Char('\r'), QLatin1Char(' '));
        stored.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return stored;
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
    record.firstName = StoredFieldText(entry.firstName, true);
    record.surname = StoredFieldText(entry.surname, true);
    record.identifier = StoredFieldText(entry.identifier, true);
    const QString typed = TrimText(entry.password);
    record.password = typed.isEmpty() ? RehashedPassword(stored.password) : HashPassword(typed);
    record.position = StoredFieldText(entry.position, true);
    record.department = StoredFieldText(entry.department, true);
    record.location = StoredFieldText(entry.location, true);
    record.notes = StoredFieldText(entry.notes, false);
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
