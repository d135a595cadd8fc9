/*
 * Drives StartSequence::Run against a local test HTTP server that serves the version text, the
 * scrambled installer package and its signature. FakeWindows records each window the sequence
 * shows, and a startProgram hook records which program would start instead of starting it. A
 * decision table fixes, for each version reply and for an installer already on disk, the expected
 * questions, starts, files and package downloads. The same rows are rerun with forced deletion and
 * verification failures, and parameterized bad replies check that nothing is offered. Single tests
 * cover re-verification right before start, planted symbolic links, deadlines and a real detached
 * start.
 */
#include "launcher/StartSequence.h"

#include "core/ProgramState.h"
#include "core/UserFiles.h"
#include "launcher/StartTypeCode.h"
#include "tests/launcher/LauncherTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace
{

// Records what the sequence shows and answers the question as told.
class FakeWindows : public StartSequenceWindows
{
public:
    // Each window method only appends a tag to shown, so a test can compare the whole sequence of
    // windows at once.
    void ShowMissingProgram() override { shown << QStringLiteral("missing"); }
    bool AskToInstallUpdate() override
    {
        shown << QStringLiteral("question");
        // whileAsked runs while the question is open, which lets a test change files between the
        // question and the installer's start. The answer returned is install.
        if (whileAsked)
            whileAsked();
        return install;
    }
    void ShowPaidUpdate() override { shown << QStringLiteral("paid"); }
    void ShowInstallerNotStarted() override { shown << QStringLiteral("not started"); }

    QStringList shown;
    bool install = false;
    std::function<void()> whileAsked;
};

class StartSequenceTest : public LauncherFolders
{
public:
    void SetUp() override
    {
        LauncherFolders::SetUp();
        ASSERT_TRUE(server.IsListening());
        // The main program must exist, or the sequence stops at the missing-program message.
        ASSERT_TRUE(WriteFile(MainProgram(), "#!/bin/sh\n"));
        settings.server = server.Address();
        settings.publicKey = key.PublicKey();
        // A 300 ms HTTP timeout keeps the cases with a silent server short; startWaitMs 0 removes
        // any wait after a start.
        settings.httpTimeoutMs = 300;
        settings.startWaitMs = 0;
        // Nothing is started here: the hook checks that the program lies directly in ProgramDir,
        // records its file name and reports success.
        settings.startProgram = [this](const QString &path) {
            EXPECT_EQ(QFileInfo(path).path() + QLatin1Char('/'), ProgramDir);
            started << QFileInfo(path).fileName();
            return true;
        };
    }

    StartOutcome Run()
    {
        // A fresh sequence is made on each call, so a second Run sees only what the first left on
        // disk and on the server.
        StartSequence sequence(windows, settings);
        return sequence.Run();
    }

    // The server offers a free update whose installer is installerBytes, signed by the maker.
    void ServeUpdate(const char *version = "1;0;35;")
    {
        // The package is the key block followed by the scrambled installer, but the signature
        // covers the plain installer bytes, so the sequence must unscramble before verifying. The
        // default "1;0;35;" is one build above "1;0;34;", which the decision table treats as the
        // same version.
        server.SetAnswer(kVersionPath, 200, version);
        server.SetAnswer(kPackagePath, 200, MakePackage(keyBlock, installerBytes));
        server.SetAnswer(kSignaturePath, 200, key.Sign(installerBytes));
    }

    static QString MainProgram() { return ProgramDir + QStringLiteral("program.zavo"); }
    static QString Installer() { return ProgramDir + QStringLiteral("instaluj.rv3381"); }
    // The download lands beside the installer under a ".new" name, and no run may leave it behind.
    static QString Package() { return ProgramDir + QStringLiteral("instaluj.rv3381.new"); }

    TestHttpServer server;
    TestSigningKey key;
    FakeWindows windows;
    StartSequenceSettings settings;
    QStringList started;
    QByteArray installerBytes = PatternBytes(3000, 21);
    // 256 bytes, the length of key block that MakePackage reads its key from.
    QByteArray keyBlock = PatternBytes(256, 22);
};

const QString kMain = QStringLiteral("program.zavo");
const QString kInstaller = QStringLiteral("instaluj.rv3381");

struct TableRow
{
    const char *name;
    const char *version;
    bool installerBefore; // a signed installer from an earlier start is on disk
    bool install;         // the answer to the question
    // shown lists the window tags expected, in order; started is the single program name expected
    // to start.
    QStringList shown;
    QString started;
    bool installerAfter;
    // How many times the package may be fetched: 0 when the installer on disk is used or no
    // installer is wanted.
    int packageRequests;
};

// Lets gtest print a row by its name instead of by its raw bytes.
void PrintTo(const TableRow &row, std::ostream *os)
{
    *os << row.name;
}

class DecisionTableTest : public StartSequenceTest, public ::testing::WithParamInterface<TableRow>
{
};

TEST_P(DecisionTableTest, Row)
{
    const TableRow &row = GetParam();
    ServeUpdate(row.version);
    windows.install = row.install;
    if (row.installerBefore) {
        ASSERT_TRUE(WriteFile(Installer(), installerBytes));
    }

    const StartOutcome outcome = Run();

    // The expected outcome follows from which program the row expects to start.
    EXPECT_EQ(outcome, row.started == kInstaller ? StartOutcome::Installer : StartOutcome::MainProgram);
    EXPECT_EQ(windows.shown, row.shown);
    EXPECT_EQ(started, QStringList{row.started});
    EXPECT_EQ(QFileInfo::exists(Installer()), row.installerAfter);
    if (row.installerAfter) {
        EXPECT_EQ(ReadFile(Installer()), installerBytes);
    }
    if (row.started == kInstaller) {
        // An installer that is started must have been made executable.
        EXPECT_TRUE(QFileInfo(Installer()).isExecutable());
    }
    // The package file is gone afterwards, whether it was unscrambled, rejected or never fetched.
    EXPECT_FALSE(QFileInfo::exists(Package()));
    EXPECT_EQ(server.RequestCount(kPackagePath), row.packageRequests);
    EXPECT_EQ(server.RequestCount(kVersionPath), 1);
    // The start file is written on every path that starts a program.
    EXPECT_TRUE(CheckStartFile());
    // Every request must be a GET carrying the same fixed Accept and User-Agent headers.
    for (const TestHttpServer::Request &request : server.Requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
        EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    }
}

const QStringList kNone;
const QStringList kQuestion{QStringLiteral("question")};
const QStringList kPaid{QStringLiteral("paid")};

// Versions read as major;minor;build, with "1;0;34;" as the running version. An equal or lower
// version offers nothing and removes an old installer. A higher build or minor within major 1
// asks, downloads only when no signed installer is on disk, and keeps the installer when declined.
// Major 2 or 0 shows the paid message and offers nothing.
const TableRow kDecisionTable[] = {
    {"SameVersionDeletesLeftoverInstaller", "1;0;34;", true, false, kNone, kMain, false, 0},
    {"OlderVersion", "1;0;33;", false, false, kNone, kMain, false, 0},
    {"NewerBuildInstalled", "1;0;35;", false, true, kQuestion, kInstaller, true, 1},
    {"NewerMinorDeclined", "1;1;0;", false, false, kQuestion, kMain, true, 1},
    {"InstallerOnDiskNotFetchedAgain", "1;0;35;", true, true, kQuestion, kInstaller, true, 0},
    {"NextMajorKeepsInstaller", "2;0;0;", true, false, kPaid, kMain, true, 0},
    {"MajorZero", "0;0;0;", false, false, kPaid, kMain, false, 0},
};

// Each test is named after its row.
INSTANTIATE_TEST_SUITE_P(StartSequence, DecisionTableTest, ::testing::ValuesIn(kDecisionTable),
                         [](const ::testing::TestParamInfo<TableRow> &info) { return std::string(info.param.name); });

// Whatever fails around the check, only a positive result offers the installer: a file that a failed delete left
// behind never is.
struct GateFault
{
    const char *name;
    std::function<void(StartSequenceTest &)> arrange;
};

// Each entry breaks the check around the installer: deleting always fails, the verifier always
// refuses, or both. The first entry also serves a signature from an unrelated key.
const GateFault kGateFaults[] = {
    {"DeleteFailsSignatureWrong",
     [](StartSequenceTest &t) {
         t.settings.removeFile = [](const QString &) { return false; };
         t.server.SetAnswer(kSignaturePath, 200, TestSigningKey().Sign(t.installerBytes));
     }},
    {"VerificationFails",
     [](StartSequenceTest &t) {
         t.settings.verifyInstaller = [](const QString &, const QByteArray &) { return false; };
     }},
    {"DeleteAndVerificationFail",
     [](StartSequenceTest &t) {
         t.settings.removeFile = [](const QString &) { return false; };
         t.settings.verifyInstaller = [](const QString &, const QByteArray &) { return false; };
     }},
};

class InstallerGateTest : public StartSequenceTest,
                          public ::testing::WithParamInterface<std::tuple<TableRow, GateFault>>
{
};

TEST_P(InstallerGateTest, NeverStartsTheInstaller)
{
    // Every table row runs with every fault and with install answered yes. Rows that would
    // otherwise start the installer must now start the main program without asking.
    const auto &[row, fault] = GetParam();
    ServeUpdate(row.version);
    windows.install = true;
    if (row.installerBefore) {
        ASSERT_TRUE(WriteFile(Installer(), installerBytes));
    }
    // Arranged after the installer is written, so rows that have a leftover installer keep one
    // that cannot be removed.
    fault.arrange(*this);

    EXPECT_EQ(Run(), StartOutcome::MainProgram);
    EXPECT_EQ(started, QStringList{kMain});
    EXPECT_FALSE(windows.shown.contains(QStringLiteral("question")));
}

INSTANTIATE_TEST_SUITE_P(StartSequence, InstallerGateTest,
                         ::testing::Combine(::testing::ValuesIn(kDecisionTable), ::testing::ValuesIn(kGateFaults)),
                         [](const ::testing::TestParamInfo<std::tuple<TableRow, GateFault>> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A package left by an earlier run, holding an installer the served signature fits, never stands in for one that
// failed to arrive or to be written.
TEST_F(StartSequenceTest, AStalePackageIsNotUsedWhenTheNewOneFails)
{
    // With 600 bytes the stale package is 856 bytes, under the 2048-byte limit, while the
    // 5000-byte answer served below is above it.
    installerBytes = PatternBytes(600, 23);
    const struct
    {
        const char *name;
        int status;
    } cases[] = {{"download fails", 404}, {"write fails", 200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ServeUpdate();
        // Beyond the file size limit below, so its write fails.
        server.SetAnswer(kPackagePath, c.status, PatternBytes(5000, 24));
        // The stale package holds the very installer the served signature fits, so using it would
        // pass verification.
        ASSERT_TRUE(WriteFile(Package(), MakePackage(keyBlock, installerBytes)));
        windows.install = true;
        windows.shown.clear();
        started.clear();
        {
            // The limit covers only this Run, so the assertions after it read files without it.
            FileSizeLimit limit(2048);
            EXPECT_EQ(Run(), StartOutcome::MainProgram);
        }
        // In both cases nothing is offered, and both the stale package and the installer are gone.
        EXPECT_TRUE(windows.shown.isEmpty());
        EXPECT_EQ(started, QStringList{kMain});
        EXPECT_FALSE(QFileInfo::exists(Package()));
        EXPECT_FALSE(QFileInfo::exists(Installer()));
    }
}

TEST_F(StartSequenceTest, TheInstallerIsCheckedAgainRightBeforeItsStart)
{
    ServeUpdate();
    windows.install = true;
    // Changed on disk while the question is open.
    windows.whileAsked = [this] {
        // Flips one bit after the installer was verified and the question shown. The sequence
        // checks again before the start, reports "not started" and deletes the file.
        QByteArray changed = installerBytes;
        changed[10] = static_cast<char>(changed[10] ^ 1);
        ASSERT_TRUE(WriteFile(Installer(), changed));
    };

    EXPECT_EQ(Run(), StartOutcome::MainProgram);
    EXPECT_EQ(windows.shown, (QStringList{QStringLiteral("question"), QStringLiteral("not started")}));
    EXPECT_EQ(started, QStringList{kMain});
    EXPECT_FALSE(QFileInfo::exists(Installer())) << "an installer that fails the check is deleted";
}

TEST_F(StartSequenceTest, AFailedInstallerStartIsReportedAndTheMainProgramStarts)
{
    ServeUpdate();
    windows.install = true;
    // Starting the installer fails while starting the main program succeeds, so the report comes
    // first and the main program starts after the failed attempt.
    settings.startProgram = [this](const QString &path) {
        started << QFileInfo(path).fileName();
        return QFileInfo(path).fileName() != kInstaller;
    };

    EXPECT_EQ(Run(), StartOutcome::MainProgram);
    EXPECT_EQ(windows.shown, (QStringList{QStringLiteral("question"), QStringLiteral("not started")}));
    EXPECT_EQ(started, (QStringList{kInstaller, kMain}));
}

TEST_F(StartSequenceTest, ASignedEmptyInstallerIsNotOffered)
{
    // An empty installer with a valid signature is still not offered; one byte is enough, as a
    // later test shows.
    installerBytes.clear();
    ServeUpdate();
    windows.install = true;
    EXPECT_EQ(Run(), StartOutcome::MainProgram);
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_EQ(started, QStringList{kMain});
    EXPECT_FALSE(QFileInfo::exists(Installer()));
}

// Links planted under the package, installer and start-file names are replaced, never written through, whether
// their targets exist or not.
TEST_F(StartSequenceTest, PlantedLinksLeaveTheirTargetsUntouched)
{
    // Runs twice: once with links to existing files, once with links that point at nothing.
    for (const bool targetsExist : {true, false}) {
        SCOPED_TRACE(targetsExist ? "targets exist" : "dangling links");
        QTemporaryDir elsewhere;
        const QString names[] = {Package(), Installer(), StartFilePath()};
        QStringList targets;
        for (const QString &name : names) {
            const QString target = elsewhere.filePath(QFileInfo(name).fileName());
            if (targetsExist) {
                ASSERT_TRUE(WriteFile(target, "keep me"));
            }
            // Any earlier file is removed so that the link can take its name.
            QFile::remove(name);
            ASSERT_TRUE(QFile::link(target, name));
            targets << target;
        }
        // The package link stays until the download replaces it, so it is served afresh.
        ServeUpdate();
        windows.install = true;
        windows.shown.clear();
        started.clear();

        // The installer is still fetched, verified and started through the planted names.
        EXPECT_EQ(Run(), StartOutcome::Installer);
        for (const QString &target : std::as_const(targets)) {
            if (targetsExist) {
                // Existing targets keep their content and dangling targets are not created, so
                // nothing was written through a link.
                EXPECT_EQ(ReadFile(target), "keep me") << target.toStdString();
            } else {
                EXPECT_FALSE(QFileInfo::exists(target)) << target.toStdString();
            }
        }
        EXPECT_FALSE(QFileInfo(Installer()).isSymLink());
        EXPECT_EQ(ReadFile(Installer()), installerBytes);
        EXPECT_FALSE(QFileInfo(StartFilePath()).isSymLink());
        EXPECT_TRUE(CheckStartFile());
        // Neither a package file nor a link under its name is left.
        EXPECT_FALSE(QFileInfo(Package()).exists() || QFileInfo(Package()).isSymLink());
        // Nothing but the three files is left behind in the folders.
        EXPECT_EQ(QDir(ProgramDir).entryList(QDir::Files | QDir::System), (QStringList{kInstaller, kMain}));
        QFile::remove(Installer());
    }
}

TEST_F(StartSequenceTest, WithoutTheMainProgramNothingHappensButTheMessage)
{
    ServeUpdate();
    ASSERT_TRUE(QFile::remove(MainProgram()));
    // First with no file at all, then with a folder in its place, which must count as missing too.
    for (const bool folderInItsPlace : {false, true}) {
        if (folderInItsPlace) {
            ASSERT_TRUE(QDir().mkpath(MainProgram()));
        }
        windows.shown.clear();
        // The sequence stops before any request, any start and any start file.
        EXPECT_EQ(Run(), StartOutcome::MainProgramMissing);
        EXPECT_EQ(windows.shown, QStringList{QStringLiteral("missing")});
        EXPECT_TRUE(started.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(StartFilePath()));
        EXPECT_TRUE(server.Requests().isEmpty());
    }
}

TEST_F(StartSequenceTest, DeclinedInstallerIsOfferedAgainWithoutANewDownload)
{
    ServeUpdate();
    // Both runs decline the offer: the first downloads the installer, the second finds the signed
    // one on disk.
    Run();
    Run();
    EXPECT_EQ(windows.shown, (QStringList{QStringLiteral("question"), QStringLiteral("question")}));
    EXPECT_EQ(started, (QStringList{kMain, kMain}));
    EXPECT_EQ(server.RequestCount(kPackagePath), 1);
    // The signature is fetched on each run because the kept installer is verified again.
    EXPECT_EQ(server.RequestCount(kSignaturePath), 2) << "the installer on disk is verified again";
    EXPECT_EQ(ReadFile(Installer()), installerBytes);
}

// Whatever goes wrong, the launcher shows nothing, keeps no installer and starts the main program.
struct BadCase
{
    const char *name;
    std::function<void(StartSequenceTest &)> arrange;
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name;
}

class NothingOfferedTest : public StartSequenceTest, public ::testing::WithParamInterface<BadCase>
{
};

TEST_P(NothingOfferedTest, MainProgramStarts)
{
    ServeUpdate();
    // Each case arranges its failure on top of a valid update that is already being served.
    GetParam().arrange(*this);

    EXPECT_EQ(Run(), StartOutcome::MainProgram);
    EXPECT_EQ(windows.shown, QStringList());
    EXPECT_EQ(started, QStringList{kMain});
    // isFile rather than exists, so a folder that a case puts at the package path does not count
    // as a file left behind.
    EXPECT_FALSE(QFileInfo(Installer()).isFile());
    EXPECT_FALSE(QFileInfo(Package()).isFile());
    EXPECT_TRUE(CheckStartFile());
}

// The server accepts the request and never replies, so only the client's own limits end it.
TestHttpServer::Response Never()
{
    TestHttpServer::Response response;
    response.kind = TestHttpServer::Response::NeverAnswer;
    return response;
}

// The server closes the connection without any reply.
TestHttpServer::Response Closed()
{
    TestHttpServer::Response response;
    response.kind = TestHttpServer::Response::Close;
    return response;
}

// A signed installer from an earlier start lies on disk; a version text that is not a free update removes it.
void VersionAnswer(StartSequenceTest &t, int status, const QByteArray &body)
{
    ASSERT_TRUE(WriteFile(StartSequenceTest::Installer(), t.installerBytes));
    t.server.SetAnswer(kVersionPath, status, body);
}

void PackageOf(StartSequenceTest &t, qsizetype size)
{
    t.server.SetAnswer(kPackagePath, 200, PatternBytes(size, 31));
}

// Version replies that must count as no free update: no final semicolon, letters, nothing, a field
// larger than a 32-bit integer holds, oversized or binary bodies, error statuses, no reply, a
// closed connection, padding past the size limit, a reply slower than the small-request deadline,
// and a port where nothing listens.
INSTANTIATE_TEST_SUITE_P(
    BadVersion, NothingOfferedTest,
    ::testing::Values(
        BadCase{"NoFinalSemicolon", [](StartSequenceTest &t) { VersionAnswer(t, 200, "1;0;35"); }},
        BadCase{"Letters", [](StartSequenceTest &t) { VersionAnswer(t, 200, "abc"); }},
        BadCase{"EmptyBody", [](StartSequenceTest &t) { VersionAnswer(t, 200, ""); }},
        BadCase{"FieldTooLarge", [](StartSequenceTest &t) { VersionAnswer(t, 200, "99999999999;0;0;"); }},
        BadCase{"TenMegabytes",
                [](StartSequenceTest &t) { VersionAnswer(t, 200, QByteArray(10LL * 1024 * 1024, '7')); }},
        BadCase{"BinaryJunk", [](StartSequenceTest &t) { VersionAnswer(t, 200, PatternBytes(5000, 41)); }},
        BadCase{"Status404", [](StartSequenceTest &t) { VersionAnswer(t, 404, "1;0;35;"); }},
        BadCase{"Status500", [](StartSequenceTest &t) { VersionAnswer(t, 500, "1;0;35;"); }},
        BadCase{"NeverAnswers",
                [](StartSequenceTest &t) {
                    VersionAnswer(t, 200, "");
                    // Replaces the answer just set with one that never comes.
                    t.server.SetResponse(kVersionPath, Never());
                }},
        BadCase{"ClosedWithoutAnswer",
                [](StartSequenceTest &t) {
                    VersionAnswer(t, 200, "");
                    t.server.SetResponse(kVersionPath, Closed());
                }},
        BadCase{"FreeUpdateAboveTheSizeLimit",
                [](StartSequenceTest &t) { VersionAnswer(t, 200, "1;0;35;" + QByteArray(64LL * 1024, ' ')); }},
        BadCase{"FreeUpdateTricklingPastTheDeadline",
                [](StartSequenceTest &t) {
                    VersionAnswer(t, 200, "");
                    TestHttpServer::Response trickle;
                    trickle.body = "1;0;35;" + QByteArray(200, ' ');
                    // A valid version followed by 200 padding bytes, sent with 50 ms between
                    // pieces. Each pause is shorter than the 300 ms timeout, so only the 500 ms
                    // deadline can end the request.
                    trickle.trickleMs = 50;
                    t.server.SetResponse(kVersionPath, trickle);
                    t.settings.smallRequestDeadlineMs = 500;
                }},
        BadCase{"ClosedPort",
                [](StartSequenceTest &t) {
                    VersionAnswer(t, 200, "1;0;35;");
                    // Points the sequence at a port where nothing listens, so the connection is
                    // refused.
                    t.settings.server = QStringLiteral("127.0.0.1:%1").arg(TestHttpServer::ClosedPort());
                }}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

// The signature served is the maker's one for the real installer, so a damaged package never matches it.
INSTANTIATE_TEST_SUITE_P(
    BadPackage, NothingOfferedTest,
    ::testing::Values(BadCase{"Empty", [](StartSequenceTest &t) { PackageOf(t, 0); }},
                      BadCase{"OneByte", [](StartSequenceTest &t) { PackageOf(t, 1); }},
                      BadCase{"KeyBlockOnly", [](StartSequenceTest &t) { PackageOf(t, 256); }},
                      BadCase{"OneInstallerByte", [](StartSequenceTest &t) { PackageOf(t, 257); }},
                      BadCase{"Status404", [](StartSequenceTest &t) { t.server.SetAnswer(kPackagePath, 404, "x"); }},
                      BadCase{"TricklesPastTheDeadline",
                              [](StartSequenceTest &t) {
                                  // 3256 bytes sent 4 at a time every 20 ms would take about 16 s,
                                  // far past the 500 ms deadline for the whole download.
                                  TestHttpServer::Response trickle;
                                  trickle.body = MakePackage(t.keyBlock, t.installerBytes);
                                  trickle.trickleMs = 20;
                                  trickle.trickleBytes = 4;
                                  t.server.SetResponse(kPackagePath, trickle);
                                  t.settings.httpDeadlineMs = 500;
                              }},
                      BadCase{"NeverAnswers",
                              [](StartSequenceTest &t) { t.server.SetResponse(kPackagePath, Never()); }},
                      BadCase{"CannotBeWritten",
                              [](StartSequenceTest &t) {
                                  // A folder at the package path makes the download impossible to
                                  // write; t is not needed here.
                                  ASSERT_TRUE(QDir().mkpath(StartSequenceTest::Package()));
                                  (void)t;
                              }}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

// Signature failures: missing, one byte short, one bit changed, made with another key, never
// answered, no key configured, or the installer on disk changed after it was signed.
INSTANTIATE_TEST_SUITE_P(
    BadSignature, NothingOfferedTest,
    ::testing::Values(BadCase{"Missing", [](StartSequenceTest &t) { t.server.RemoveResponse(kSignaturePath); }},
                      BadCase{"Truncated",
                              [](StartSequenceTest &t) {
                                  // 63 bytes, one short of an Ed25519 signature.
                                  t.server.SetAnswer(kSignaturePath, 200, t.key.Sign(t.installerBytes).left(63));
                              }},
                      BadCase{"OneBitWrong",
                              [](StartSequenceTest &t) {
                                  QByteArray signature = t.key.Sign(t.installerBytes);
                                  signature[0] = static_cast<char>(signature[0] ^ 1);
                                  t.server.SetAnswer(kSignaturePath, 200, signature);
                              }},
                      BadCase{"AnotherKey",
                              [](StartSequenceTest &t) {
                                  t.server.SetAnswer(kSignaturePath, 200, TestSigningKey().Sign(t.installerBytes));
                              }},
                      BadCase{"NeverAnswers",
                              [](StartSequenceTest &t) { t.server.SetResponse(kSignaturePath, Never()); }},
                      BadCase{"NoKeyConfigured",
                              [](StartSequenceTest &t) {
                                  // A signed installer lies on disk; with no key configured it
                                  // must be removed, not offered.
                                  ASSERT_TRUE(WriteFile(StartSequenceTest::Installer(), t.installerBytes));
                                  t.settings.publicKey.clear();
                              }},
                      BadCase{"InstallerOnDiskChanged",
                              [](StartSequenceTest &t) {
                                  // The served signature fits the original bytes, so this changed
                                  // copy on disk must fail the check and be removed.
                                  QByteArray changed = t.installerBytes;
                                  changed[0] = static_cast<char>(changed[0] ^ 1);
                                  ASSERT_TRUE(WriteFile(StartSequenceTest::Installer(), changed));
                              }}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

TEST_F(StartSequenceTest, ASignedOneByteInstallerIsOffered)
{
    // One byte is the smallest installer that is offered.
    installerBytes = "x";
    ServeUpdate();
    Run();
    EXPECT_EQ(windows.shown, QStringList{QStringLiteral("question")});
    EXPECT_EQ(ReadFile(Installer()), "x");
}

// The short limit is for the few bytes of the version text and the signature; the package keeps its own.
TEST_F(StartSequenceTest, ThePackageMayTakeLongerThanASmallRequest)
{
    ServeUpdate();
    // 3256 bytes sent 400 at a time every 60 ms take about half a second, past the 300 ms
    // small-request deadline, yet the package is accepted because it has its own deadline.
    settings.smallRequestDeadlineMs = 300;
    TestHttpServer::Response slow;
    slow.body = MakePackage(keyBlock, installerBytes);
    slow.trickleMs = 60;
    slow.trickleBytes = 400;
    server.SetResponse(kPackagePath, slow);

    Run();
    EXPECT_EQ(windows.shown, QStringList{QStringLiteral("question")});
    EXPECT_EQ(ReadFile(Installer()), installerBytes);
}

TEST_F(StartSequenceTest, WithoutAKeyNoPackageIsFetched)
{
    ServeUpdate();
    // Without a key no verification can pass, so the package is never requested.
    settings.publicKey.clear();
    Run();
    EXPECT_EQ(server.RequestCount(kPackagePath), 0);
    EXPECT_EQ(started, QStringList{kMain});
}

TEST_F(StartSequenceTest, FoldersFollowTheExecutableAndTheUserConfiguration)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // ConfigDir is XDG_CONFIG_HOME plus "zumt/zavo/", with a "temp" folder made inside it.
    qputenv("XDG_CONFIG_HOME", configFolder.path().toUtf8());
    SetUpLauncherFolders();
    EXPECT_EQ(ProgramDir, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    EXPECT_EQ(DataDir, ProgramDir);
    EXPECT_EQ(ConfigDir, configFolder.path() + QStringLiteral("/zumt/zavo/"));
    EXPECT_TRUE(QFileInfo(ConfigDir + QStringLiteral("temp")).isDir());

    // A folder that cannot be made is passed over.
    ASSERT_TRUE(WriteFile(configFolder.filePath(QStringLiteral("plain")), "file"));
    // XDG_CONFIG_HOME now names a plain file, under which no folder can be made. ConfigDir is
    // still set from it, and SetUpLauncherFolders carries on.
    qputenv("XDG_CONFIG_HOME", configFolder.filePath(QStringLiteral("plain")).toUtf8());
    SetUpLauncherFolders();
    EXPECT_EQ(ConfigDir, configFolder.filePath(QStringLiteral("plain/zumt/zavo/")));
    // Restores the variable as it was saved, unsetting it if it was unset before.
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

QString WaitForStartRecord(const QString &program)
{
    // The script renames a finished temporary file to "<program>.started", so the file is complete
    // once it exists. It is polled every 10 ms for up to 10 s; its trimmed content is the working
    // folder, or empty when the wait times out.
    const QString record = program + QStringLiteral(".started");
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && !QFileInfo::exists(record))
        QThread::msleep(10);
    return QString::fromLocal8Bit(ReadFile(record)).trimmed();
}

TEST_F(StartSequenceTest, ProgramsStartDetachedInTheProgramFolder)
{
    // Stand-ins that record their working folder; the installer one arrives scrambled in the package.
    const QByteArray standIn = "#!/bin/sh\npwd > \"$0.tmp\" && mv \"$0.tmp\" \"$0.started\"\n";
    ASSERT_TRUE(WriteFile(MainProgram(), standIn));
    // The main program needs the owner execute bit to start; the installer gets its own from the
    // sequence.
    ASSERT_TRUE(QFile::setPermissions(MainProgram(), QFile::permissions(MainProgram()) | QFile::ExeOwner));
    installerBytes = standIn;
    ServeUpdate();
    // With no hook, the sequence starts real processes.
    settings.startProgram = nullptr;
    // Canonical paths are compared, so a symbolic link in the temporary folder's path makes no
    // difference.
    const QString programFolder = QFileInfo(ProgramDir).canonicalFilePath();

    windows.install = true;
    EXPECT_EQ(Run(), StartOutcome::Installer);
    EXPECT_EQ(QFileInfo(WaitForStartRecord(Installer())).canonicalFilePath(), programFolder);
    // Starting the installer does not also start the main program.
    EXPECT_FALSE(QFileInfo::exists(MainProgram() + QStringLiteral(".started")));

    // The reply now names the running version, so the second run starts only the main program.
    server.SetAnswer(kVersionPath, 200, "1;0;34;");
    EXPECT_EQ(Run(), StartOutcome::MainProgram);
    EXPECT_EQ(QFileInfo(WaitForStartRecord(MainProgram())).canonicalFilePath(), programFolder);
}

} // namespace
