/*
 * Checks the record-file layer: fresh ids, which ids may form a path, scanning a folder of record
 * files, soft deletion and the data folders made at start. RecordFolderTest points ProgramDir and
 * DataDir at a temporary directory, writes records with WriteNewRecord and lists them with
 * ScanRecordFolder, which calls back once for each record it lists and returns counts of
 * candidates and loaded files. Record files are named zavo, kind, id and xml joined by dots,
 * matched regardless of case, and a record whose hidden leaf is "1" is left out of the listing
 * while its file stays.
 */
#include "core/RecordFiles.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlValidation.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{

TEST(RecordFilesTest, NewRecordIdIsThirtyTwoLowerHexDigitsAndNewEachTime)
{
    // An id is exactly 32 lower-case hex characters; 1000 draws gathered in a set show none
    // repeats.
    const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}$"));
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = NewRecordId();
        ASSERT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
}

TEST(RecordFilesTest, OnlyPlainIdsFormAPath)
{
    // IsPlainId accepts only ASCII letters and digits in either case; an empty id, a slash,
    // backslash, dot, space or non-ASCII letter is refused, and RecordFilePath returns an empty
    // path for exactly those ids.
    const std::pair<const char *, bool> cases[] = {
        {"0123456789abcdef0123456789abcdef", true},
        {"ABC", true},
        {"", false},
        {"../user/x", false},
        {"a/b", false},
        {"a.b", false},
        {"a b", false},
        {"ąb", false},
        {"a\\b", false},
    };
    for (const auto &[id, plain] : cases) {
        const QString text = QString::fromUtf8(id);
        EXPECT_EQ(IsPlainId(text), plain) << id;
        EXPECT_EQ(RecordFilePath(QStringLiteral("/d/"), QStringLiteral("comp"), text).isEmpty(), !plain) << id;
    }
    // The folder is used as given, trailing slash included, followed by zavo, the kind, the id and
    // xml joined by dots.
    EXPECT_EQ(RecordFilePath(QStringLiteral("/d/dict/comp/"), QStringLiteral("comp"), QStringLiteral("abc")),
              QStringLiteral("/d/dict/comp/zavo.comp.abc.xml"));
}

class RecordFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ResetProgramState clears globals left by earlier tests; ProgramDir and DataDir both
        // point into the temporary directory so record paths and DataFolderTree resolve inside it.
        ResetProgramState();
        ProgramDir = DataDir = dir.path() + QLatin1Char('/');
        folder = dir.path() + QStringLiteral("/dict/task/");
        QDir().mkpath(folder);
    }

    // Writes a record with an encoded name leaf and, only when hidden is non-null, a plain hidden
    // leaf; a null QString means no hidden leaf at all, while an empty one would write an empty
    // value.
    void Write(const QString &name, const QString &element, const QString &hidden = QString(),
               const QString &nameValue = QStringLiteral("n"))
    {
        std::vector<RecordLeaf> leaves{RecordLeaf::Encoded(QStringLiteral("name"), nameValue)};
        if (!hidden.isNull())
            leaves.push_back(RecordLeaf::Plain(QStringLiteral("hidden"), hidden));
        ASSERT_TRUE(WriteNewRecord(folder + name, element, leaves));
    }

    // Gathers each listed record as id=decoded name, sorted so the result does not depend on
    // directory order; the optional result receives the scan counts.
    QStringList Scan(const QString &kind, const QString &element, FolderScanResult *result = nullptr)
    {
        QStringList ids;
        const FolderScanResult r =
            ScanRecordFolder(folder, kind, element, {QStringLiteral("name")}, [&](const ScannedRecord &record) {
                // values[0] is the name leaf, the only leaf asked for, still encoded as stored.
                ids << record.id + QLatin1Char('=') + DecodeText(record.values[0]);
                EXPECT_TRUE(QFileInfo(record.path).isFile());
            });
        if (result)
            *result = r;
        ids.sort();
        return ids;
    }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(RecordFolderTest, ScanFindsCandidatesByPrefixKindAndHiddenFlag)
{
    Write(QStringLiteral("ZAVO.Task.ABC.xml"), QStringLiteral("task"));
    Write(QStringLiteral("zavo.task.def.xml"), QStringLiteral("task"), QStringLiteral("0"));
    Write(QStringLiteral("zavo.task.hid.xml"), QStringLiteral("task"), QStringLiteral("1"));
    Write(QStringLiteral("zavo.acti.a1.xml"), QStringLiteral("action"));
    Write(QStringLiteral("zavo.acti.a2.xml"), QStringLiteral("action"), QStringLiteral("yes"));
    Write(QStringLiteral("other.task.123.xml"), QStringLiteral("task"));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("data")));

    FolderScanResult result;
    // Candidates are the three files with the zavo prefix and task kind, whatever their case, and
    // loaded counts the hidden one though it is not listed; other.task.123.xml lacks the prefix
    // and the data subfolder is not a candidate.
    EXPECT_EQ(Scan(QStringLiteral("task"), QStringLiteral("task"), &result), (QStringList{"abc=n", "def=n"}));
    EXPECT_EQ(result.candidates, 3);
    EXPECT_EQ(result.loaded, 3);
    // With kind acti the action records are found, and a hidden value of "yes" hides nothing: only
    // "1" does.
    EXPECT_EQ(Scan(QStringLiteral("acti"), QStringLiteral("action")), (QStringList{"a1=n", "a2=n"}));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("zavo.task.hid.xml"))) << "a hidden record keeps its file";
}

