#include "launcher/StartSequence.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/XmlFileIo.h"
#include "launcher/InstallerSignature.h"
#include "launcher/StartTypeCode.h"
#include "launcher/UpdateFiles.h"
#include "launcher/VersionText.h"
#include "platform/Shell.h"
#include "platform/WebServers.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

StartSequenceSettings StartSequenceSettings::Configured()
{
    StartSequenceSettings settings;
    settings.server = Platform::UpdateServer();
    settings.publicKey = UpdatePublicKey();
    return settings;
}

StartSequence::StartSequence(StartSequenceWindows &windows, StartSequenceSettings settings)
    : m_windows(windows), m_settings(std::move(settings))
{
    m_http.SetAccept(Platform::kHttpAccept);
    m_http.SetUserAgent(Platform::kHttpUserAgent);
    m_http.SetTimeout(m_settings.httpTimeoutMs);
}

StartOutcome StartSequence::Run()
{
    WaitMilliseconds(m_settings.startWaitMs);

    const QString mainProgram = ProgramDir + QString::fromUtf16(kMainProgramName);
    if (!XmlFileIo::FileExists(mainProgram)) {
        m_windows.ShowMissingProgram();
        return StartOutcome::MainProgramMissing;
    }

    // A start file that cannot be written makes the main program refuse to run; there is nothing better to do.
    WriteStartFile();

    const UpdateState state = UpdateStateFor(QString::fromUtf8(Download(kVersionPath)));
    const QString installer = ProgramDir + QString::fromUtf16(kInstallerName);
    if (state == FreeUpdate) {
        FetchInstaller(installer);
        // Checked on every start, also when the installer was downloaded on an earlier one.
        if (XmlFileIo::FileExists(installer) && !InstallerIsSigned(installer))
            QFile::remove(installer);
    } else if (state == NoUpdate) {
        QFile::remove(installer);
    }

    if (state == FreeUpdate && XmlFileIo::FileExists(installer) && m_windows.AskToInstallUpdate()) {
        QFile::setPermissions(installer, QFile::permissions(installer) | QFile::ExeOwner | QFile::ExeUser);
        Start(installer);
        return StartOutcome::Installer;
    }
    if (state == PaidUpdate)
        m_windows.ShowPaidUpdate();

    Start(mainProgram);
    return StartOutcome::MainProgram;
}

QUrl StartSequence::ServerUrl(const char *path) const
{
    return QUrl(QStringLiteral("http://") + m_settings.server + QLatin1String(path));
}

QByteArray StartSequence::Download(const char *path)
{
    return m_http.Get(ServerUrl(path)).body;
}

void StartSequence::FetchInstaller(const QString &installer)
{
    const QString package = ProgramDir + QString::fromUtf16(kPackageName);
    // Without a key nothing could be offered, so the package is not even fetched.
    if (!m_settings.publicKey.isEmpty() && !XmlFileIo::FileExists(installer)) {
        const Platform::HttpResponse response = m_http.Get(ServerUrl(kPackagePath));
        if (response.ok) {
            QSaveFile file(package);
            if (file.open(QIODevice::WriteOnly) && file.write(response.body) == response.body.size())
                file.commit();
        }
    }
    if (XmlFileIo::FileExists(package))
        UnscrambleInstaller(package, installer);
    QFile::remove(package);
}

bool StartSequence::InstallerIsSigned(const QString &installer)
{
    return VerifyInstallerSignature(installer, Download(kSignaturePath), m_settings.publicKey);
}

bool StartSequence::Start(const QString &path)
{
    if (m_settings.startProgram)
        return m_settings.startProgram(path);
    return Platform::StartProgram(path, ProgramDir);
}
