#pragma once

// The launcher's start sequence: check that the main program is installed, write the start file, ask the update
// server for the current version, fetch, verify and offer a free update or announce a paid one, then start the
// installer or the main program. It runs whole inside the main window's start timer; what it shows goes through
// StartSequenceWindows, so it also runs without any window.

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class StartSequenceWindows
{
public:
    virtual ~StartSequenceWindows() = default;

    // The main program is missing: the fatal message stays, and the window may be closed from now on.
    virtual void ShowMissingProgram() = 0;
    // A verified free update is on disk: true when the user chose to install it.
    virtual bool AskToInstallUpdate() = 0;
    // A newer major version exists: the paid-update notice, until the user closes it.
    virtual void ShowPaidUpdate() = 0;
    // The chosen installer could not be started (or no longer passed its check); the main program starts next.
    virtual void ShowInstallerNotStarted() = 0;
};

struct StartSequenceSettings
{
    QString server;             // host[:port] of the update server
    QByteArray publicKey;       // 32 raw bytes; without it no installer is ever offered
    int httpTimeoutMs = 10000;  // the longest pause without progress in a request
    int httpDeadlineMs = 60000; // the whole package download; it grows while the package arrives at a decent rate
    // The whole of a request for a few bytes (the version text, the signature), connect included: a server that
    // takes the request and keeps quiet, or a connection that never completes, delays every start by this much.
    int smallRequestDeadlineMs = 3000;
    quint32 startWaitMs = 1000; // the pause first, while the window paints itself
    // Starts a program of ProgramDir; when empty, detached with ProgramDir as its working folder.
    std::function<bool(const QString &path)> startProgram;
    // Deletes a file of ProgramDir; when empty, QFile::remove.
    std::function<bool(const QString &path)> removeFile;
    // Checks an installer against its signature; when empty, VerifyInstallerSignature with publicKey.
    std::function<bool(const QString &installer, const QByteArray &signature)> verifyInstaller;

    // The server and key this installation is configured with.
    static StartSequenceSettings Configured();
};

enum class StartOutcome
{
    MainProgramMissing, // nothing started; the fatal message is shown
    Installer,          // the installer was started and the main program not
    MainProgram,        // the main program was started (or its start was tried)
};

class StartSequence
{
public:
    StartSequence(StartSequenceWindows &windows, StartSequenceSettings settings);

    StartOutcome Run();

private:
    QUrl ServerUrl(const char *path) const;
    // The body of a successful answer to a small request; empty on any failure.
    QByteArray Download(const char *path, qint64 maxBodyBytes);
    // True only when a verified installer of at least one byte lies under its name; it may be offered then.
    bool PrepareInstaller(const QString &installer, const QByteArray &signature);
    bool FetchInstaller(const QString &installer, const QByteArray &signature);
    bool IsVerified(const QString &installer, const QByteArray &signature) const;
    bool StartInstaller(const QString &installer, const QByteArray &signature);
    bool Start(const QString &path);
    bool Remove(const QString &path);

    StartSequenceWindows &windows_;
    StartSequenceSettings settings_;
    Platform::HttpClient http_;
};
