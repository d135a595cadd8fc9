#pragma once

// What the launcher's units share: the file and server names, the version of this release and the outcome of the
// update check. The folders and DialogResult are the program-wide ones of core/ProgramState.h.

#include "core/ProgramState.h"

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

// Request headers of both downloads.
inline constexpr char kHttpAccept[] = "text/html, */*";
inline constexpr char kHttpUserAgent[] = "Mozilla/3.0 (compatible; Indy Library)";

struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int build = 0;
};

// The version of this release; the main program's about dialog shows the same.
inline constexpr ProgramVersion BuiltInVersion{1, 0, 34};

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
