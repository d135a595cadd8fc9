/*
 * Checks the general helpers against tables of inputs and expected results: text normalising,
 * Polish-letter stripping, password characters, random text, date and integer parsing, rights
 * lookup, folder emptiness and a wait that keeps processing events. Most tests loop over a local
 * array of cases and tag each failure with its input, so one run reports every mismatch rather
 * than stopping at the first. HasRight reads the shared CurrentUserRights, so its test calls
 * ResetProgramState first and then sets the string itself. The folder tests build their trees
 * inside a QTemporaryDir, which is removed when it goes out of scope.
 */
#include "core/Helpers.h"

#include "core/ProgramState.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

namespace
{

// One row of a text-mapping table; both strings are UTF-8 literals, turned into QString with
// fromUtf8 so the Polish letters survive.
struct TextCase
{
    const char *input;
    const char *expected;
};

TEST(HelpersTest, NormalizeKeyStripsPolishLettersCaseAndPunctuation)
{
    // The cases show NormalizeKey lower-cases, maps Polish letters to ASCII, keeps digits and
    // drops whitespace, punctuation and letters with no Polish mapping (É, Ö, ß) instead of
    // transliterating them; for example "É-1" keeps only "1".
    const TextCase cases[] = {
        {"Zażółć Gęślą Jaźń!", "zazolcgeslajazn"},
        {"", ""},
        {"É-1", "1"},
        {"ĄĆĘŁŃÓŚŹŻ", "acelnoszz"},
        {"Uprawnienia dozorowe D - I grupa", "uprawnieniadozorowedigrupa"},
        {"  \t ", ""},
        {"Ö ß 2026", "2026"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeKey(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

// Unlike NormalizeKey, StripPolishLetters maps each Polish letter to one ASCII letter in place and
// leaves every other character, É and spaces included, so the length never changes.
TEST(HelpersTest, StripPolishLettersKeepsLengthAndOtherCharacters)
{
    const QString text = QStringLiteral("Łódź É ĄąŻż x");
    const QString stripped = StripPolishLetters(text);
    EXPECT_EQ(stripped, QStringLiteral("Lodz É AaZz x"));
    EXPECT_EQ(stripped.size(), text.size());
    // A null QString gives a result equal to the empty QString.
    EXPECT_EQ(StripPolishLetters(QString()), QString());
}

TEST(HelpersTest, IsValidPasswordText)
{
    // Accepted texts use only ASCII letters, digits and punctuation; rejected ones are empty or
    // hold a space, an underscore, any of the three quote characters, a tab, DEL or a non-ASCII
    // letter.
    const std::pair<const char *, bool> cases[] = {
        {"abc!9", true}, {"", false},    {"ab c", false}, {"ab_c", false},  {"zażółć", false}, {"a\"b", false},
        {"a'b", false},  {"a`b", false}, {"~}|{", true},  {"tab\t", false}, {"\x7f", false},   {"!#$%&()*+", true},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(IsValidPasswordText(QString::fromUtf8(text)), valid) << text;
}

TEST(HelpersTest, RandomTextDrawsFromTheKindsAlphabet)
{
    // The generator is seeded before any RandomText call.
    RandomizeSeed();
    const QString alphabet =
        QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ~!@#$%^&*()-+\\=|[]{};:,./<>?");
    // Each pair is a kind and how many leading characters of alphabet it may use: kind 0 gives
    // digits and lower case (36), kind 1 adds upper case (62), kind 2 adds the punctuation (90);
    // the unknown kinds 5 and -1 fall back to the 36 of kind 0.
    const std::pair<int, int> kinds[] = {{0, 36}, {1, 62}, {2, 90}, {5, 36}, {-1, 36}};
    for (const auto &[kind, size] : kinds) {
        const QString text = RandomText(kind, 2000);
        ASSERT_EQ(text.size(), 2000);
        QString seen;
        for (QChar c : text) {
            ASSERT_GE(alphabet.indexOf(c), 0);
            ASSERT_LT(alphabet.indexOf(c), size) << "kind " << kind;
            if (!seen.contains(c))
                seen += c;
        }
        // With 2000 draws every character of the allowed prefix is expected to turn up; seen holds
        // the distinct ones drawn.
        EXPECT_EQ(seen.size(), size) << "kind " << kind << " should reach its whole alphabet";
    }
    // A zero or negative length gives an empty text rather than an error.
    EXPECT_TRUE(RandomText(1, 0).isEmpty());
    EXPECT_TRUE(RandomText(1, -3).isEmpty());
}

TEST(HelpersTest, DatesRoundTripThroughText)
{
    // Dates are day counts from the base date given here, so day 0 is that base date itself and
    // march5 is the count for the test date.
    const int march5 = static_cast<int>(QDate(1899, 12, 30).daysTo(QDate(2016, 3, 5)));
    EXPECT_EQ(DateToText(march5), QStringLiteral("05-03-2016"));
    EXPECT_EQ(DateToText(0), QStringLiteral("30-12-1899"));

    // TextToDate reads dd-mm-yyyy or dd/mm/yyyy with two-digit day and month, ignores text after
    // the date and returns 0 for anything it cannot read: impossible days, single-digit fields,
    // letters and year zero; year 9999 is still read.
    const std::pair<const char *, int> cases[] = {
        {"05-03-2016", march5},
        {"05/03/2016", march5},
        {"05-03-2016 extra", march5},
        {"31-02-2016", 0},
        {"", 0},
        {"5-3-2016", 0},
        {"aa-bb-cccc", 0},
        {"01-01-0000", 0},
        {"31-12-9999", static_cast<int>(QDate(1899, 12, 30).daysTo(QDate(9999, 12, 31)))},
    };
    for (const auto &[text, date] : cases)
        EXPECT_EQ(TextToDate(QString::fromUtf8(text)), date) << text;

    // ReadDate tells day 0 from a text that is no date.
    EXPECT_EQ(ReadDate(QStringLiteral("30/12/1899")), 0);
    // A leading plus sign on the day is still read as the same date.
    EXPECT_EQ(ReadDate(QStringLiteral("+5-03-2016")), march5);
    EXPECT_EQ(ReadDate(QStringLiteral("31-02-2016")), std::nullopt);
    EXPECT_EQ(ReadDate(QString()), std::nullopt);
}

TEST(HelpersTest, TextToIntAcceptsOnlySigned32BitDecimals)
{
    // The value must be the whole text: no spaces, hex prefix, exponent or trailing letters; one
    // leading sign of either kind is allowed, and anything outside the signed 32-bit range, such
    // as 2147483648, gives 0 just as unreadable text does.
    const std::pair<const char *, int> cases[] = {
        {"15780518", 15780518},
        {"-16777201", -16777201},
        {"", 0},
        {"abc", 0},
        {"2147483648", 0},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"12a", 0},
        {"-", 0},
        {" 1", 0},
        {"0x10", 0},
        {"+7", 7},
        {"1e3", 0},
        {"99999999999", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(TextToInt(QString::fromUtf8(text)), value) << text;
}

TEST(HelpersTest, HasRightNeedsTheWholeCodeBetweenTabs)
{
    ResetProgramState();
    // Rights are stored as codes each closed by tab characters; HasRight must match a whole code,
    // so 130 is not found inside 1301.
    CurrentUserRights = QStringLiteral("\t1301\t");
    EXPECT_FALSE(HasRight(130));
    EXPECT_TRUE(HasRight(1301));
    // With 1300 and 130 both present each matches on its own, while 1301, which shares the prefix
    // 130, is still refused.
    CurrentUserRights = QStringLiteral("\t1300\t130\t");
    EXPECT_TRUE(HasRight(130));
    EXPECT_TRUE(HasRight(1300));
    EXPECT_FALSE(HasRight(1301));
    // An empty rights string grants nothing, not even code 0.
    CurrentUserRights.clear();
    EXPECT_FALSE(HasRight(0));
}

TEST(HelpersTest, IsFolderEmpty)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString empty = temp.filePath(QStringLiteral("empty/"));
    const QString withFile = temp.filePath(QStringLiteral("withFile/"));
    const QString withHidden = temp.filePath(QStringLiteral("withHidden/"));
    const QString withFolder = temp.filePath(QStringLiteral("withFolder/"));
    for (const QString &folder : {empty, withFile, withHidden, withFolder})
        ASSERT_TRUE(QDir().mkpath(folder));
    // Opening a QFile for writing creates the empty file; the temporary QFile closes it when
    // destroyed.
    QFile(withFile + QStringLiteral("a.xml")).open(QIODevice::WriteOnly);
    // A dot file still counts as content, so hidden entries take part in the check.
    QFile(withHidden + QStringLiteral(".hidden")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(withFolder + QStringLiteral("sub")));

    EXPECT_TRUE(IsFolderEmpty(empty));
    EXPECT_FALSE(IsFolderEmpty(withFile));
    EXPECT_FALSE(IsFolderEmpty(withHidden));
    EXPECT_FALSE(IsFolderEmpty(withFolder));
    // A missing path and a path to a plain file both report not empty: only an existing, listable
    // folder without entries is empty.
    EXPECT_FALSE(IsFolderEmpty(temp.filePath(QStringLiteral("missing/"))));
    EXPECT_FALSE(IsFolderEmpty(withFile + QStringLiteral("a.xml")));
}

// A folder that exists but cannot be listed is not empty: taken for empty, it would get the default entries again at
// every start. Root lists any folder whatever its mode, so the listing is made to fail by leaving the process no
// file descriptor to open it with (RLIMIT_NOFILE at the lowest free descriptor); the folder itself is still found.
TEST(HelpersTest, AFolderThatCannotBeListedIsNotEmpty)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString empty = temp.filePath(QStringLiteral("empty/"));
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(IsFolderEmpty(empty));

    // dup returns the lowest free descriptor number; closing it frees that number again, and a
    // soft limit equal to it leaves no descriptor the process may open.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limited), 0);
    // The existence check runs under the limit too, showing the folder is still found when it
    // cannot be opened.
    const bool exists = QFileInfo(empty).isDir();
    const bool emptyWithoutDescriptors = IsFolderEmpty(empty);
    // Both results are held in locals and the old limit restored before any EXPECT, so the checks
    // below run with descriptors available again.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);

    EXPECT_TRUE(exists);
    EXPECT_FALSE(emptyWithoutDescriptors);
    // With descriptors back the same folder is empty again, so the earlier false came only from
    // the failed listing.
    EXPECT_TRUE(IsFolderEmpty(empty));
}

TEST(HelpersTest, WaitMillisecondsKeepsProcessingEvents)
{
    int argc = 1;
    char name[] = "core_tests";
    char *argv[] = {name, nullptr};
    // WaitMilliseconds processes events, so a QCoreApplication must exist for the single-shot
    // timer to fire; argc and argv are locals that outlive it.
    QCoreApplication app(argc, argv);

    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    WaitMilliseconds(60);
    // 59 rather than 60 allows one millisecond of rounding in the elapsed timer.
    EXPECT_GE(elapsed.elapsed(), 59);
    EXPECT_TRUE(fired);

    // An end that overflows 32 bits returns at once.
    elapsed.restart();
    // The 1000 ms bound only shows the call did not wait for the span asked.
    WaitMilliseconds(0xFFFFFFFFu);
    EXPECT_LT(elapsed.elapsed(), 1000);
}

} // namespace
