#include "launcher/StartSequence.h"

#include "platform/System.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/XmlFileIo.h"
#include "launcher/FileReplacing.h"
#include "launcher/InstallerSignature.h"
#include "launcher/StartTypeCode.h"
#include "launcher/UpdateFiles.h"
#include "launcher/VersionText.h"
#include "platform/Shell.h"
#include "platform/WebServers.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace
{

// The version text is three short numbers and the signature 64 bytes; anything much longer is not theirs.
constexpr qint64 kVersionMaxBytes = 64LL * 1024;
constexpr qint64 kSignatureMaxBytes = 4LL * 1024;
// The package is held in memory whole; past the deadline it may go on while it keeps this rate.
constexpr qint64 kPackageMaxBytes = 512LL * 1024 * 1024;
constexpr qint64 kPackageMinBytesPerSecond = 16LL * 1024;

} // namespace

StartSequenceSettings StartSequenceSettings::Configured()
{
    StartSequenceSettings settings;
    settings.server = Platform::UpdateServer();
    settings.publicKey = UpdatePublicKey();
    return settings;
}

StartSequence::StartSequence(StartSequenceWindows &windows, StartSequenceSettings settings)
    : windows_(windows), settings_(std::move(settings))
{
    http_.SetAccept(Platform::kHttpAccept);
    http_.SetUserAgent(Platform::kHttpUserAgent);
    http_.SetTimeout(settings_.httpTimeoutMs);
}

StartOutcome StartSequence::Run()
{
    WaitMilliseconds(settings_.startWaitMs);

    const QString mainProgram = ProgramDir + QString::fromUtf16(kMainProgramName);
    if (!XmlFileIo::FileExists(mainProgram)) {
        windows_.ShowMissingProgram();
        return StartOutcome::MainProgramMissing;
    }

    // A start file that cannot be written makes the main program refuse to run; there is nothing better to do.
    WriteStartFile();

    const UpdateState state = UpdateStateFor(QString::fromUtf8(Download(kVersionPath, kVersionMaxBytes)));
    const QString installer = ProgramDir + QString::fromUtf16(kInstallerName);
    // Only a positive check offers the installer; a file that merely outlived a failed delete never is.
    bool verified = false;
    QByteArray signature;
    if (state == FreeUpdate) {
        signature = Download(kSignaturePath, kSignatureMaxBytes);
        verified = PrepareInstaller(installer, signature);
    } else if (state == NoUpdate) {
        Remove(installer);
    }

    if (verified && windows_.AskToInstallUpdate()) {
        if (StartInstaller(installer, signature))
            return StartOutcome::Installer;
        windows_.ShowInstallerNotStarted();
    }
    if (state == PaidUpdate)
        windows_.ShowPaidUpdate();

    Start(mainProgram);
    return StartOutcome::MainProgram;
}

QUrl StartSequence::ServerUrl(const char *path) const
{
    return QUrl(QStringLiteral("http://") + settings_.server + QLatin1String(path));
}

QByteArray StartSequence::Download(const char *path, qint64 maxBodyBytes)
{
    Platform::HttpLimits limits;
    limits.deadlineMs = settings_.smallRequestDeadlineMs;
    limits.maxBodyBytes = maxBodyBytes;
    return http_.Get(ServerUrl(path), limits).body;
}

bool StartSequence::PrepareInstaller(const QString &installer, const QByteArray &signature)
{
    // Without a key nothing could be offered, so the package is not even fetched.
    if (settings_.publicKey.isEmpty() && !settings_.verifyInstaller) {
        Remove(installer);
        return false;
    }
    // An installer from an earlier start is used without a new download, after the same check.
    if (XmlFileIo::FileExists(installer) && !QFileInfo(installer).isSymLink()) {
        if (IsVerified(installer, signature))
            return true;
        Remove(installer);
        return false;
    }
    return FetchInstaller(installer, signature);
}

bool StartSequence::FetchInstaller(const QString &installer, const QByteArray &signature)
{
    const QString package = ProgramDir + QString::fromUtf16(kPackageName);
    Platform::HttpLimits limits;
    limits.deadlineMs = settings_.httpDeadlineMs;
    limits.minBytesPerSecond = kPackageMinBytesPerSecond;
    limits.maxBodyBytes = kPackageMaxBytes;
    const Platform::HttpResponse response = http_.Get(ServerUrl(kPackagePath), limits);
    if (!response.ok || !Platform::WriteFileAtomically(package, response.body, true)) {
        // A package left by an earlier run must not stand in for the one that did not arrive.
        Remove(package);
        return false;
    }

    // Unscrambled under a new name of its own, checked there, and only then given the installer's name.
    bool verified = false;
    if (XmlFileIo::FileExists(package) && !QFileInfo(package).isSymLink()) {
        const QString unscrambled = NewFileBeside(installer);
        if (!unscrambled.isEmpty()) {
            verified = UnscrambleInstaller(package, unscrambled) &&
                       QFile::setPermissions(unscrambled, QFile::permissions(unscrambled) | QFile::ExeOwner) &&
                       IsVerified(unscrambled, signature) && ReplaceFile(unscrambled, installer);
            if (!verified)
                Remove(unscrambled);
        }
    }
    Remove(package);
    return verified;
}

bool StartSequence::IsVerified(const QString &installer, const QByteArray &signature) const
{
    const QFileInfo file(installer);
    // A signature over nothing is valid, but an empty installer installs nothing.
    if (!file.isFile() || file.isSymLink() || file.size() == 0)
        return false;
    if (settings_.verifyInstaller)
        return settings_.verifyInstaller(installer, signature);
    return VerifyInstallerSignature(installer, signature, settings_.publicKey);
}

bool StartSequence::StartInstaller(const QString &installer, const QByteArray &signature)
{
    // Checked again right before the start: the file may have changed while the question was open.
    if (!IsVerified(installer, signature)) {
        Remove(installer);
        return false;
    }
    if (!QFile::setPermissions(installer, QFile::permissions(installer) | QFile::ExeOwner | QFile::ExeUser))
        return false;
    return Start(installer);
}

bool StartSequence::Start(const QString &path)
{
    if (settings_.startProgram)
        return settings_.startProgram(path);
    return Platform::StartProgram(path, ProgramDir);
}

bool StartSequence::Remove(const QString &path)
{
    if (settings_.removeFile)
        return settings_.removeFile(path);
    return QFile::remove(path);
}
