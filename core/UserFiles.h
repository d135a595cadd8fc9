#pragma once

// User accounts, the administrator record and the start file through which the launcher vouches for a start.

#include "core/RecordFiles.h"

#include <QString>
#include <QStringList>

#include <functional>

// The user folder, DataDir + "user/".
QString UserFolder();

// ConfigDir + "start.zavo.xml".
QString StartFilePath();

// The fixed 117-character text that the launcher stores, encoded, in the start file.
QString StartFileHandshake();

// The decoded content of a user file: fields each followed by a TAB. Kind "1" is the administrator (password
// only), kind "0" an ordinary user (first name, surname, identifier, password, position, department, location,
// notes, then the rights).
struct UserRecord
{
    QString kind;
    QString firstName;
    QString surname;
    QString identifier;
    QString password; // as stored: a hash, or a legacy plain password
    QString position;
    QString department;
    QString location;
    QString notes;
    QList<int> rights;

    [[nodiscard]] bool IsAdministrator() const { return kind == QLatin1String("1"); }

    // Splits a decoded record; missing fields stay empty.
    static UserRecord Parse(const QString &decoded);
    QString Format() const;
    // The rights as CurrentUserRights holds them: TAB, then each code followed by a TAB; empty for none.
    QString RightsText() const;
};

// The administrator's login identifier; its record carries none. The login list shows it as "Fuxel".
inline constexpr char16_t kAdministratorIdentifier[] = u"fuxel";

// True for an identifier whose search key is the administrator's: such a login would be taken for his. No ordinary
// user record holding one is ever written.
bool IsAdministratorIdentifier(const QString &identifier);

struct ScannedUser
{
    QString id;
    QString path;
    QString decoded; // body/user/data decoded; empty when it does not decode
    UserRecord record;
};

// Every readable user file of the user folder, in folder order; the counts tell whether all candidates failed.
FolderScanResult ScanUsers(const std::function<void(const ScannedUser &user)> &visit);

// Reads and decodes body/user/data; empty when the file cannot be loaded or the data does not decode.
QString ReadUserData(const QString &path);

[[nodiscard]] bool AdminAccountExists();

// Deletes every file holding an administrator record; true when any was found.
[[nodiscard]] bool DeleteAdminAccounts();

// The password of the first administrator record of a fresh installation: ZAVO_ADMIN_PASSWORD, else "fuxel".
QString DefaultAdminPassword();

// True when the user folder holds no user file at all, as after a fresh installation.
[[nodiscard]] bool NoUserFiles();

// Writes a new administrator record whose password is stored hashed.
[[nodiscard]] bool CreateAdminAccount(const QString &password);

// True when the start file is valid and holds the encoded handshake text.
[[nodiscard]] bool CheckStartFile();

// The file of the user of id as found, a name in other letter case included; empty when the id is not plain.
QString UserFilePath(const QString &id);

// The record of the user of id; false when the file cannot be loaded or its data does not decode.
[[nodiscard]] bool ReadUserRecord(const QString &id, UserRecord &record);

// As ReadUserRecord, but false also when the record is not an ordinary user's, which is never edited or saved over.
[[nodiscard]] bool ReadOrdinaryUser(const QString &id, UserRecord &record);

// Writes record as a new user file; id receives the new record id. False, with nothing written, for an ordinary
// user holding the administrator's identifier.
[[nodiscard]] bool WriteNewUserRecord(const UserRecord &record, QString &id);

// Writes record over the user file of id; refuses the administrator's identifier as WriteNewUserRecord does.
[[nodiscard]] bool WriteChangedUserRecord(const QString &id, const UserRecord &record);

// After a login with the legacy plain password plain: replaces it in the record of id by its hash, in one atomic
// write that leaves every other character of the record as it was; hashed receives the hash once it is written.
// False when the record no longer holds that password or could not be read or written; the login stands anyway,
// and the next one tries again.
[[nodiscard]] bool StoreLegacyPasswordHashed(const QString &id, const QString &plain, QString &hashed);

// Removes the user file of id; false when it could not be removed.
[[nodiscard]] bool DeleteUserFile(const QString &id);

// Writes a new administrator record with the password hashed, and only then removes every other administrator
// file, so a failed write leaves the old administrator in place. storedPassword receives the new record's stored
// password as soon as that record is written. False when the write failed, and also when an old administrator
// file could not be removed: the new administrator then works, but the old password still logs in too.
[[nodiscard]] bool ReplaceAdminAccount(const QString &password, QString &storedPassword);
