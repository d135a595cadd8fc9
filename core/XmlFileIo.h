#pragma once

// File access shared by the XML store and the validation: whole-file line reads, atomic line writes and the
// retry rule (up to 11 attempts, 100 ms apart, events processed while waiting).

#include <QByteArray>
#include <QStringList>

namespace XmlFileIo
{

// The largest data file read whole, and so the largest one written: a write refuses bytes no load would read back.
// A record file is a few kilobytes, a card some tens; anything larger is no file of ours, and reading it could take
// the memory and time of the whole program.
inline constexpr qint64 kMaxDataFileBytes = 8LL * 1024 * 1024;

// Whether a load reads a file of this many bytes.
[[nodiscard]] constexpr bool FitsDataFile(qint64 bytes)
{
    return bytes <= kMaxDataFileBytes;
}

// How a line that is not valid UTF-8 is read.
enum class BadLines
{
    Empty,   // the store: such a line becomes an empty item
    Replaced // the validation: its bad bytes become U+FFFD, so its ASCII characters still tell its kind
};

enum class ReadResult
{
    Read,
    Failed, // an I/O error: worth another attempt
    Refused // larger than kMaxDataFileBytes: no attempt will do better
};

// True for an existing regular file (a folder of that name does not count).
[[nodiscard]] bool FileExists(const QString &path);

// The file's bytes split into lines, ending at LF or CR LF and decoded as UTF-8; a BOM opening a line is dropped.
// Empty bytes give one empty line; a final line end adds no empty line.
//
// With names given, a line that opens with the tag of an element named none of them ("<other>", "<other ...") is
// left empty without being decoded. Such a line is neither an open tag of theirs, nor a leaf of theirs, nor a close
// tag, so every lookup of a path made of those names finds what it finds in the whole file; and the texts of the
// other leaves, most of a record's bytes, are not decoded.
void SplitLines(const QByteArray &data, QStringList &lines, BadLines badLines = BadLines::Empty,
                const QStringList *names = nullptr);

// Every line as UTF-8 followed by CR LF, exactly as a file holds them.
QByteArray JoinLines(const QStringList &lines);

// One attempt: reads the file whole and splits it; the list is emptied first.
[[nodiscard]] ReadResult ReadLines(const QString &path, QStringList &lines, BadLines badLines = BadLines::Empty,
                                   const QStringList *names = nullptr);

// ReadLines under the retry rule; a refused file is not tried again.
[[nodiscard]] bool ReadLinesRetrying(const QString &path, QStringList &lines, BadLines badLines = BadLines::Empty,
                                     const QStringList *names = nullptr);

enum class Flush
{
    EachFile, // every save: the file is on disk when the write reports success
    Deferred  // bulk writes made durable together afterwards (SyncFileSystems)
};

// One attempt: writes the bytes to a temporary file in the same folder and renames it over the target, so a failed
// write leaves the previous file whole, and a new file appears only complete, never as a part or a skeleton. Bytes
// that do not fit a data file are refused before anything is written.
[[nodiscard]] bool WriteBytes(const QString &path, const QByteArray &data, Flush flush = Flush::EachFile);

// WriteBytes under the retry rule; refused bytes are not tried again.
[[nodiscard]] bool WriteBytesRetrying(const QString &path, const QByteArray &data, Flush flush = Flush::EachFile);

void WaitBetweenAttempts();

// Runs attempt() until it succeeds, at most 11 times, waiting 100 ms between attempts.
template <typename Attempt> [[nodiscard]] bool Retry(Attempt attempt)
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
