#pragma once

// A stand-in for a program that the code under test looks up on PATH: a shell script in a folder of its own, put
// first on PATH while the stand-in lives. The script may keep records in its folder ("$(dirname "$0")/...").

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class StubProgram
{
public:
    // The script is the text after "#!/bin/sh".
    StubProgram(const QString &name, const QByteArray &script);
    ~StubProgram();
    StubProgram(const StubProgram &) = delete;
    StubProgram &operator=(const StubProgram &) = delete;

    // False when the script could not be written; PATH is then left as it was.
    [[nodiscard]] bool IsReady() const { return ready_; }

    // A file in the stand-in's folder.
    [[nodiscard]] QString FilePath(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray savedPath_;
    bool ready_ = false;
};

// Waits up to ten seconds, handling events meanwhile, for a file that a program started by the test writes (renamed
// into place, so never half-written); its contents, or "(never written)".
QByteArray WaitForFile(const QString &path);