TEST_F(RecordFolderTest, UnloadableCandidatesAreCountedButNotListed)
{
    // With an empty kind any name starting with zavo is a candidate, even zavofolder; here two
    // candidates are folders and one has an id that is not plain, so all three count but none
    // loads.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("zavofolder")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("zavo.task.sub.xml")));
    QFile bad(folder + QStringLiteral("zavo.task.a-b.xml"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.close();

    FolderScanResult result;
    EXPECT_TRUE(Scan(QString(), QStringLiteral("task"), &result).isEmpty());
    EXPECT_EQ(result.candidates, 3);
    EXPECT_EQ(result.loaded, 0);
    // AllFailed holds only when there were candidates and none loaded, so the empty
    // FolderScanResult below is no failure.
    EXPECT_TRUE(result.AllFailed());

    // Damaged leaves still load: the record is listed with empty values.
    QFile damaged(folder + QStringLiteral("zavo.task.ok.xml"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The bytes do not form a proper record, yet the file loads and its name leaf reads as empty.
    damaged.write("\xff\xfe garbage <name>@QQ</name>\r\n");
    damaged.close();
    EXPECT_EQ(Scan(QString(), QStringLiteral("task"), &result), QStringList{"ok="});
    EXPECT_FALSE(result.AllFailed());
    EXPECT_FALSE(FolderScanResult{}.AllFailed()) << "an empty folder is no failure";
}

TEST_F(RecordFolderTest, AFolderThatCannotBeListedFailsButAMissingOneIsEmpty)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &path)> arrange;
        bool failed;
    } cases[] = {
        {"missing", [](const QString &path) { ASSERT_TRUE(QDir(path).removeRecursively()); }, false},
        {"a file in its place",
         [](const QString &path) {
             ASSERT_TRUE(QDir(path).removeRecursively());
             QFile file(QDir::cleanPath(path));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh folder: the file a previous case left in its place is
        // removed and the folder made again.
        QFile::remove(QDir::cleanPath(folder));
        QDir().mkpath(folder);
        Write(QStringLiteral("zavo.task.abc.xml"), QStringLiteral("task"));
        // A missing folder scans as empty without failing, but a file standing where the folder
        // should be counts as a failure.
        c.arrange(folder);
        FolderScanResult result;
        EXPECT_TRUE(Scan(QStringLiteral("task"), QStringLiteral("task"), &result).isEmpty());
        EXPECT_EQ(result.AllFailed(), c.failed);
    }
}

TEST_F(RecordFolderTest, ScanGivesTheLeavesAskedForInTheirOrder)
{
    ASSERT_TRUE(WriteNewRecord(folder + QStringLiteral("zavo.task.abc.xml"), QStringLiteral("task"),
                               {RecordLeaf::Encoded(QStringLiteral("name"), QStringLiteral("n")),
                                RecordLeaf::Encoded(QStringLiteral("text"), QString(5000, QLatin1Char('t'))),
                                RecordLeaf::Plain(QStringLiteral("hiddenflag"), QStringLiteral("1")),
                                RecordLeaf::Plain(QStringLiteral("owner"), QStringLiteral("o1"))}));
    std::vector<QStringList> seen;
    // Values come back in the order asked, not file order; a leaf the record lacks gives an empty
    // string, plain leaves come back as stored and encoded ones need DecodeText.
    ScanRecordFolder(folder, QString(), QStringLiteral("task"),
                     {QStringLiteral("owner"), QStringLiteral("missing"), QStringLiteral("name")},
                     [&](const ScannedRecord &record) { seen.push_back(record.values); });
    // hiddenflag set to 1 leaves the record listed: only a leaf named exactly hidden hides it.
    ASSERT_EQ(seen.size(), 1u) << "a leaf whose name only starts with hidden hides nothing";
    ASSERT_EQ(seen[0].size(), 3);
    EXPECT_EQ(seen[0][0], QStringLiteral("o1"));
    EXPECT_EQ(seen[0][1], QString());
    EXPECT_EQ(DecodeText(seen[0][2]), QStringLiteral("n"));
}

TEST_F(RecordFolderTest, SoftDeleteHidesTheRecordAndKeepsTheFile)
{
    Write(QStringLiteral("zavo.task.abc.xml"), QStringLiteral("task"));
    const QString path = folder + QStringLiteral("zavo.task.abc.xml");
    // SoftDeleteRecord marks the record hidden so scans skip it, while the file stays in the
    // folder and still validates; a file that does not exist makes it return false.
    ASSERT_TRUE(SoftDeleteRecord(path, QStringLiteral("task")));
    EXPECT_TRUE(Scan(QStringLiteral("task"), QStringLiteral("task")).isEmpty());
    EXPECT_FALSE(IsFolderEmpty(folder));
    // status receives a code from the validator; only the returned bool is checked.
    int status = -1;
    EXPECT_TRUE(ValidateXmlFile(path, status));
    EXPECT_FALSE(SoftDeleteRecord(folder + QStringLiteral("zavo.task.missing.xml"), QStringLiteral("task")));
}

TEST_F(RecordFolderTest, DataFolderTreeIsCreatedInOrder)
{
    const QStringList tree = DataFolderTree();
    // DataFolderTree lists 19 folders in creation order, starting with the help folder under
    // ProgramDir, then user under DataDir, and ending with dict/task; CreateDataFolderTree must
    // leave every one as a directory.
    ASSERT_EQ(tree.size(), 19);
    EXPECT_EQ(tree.first(), ProgramDir + QStringLiteral("help/"));
    EXPECT_EQ(tree[1], DataDir + QStringLiteral("user/"));
    EXPECT_EQ(tree.last(), DataDir + QStringLiteral("dict/task/"));
    CreateDataFolderTree();
    for (const QString &folder : tree)
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

} // namespace
