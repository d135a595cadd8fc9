#pragma once

// What the list benchmarks share: the clock in seconds, the watch that starts a clock when a window's start timer
// fires, the plain loop every list is measured beside, and the median round.

#include "core/ProgramState.h"
#include "core/RecordFiles.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

inline double Seconds(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// Installed on a start timer, it starts clock when the timer fires: the window is painted by then.
struct FireWatch : QObject
{
    QElapsedTimer *clock = nullptr;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            clock->start();
        return false;
    }
};

// The baseline: list the folder and read every file whole, with nothing in between.
inline double RunPlainLoop(const QString &folder, qint64 &bytes, int &files)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<char> buffer(1 << 16);
    bytes = 0;
    files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder.toStdString())) {
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ++files;
        ssize_t got = 0;
        while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
            bytes += got;
        ::close(fd);
    }
    return Seconds(clock);
}

inline double RunPlainLoop(const QString &folder, qint64 &bytes)
{
    int files = 0;
    return RunPlainLoop(folder, bytes, files);
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Windows drawn off screen unless the caller chose a platform; before the application object is made.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program and data folders in dir, with their tree, for a run as the administrator; false, said on stderr,
// when dir could not be made.
inline bool UseFreshDataFolder(const QTemporaryDir &dir)
{
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return false;
    }
    ProgramDir = dir.path() + QLatin1Char('/');
    DataDir = ProgramDir;
    IsAdministrator = true;
    CreateDataFolderTree();
    return true;
}
