#pragma once

// What the launcher's units share: the file and server names and the outcome of the update check. The folders and
// DialogResult are the program-wide ones of core/ProgramState.h, the version of this release is core's.

#include "core/ProgramState.h"
#include "core/ProgramVersion.h"

#include <QString>
#include <QtGlobal>

// Beside the launcher in ProgramDir.
inline constexpr char16_t kMainProgramName[] = u"program.zavo";
inline constexpr char16_t kInstallerName[] = u"instaluj.rv3381";
inline constexpr char16_t kPackageName[] = u"instaluj.rv3381.new";

// On the update server.
inline constexpr char kVersionPath[] = "/zumt/programy/rv3381.version";
inline constexpr char kPackagePath[] = "/zumt/programy/rv3381.install";
inline constexpr char kSignaturePath[] = "/zumt/programy/rv3381.install.sig";

// The launcher's windows take these fixed colours (colour numbers) instead of the configuration's.
inline constexpr qint32 kStartBackColor = 15780518; // light sky blue
inline constexpr qint32 kStartTextColor = 16711680; // blue
inline constexpr qint32 kStartEditColor = 14155775; // light yellow
inline constexpr qint32 kStartErrorColor = 255;     // red

enum UpdateState
{
    NoUpdate = -1,
    FreeUpdate = 0,
    PaidUpdate = 1,
};

// Sets ProgramDir (the executable's folder), DataDir and ConfigDir, and creates ConfigDir + "temp" with its
// parents; a folder that cannot be created is passed over.
void SetUpLauncherFolders();
