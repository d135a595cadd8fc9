/*
 * Keeps each user in its own file in the user folder, as one data leaf whose decoded text is the
 * record's TAB-separated fields; UserRecord::Parse and Format convert between that text and the
 * struct. Every record write first passes MayBeWritten, so an ordinary record holding the
 * administrator's identifier never reaches a file. Scans spot administrator files by the first
 * character of the decoded data, and ReplaceAdminAccount writes the new one before removing the
 * others. CheckStartFile compares the start file's decoded parameter with the fixed handshake.
 */
#include "core/UserFiles.h"

#include "core/Helpers.h"
#include "core/PasswordHash.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"

#include <QFile>

namespace
{

// Field separator: Format ends every field with it, and Parse splits on it.
const QLatin1Char kTab('\t');

// Only the first character is tested, so kind "1" is recognised without parsing; an undecodable
// record decodes to empty and never counts.
bool IsAdministratorData(const QString &decoded)
{
    return decoded.startsWith(QLatin1Char('1'));
}

// Only kind and the hashed password are set; Format writes such a record as kind, TAB, hash, TAB.
UserRecord AdministratorRecord(const QString &password)
{
    UserRecord record;
    record.kind = QStringLiteral("1");
    record.password = HashPassword(password);
    return record;
}

bool MayBeWritten(const UserRecord &record)
{
    // An administrator record passes whatever its identifier, since Format writes none for it.
    return record.IsAdministrator() || !IsAdministratorIdentifier(record.identifier);
}

std::vector<RecordLeaf> DataLeaf(const QString &decoded)
{
    return {RecordLeaf::Encoded(QStringLiteral("data"), decoded)};
}

} // namespace

QString UserFolder()
{
    return DataDir + QStringLiteral("user/");
}

QString StartFilePath()
{
    return ConfigDir + QStringLiteral("start.zavo.xml");
}

QString StartFileHandshake()
{
    return QStringLiteral("Brevalon: ten plik zapisał program uruchamiający; program główny sprawdza go tylko raz i "
                          "zaraz potem usuwa go z dysku");
}

bool IsAdministratorIdentifier(const QString &identifier)
{
    return NormalizeKey(identifier) == QStringView(kAdministratorIdentifier);
}

UserRecord UserRecord::Parse(const QString &decoded)
{
    const QStringList fields = decoded.split(kTab);
    const auto field = [&](qsizetype i) { return i < fields.size() ? fields[i] : QString(); };
    UserRecord record;
    record.kind = field(0);
    // An administrator record reads only its password; any later fields are ignored.
    if (record.IsAdministrator()) {
        record.password = field(1);
        return record;
    }
    record.firstName = field(1);
    record.surname = field(2);
    record.identifier = field(3);
    record.password = field(4);
    record.position = field(5);
    record.department = field(6);
    record.location = field(7);
    record.notes = field(8);
    // Rights start at field 10: Format ends notes with a TAB and RightsText opens with another,
    // leaving field 9 empty. With rights {1000, 1100} the tail "notes\t\t1000\t1100\t" gives field
    // 9 "", fields 10 and 11 the codes, and a trailing "" that fails toInt and is skipped, as any
    // non-number is.
    for (qsizetype i = 10; i < fields.size(); ++i) {
        bool ok = false;
        const int code = fields[i].toInt(&ok);
        if (ok)
            record.rights << code;
    }
    return record;
}

QString UserRecord::Format() const
{
    if (IsAdministrator())
        return kind + kTab + password + kTab;
    QString text = kind + kTab;
    for (const QString *field :
         {&firstName, &surname, &identifier, &password, &position, &department, &location, &notes})
        text += *field + kTab;
    return text + RightsText();
}

QString UserRecord::RightsText() const
{
    if (rights.isEmpty())
        return QString();
    QString text(kTab);
    for (int code : rights)
        text += QString::number(code) + kTab;
    return text;
}

QString ReadUserData(const QString &path)
{
    XmlLines lines;
    if (!LoadXmlLines(path, lines))
        return QString();
    return DecodeText(GetXmlValue(lines, QStringLiteral("body/user/data")));
}

FolderScanResult ScanUsers(const std::function<void(const ScannedUser &user)> &visit)
{
    // Users carry no hidden flag; the element name only completes the scan's hidden check.
    return ScanRecordFolder(UserFolder(), QString(), QStringLiteral("user"), {QStringLiteral("data")},
                            [&](const ScannedRecord &found) {
                                // When the data does not decode, decoded is empty and Parse yields
                                // a record with an empty kind.
                                const QString decoded = DecodeText(found.values[0]);
                                visit(ScannedUser{found.id, found.path, decoded, UserRecord::Parse(decoded)});
                            });
}

