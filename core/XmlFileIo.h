#pragma once

// File access shared by the XML store and the validation: whole-file line reads, atomic line writes and the
// retry rule (up to 11 attempts, 100 ms apart, events processed while waiting).

#include <QStringList>

namespace XmlFileIo
{

// True for an existing regular file (a folder of that name does not count).
bool FileExists(const QString &path);

// One attempt: reads every line, ending at LF or CR LF; a line that is not valid UTF-8 becomes empty.
// A zero-byte file gives one empty line; a final line end adds no empty line.
bool ReadLines(const QString &path, QStringList &lines);

// One attempt: writes every line as UTF-8 followed by CR LF through a temporary file that replaces the target
// only when complete, so a failed write leaves the previous file whole.
bool WriteLines(const QString &path, const QStringList &lines);

void WaitBetweenAttempts();

// Runs attempt() until it succeeds, at most 11 times, waiting 100 ms between attempts.
template <typename Attempt> bool Retry(Attempt attempt)
{
    constexpr int kAttempts = 11;
    for (int i = 0; i < kAttempts; ++i) {
        if (i > 0)
            WaitBetweenAttempts();
        if (attempt())
            return true;
    }
    return false;
}

} // namespace XmlFileIo
