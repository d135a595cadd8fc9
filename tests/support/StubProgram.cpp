/*
 * Writes a shell script under the given name into a temporary folder, makes it executable and puts
 * that folder first on PATH, so programs started by that name find the script. The destructor
 * restores PATH only when it was changed. WaitForFile polls for a file such a script writes.
 */
#include "tests/support/StubProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>

StubProgram::StubProgram(const QString &name, const QByteArray &script) : savedPath_(qgetenv("PATH"))
{
    if (!folder_.isValid())
        return;
    QFile file(folder_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script + '\n') < 0)
        return;
    file.close();
    if (!file.setPermissions(file.permissions() | QFile::ExeOwner))
        return;
    // An empty PATH gets no trailing colon, because an empty entry would add the current folder to
    // the search.
    qputenv("PATH", QFile::encodeName(folder_.path()) + (savedPath_.isEmpty() ? QByteArray() : ':' + savedPath_));
    ready_ = true;
}

StubProgram::~StubProgram()
{
    if (ready_)
        qputenv("PATH", savedPath_);
}

QByteArray WaitForFile(const QString &path)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
        // Events are processed while waiting, so the program under test can go on and write the
        // file.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    // After 10 s a marker text is returned instead of the contents, so a comparison fails with a
    // readable value.
    return "(never written)";
}
