#pragma once

// The per-user settings: "config.xml" in ConfigDir and, while the program runs, the AppSettings globals that every
// window colours itself from and that the lists read their switches from.

#include <QString>
#include <QtGlobal>

// Colours are the platform's 32-bit colour numbers: blue * 65536 + green * 256 + red, or a negative value naming a
// system colour by its low byte (-16777201 is the button face). Flags are bytes: 0 off, anything else on.
struct AppSettingsData
{
    int ModeColor = 0; // 0 default colours, 1 own colours
    qint32 BackColor = 0;
    qint32 TextColor = 0;
    qint32 EditColor = 0;
    quint8 FontBold = 0;
    quint8 FirmView = 0;
    quint8 FirmDelete = 0;
    quint8 FormView = 0;
    quint8 FormDelete = 0;
    quint8 ProfilView = 0;
    quint8 ProfilDelete = 0;
    quint8 CardDelete = 0;
    quint8 CompetenceDelete = 0;
    quint8 RoleDelete = 0;
    quint8 EducationDelete = 0;
    quint8 ToolsDelete = 0;
    quint8 WocoDelete = 0;
    quint8 LearnDelete = 0;
    quint8 YearDelete = 0;
    quint8 SpecDelete = 0;
    quint8 CertDelete = 0;
    quint8 EventDelete = 0;
    quint8 WkpiDelete = 0;
    quint8 TaskDelete = 0;
    quint8 ActionDelete = 0;
    qint32 CardFrameColor = 0;
    qint32 CardHeaderBackColor = 0;
    qint32 CardHeaderFontColor = 0;
    qint32 CardInfoBackColor = 0;
    qint32 CardInfoFontColor = 0;
    qint32 CardDataBackColor = 0;
    qint32 CardDataFontColor = 0;
};

// All zeros until the first LoadConfig; ResetProgramState zeroes them again.
extern AppSettingsData AppSettings;

// ConfigDir + "config.xml".
QString ConfigFilePath();

[[nodiscard]] bool IsConfigFileValid();

// Replaces the file, valid or not, with every key at its default, in the fixed key order.
[[nodiscard]] bool CreateDefaultConfig();

// False, settings untouched, when the file is not valid. Colours that read as 0 (missing, "0" or not a number)
// take their default; flags that are missing or not a number are off.
[[nodiscard]] bool LoadConfig();

// Every setting at the value a new file holds; for a run whose file can be neither read nor written, so its
// windows still take their usual colours.
void LoadDefaultSettings();

// The flag of AppSettings that a configuration key loads ("competencedelete" gives CompetenceDelete); 0 for a key
// that is not a flag.
quint8 SettingsFlag(const QString &key);

// Writes every key back from AppSettings into the existing valid file; false when the file is not valid or has no
// "config" element. Never creates the file.
[[nodiscard]] bool SaveConfig();

// AppSettings by configuration key, for the windows that bind each control to its key. SettingsValue gives the
// field the key loads (0 for location, actualpath or an unknown key); SetSettingsValue sets it and is false, with
// nothing changed, for those keys.
qint32 SettingsValue(const QString &key);
[[nodiscard]] bool SetSettingsValue(const QString &key, qint32 value);

// The value a key is written with into a new file ("firmview" 1, "cardinfobackcolor" -16777201).
qint32 ConfigKeyDefault(const QString &key);
