#include "shell/StartupSequence.h"

#include "core/Helpers.h"
#include "core/UserFiles.h"
#include "dictionaries/DefaultWriters.h"
#include "dictionaries/DictionaryEntries.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

StartupSequenceSettings StartupSequenceSettings::Configured()
{
    StartupSequenceSettings settings;
    settings.adminPassword = DefaultAdminPassword();
    return settings;
}

StartupSequence::StartupSequence(StartupSequenceWindows &windows, StartupSequenceSettings settings)
    : windows_(windows), settings_(std::move(settings))
{}

StartupOutcome StartupSequence::Run()
{
    if (!AcceptStartFile()) {
        windows_.ShowWrongStart();
        return StartupOutcome::WrongStart;
    }
    if (!EnsureAdministrator()) {
        windows_.ShowInterference();
        return StartupOutcome::Interference;
    }
    if (!LogIn()) {
        windows_.ShowLoginCancelled();
        return StartupOutcome::LoginCancelled;
    }
    windows_.ShowLoggedInUser();
    FillEmptyDictionaries();
    return StartupOutcome::LoggedIn;
}

bool StartupSequence::AcceptStartFile()
{
    const bool startedByLauncher = CheckStartFile();
    // A start file is good for one start only, whatever the check said.
    if (!QFile::remove(StartFilePath()))
        QDir().rmdir(StartFilePath());
    return startedByLauncher;
}

bool StartupSequence::EnsureAdministrator()
{
    // A fresh installation gets its first administrator here; a user folder that has users but lost its
    // administrator has been tampered with and is refused.
    // A failed write shows as the missing administrator just below.
    if (NoUserFiles())
        (void)CreateAdminAccount(settings_.adminPassword);
    return AdminAccountExists();
}

bool StartupSequence::LogIn()
{
    LoggedInUser user;
    if (!windows_.Login(user))
        return false;
    CurrentUser = user;
    IsAdministrator = LowerAscii(CurrentUser.Identifier) == QStringView(kAdministratorIdentifier);
    return true;
}

void StartupSequence::FillEmptyDictionaries()
{
    const std::vector<DefaultDictionaryFill> &fills = DefaultDictionaryFills();
    const auto isEmpty = [](const DefaultDictionaryFill &fill) {
        return IsFolderEmpty(DictionaryFolder(fill.dictionary));
    };
    if (std::none_of(fills.begin(), fills.end(), isEmpty))
        return;

    windows_.ShowCreatingDictionaries([&] {
        for (const DefaultDictionaryFill &fill : fills) {
            if (isEmpty(fill))
                Fill(fill);
        }
        // Neither is a failed sync: what did not reach the disk is what a crash during the fill would have lost.
        (void)SyncDefaultDictionaries();
    });
}

void StartupSequence::Fill(const DefaultDictionaryFill &fill)
{
    const QString folder = DictionaryFolder(fill.dictionary);
    if (settings_.fillDictionary) {
        settings_.fillDictionary(fill.dictionary, folder);
        return;
    }
    // A failed writer leaves its folder non-empty, so the next start does not try again; nothing to report.
    for (const auto writer : fill.writers)
        (void)writer(folder);
}