bool AdminAccountExists()
{
    bool found = false;
    // The scan has no early stop, so every user file is read even after a match.
    ScanUsers([&](const ScannedUser &user) { found = found || IsAdministratorData(user.decoded); });
    return found;
}

bool DeleteAdminAccounts()
{
    bool found = false;
    ScanUsers([&](const ScannedUser &user) {
        if (!IsAdministratorData(user.decoded))
            return;
        found = true;
        // A file that cannot be deleted stays; the caller writes the new administrator record anyway.
        (void)QFile::remove(user.path);
    });
    return found;
}

QString DefaultAdminPassword()
{
    const QString password = qEnvironmentVariable("ZAVO_ADMIN_PASSWORD");
    return password.isEmpty() ? QStringLiteral("fuxel") : password;
}

bool NoUserFiles()
{
    // Counts candidates rather than visited users, so unreadable user files still make this false.
    return ScanUsers([](const ScannedUser &) {}).candidates == 0;
}

bool CreateAdminAccount(const QString &password)
{
    QString id;
    return WriteNewUserRecord(AdministratorRecord(password), id);
}

bool CheckStartFile()
{
    const QString path = StartFilePath();
    int status = 0;
    XmlLines lines;
    if (!ValidateXmlFile(path, status) || !LoadXmlLines(path, lines))
        return false;
    // An undecodable parameter decodes to empty, which never equals the non-empty handshake.
    return DecodeText(GetXmlValue(lines, QStringLiteral("body/parameter"))) == StartFileHandshake();
}

QString UserFilePath(const QString &id)
{
    return ExistingRecordFilePath(UserFolder(), QStringLiteral("user"), id);
}

bool ReadUserRecord(const QString &id, UserRecord &record)
{
    const QString decoded = ReadUserData(UserFilePath(id));
    // Empty decoded text covers both a load failure and undecodable data; a record is parsed only
    // from non-empty text.
    if (decoded.isEmpty())
        return false;
    record = UserRecord::Parse(decoded);
    return true;
}

bool ReadOrdinaryUser(const QString &id, UserRecord &record)
{
    // Kind must be exactly "0", so an administrator record or one with an empty or unknown kind is
    // refused.
    return ReadUserRecord(id, record) && record.kind == QLatin1String("0");
}

bool WriteNewUserRecord(const UserRecord &record, QString &id)
{
    if (!MayBeWritten(record))
        return false;
    const QString newId = NewRecordId();
    const QString path = RecordFilePath(UserFolder(), QStringLiteral("user"), newId);
    if (!WriteNewRecord(path, QStringLiteral("user"), DataLeaf(record.Format())))
        return false;
    // id is set only after the write succeeds and stays untouched otherwise.
    id = newId;
    return true;
}

bool WriteChangedUserRecord(const QString &id, const UserRecord &record)
{
    return MayBeWritten(record) &&
           WriteChangedRecord(UserFilePath(id), QStringLiteral("user"), DataLeaf(record.Format()));
}

bool StoreLegacyPasswordHashed(const QString &id, const QString &plain, QString &hashed)
{
    const QString path = UserFilePath(id);
    const QString decoded = ReadUserData(path);
    const UserRecord record = UserRecord::Parse(decoded);
    // Only the password field is replaced, so whatever else the record holds, read or not, stays as it was.
    QStringList fields = decoded.split(kTab);
    // The password sits in field 1 of an administrator record and field 4 of an ordinary one,
    // matching Parse.
    const qsizetype at = record.IsAdministrator() ? 1 : 4;
    // The field must still equal plain, so a password changed since the login is never
    // overwritten; an empty read or an empty plain refuses too.
    if (decoded.isEmpty() || plain.isEmpty() || !IsLegacyPassword(plain) || fields.value(at) != plain ||
        !MayBeWritten(record))
        return false;
    const QString hash = HashPassword(plain);
    fields[at] = hash;
    if (!WriteChangedRecord(path, QStringLiteral("user"), DataLeaf(fields.join(kTab))))
        return false;
    hashed = hash;
    return true;
}

bool DeleteUserFile(const QString &id)
{
    const QString path = UserFilePath(id);
    return !path.isEmpty() && QFile::remove(path);
}

bool ReplaceAdminAccount(const QString &password, QString &storedPassword)
{
    const UserRecord record = AdministratorRecord(password);
    QString newId;
    if (!WriteNewUserRecord(record, newId))
        return false;
    // From here the new administrator logs in, whatever becomes of the old ones.
    storedPassword = record.password;
    bool removed = true;
    ScanUsers([&](const ScannedUser &user) {
        // The record just written is skipped by its id; a failed removal is noted but the scan
        // goes on to the rest.
        if (user.id != newId && IsAdministratorData(user.decoded) && !QFile::remove(user.path))
            removed = false;
    });
    return removed;
}
