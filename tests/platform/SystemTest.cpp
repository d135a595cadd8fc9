/*
 * Tests Platform::ReadWholeFile and Platform::ListFolder. ReadWholeFile fills a byte array with a
 * file's whole content and returns whether it could. ListFolder fills a vector of FolderEntry,
 * each a name with a flag telling regular files from the rest. Both replace whatever the output
 * held before, and on failure leave it empty.
 */
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// ASSERT macros in a void helper end only the helper, not the calling test.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(SystemTest, ReadWholeFileGivesEveryByteOrFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray large;
    // Numbers followed by CRLF are appended until the array reaches 100000 bytes, many 4096-byte
    // blocks.
    for (int i = 0; large.size() < 100000; ++i)
        large += QByteArray::number(i) + "\r\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"empty", QByteArray()},
        {"small", QByteArray("<a>\r\n\xc4\x85</a>")},
        {"exactly one block", QByteArray(4096, 'x')},
        {"large", large},
    };
    for (const auto &f : files) {
        const QString path = dir.filePath(QString::fromLatin1(f.name));
        WriteBytes(path, f.bytes);
        // Pre-filled so that appending instead of replacing would show.
        QByteArray data("stale");
        ASSERT_TRUE(Platform::ReadWholeFile(path, data)) << f.name;
        EXPECT_EQ(data, f.bytes) << f.name;
    }

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // A folder, a missing file, a path below the regular file "small" written above, and an empty
    // path.
    for (const QString &path : {dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("missing")),
                                dir.filePath(QStringLiteral("small/below")), QString()}) {
        QByteArray data("stale");
        EXPECT_FALSE(Platform::ReadWholeFile(path, data)) << path.toStdString();
        EXPECT_TRUE(data.isEmpty());
    }
}

TEST(SystemTest, ListFolderNamesEveryEntryAndTellsFilesFromTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    WriteBytes(dir.filePath(QStringLiteral("plain.xml")), "x");
    WriteBytes(dir.filePath(QStringLiteral(".hidden")), "x");
    WriteBytes(dir.filePath(QString::fromUtf8("zażółć.xml")), "x");
    ASSERT_TRUE(folder.mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("plain.xml")), dir.filePath(QStringLiteral("to-file"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sub")), dir.filePath(QStringLiteral("to-folder"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling"))));

    // The stale entry must be dropped by the listing.
    std::vector<Platform::FolderEntry> entries{{QStringLiteral("stale"), true}};
    ASSERT_TRUE(Platform::ListFolder(dir.path() + QLatin1Char('/'), entries));
    QStringList seen;
    for (const Platform::FolderEntry &entry : entries)
        seen << entry.name + (entry.isFile ? QStringLiteral(" file") : QStringLiteral(" other"));
    seen.sort();
    // Links count by their target: a link to a file is a file, while a link to a folder or to
    // nothing is other. The listing holds no . or .. entries and keeps the hidden file.
    EXPECT_EQ(seen, (QStringList{".hidden file", "dangling other", "plain.xml file", "sub other", "to-file file",
                                 "to-folder other", QString::fromUtf8("zażółć.xml file")}));

    EXPECT_FALSE(Platform::ListFolder(dir.filePath(QStringLiteral("missing")), entries));
    EXPECT_TRUE(entries.empty());
    // A path that names a file fails too.
    EXPECT_FALSE(Platform::ListFolder(dir.filePath(QStringLiteral("plain.xml")), entries)) << "a file is no folder";
}

} // namespace
