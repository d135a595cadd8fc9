/*
 * Checks the test helper that answers modal windows. Expect queues steps that run in order on
 * modal windows of the named class, each while that window's own modal loop is running. The tests
 * cover a step that opens a nested modal window, two steps on one window, and a window opened
 * later from a timer. They also cover the failures the driver reports: a failed check inside a
 * step, a window of the wrong class, a step that never ran, and an unanswered window that a
 * watchdog closes.
 */
#include "tests/support/ModalDriver.h"

#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ConventionDialog.h"
#include "core/ui/ImageButton.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/TarvolimiaSelectCode.h"
#include "core/ui/WindowOpening.h"

#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

// A window whose button asks a question, as list windows do before deleting.
class AskingDialog : public ConventionDialog
{
public:
    // Builds a 200 by 100 window with the given title.
    AskingDialog() : ConventionDialog(200, 100, QStringLiteral("Lista"))
    {
        auto *remove = new ImageButton(this, QStringLiteral("AskingDelete"), QStringLiteral("Delete"),
                                       QStringLiteral("Usuń"), QPoint(8, 60), QPoint(38, 68));
        // The answer is stored so the outer step can check it once the nested question has
        // returned.
        connect(remove, &ImageButton::Clicked, this, [this] { answer = AskQuestion(this, QStringLiteral("Usunąć?")); });
    }
    bool answer = false;
};

TEST(ModalDriverTest, AnswersANestedWindowWhileTheOuterStepRuns)
{
    AskingDialog outer;
    std::vector<std::string> order;
    ModalDriver driver;
    driver.Expect<AskingDialog>([&](AskingDialog &shown) {
        order.push_back("outer");
        // The click runs the question's modal loop inside this step, and the second step answers
        // it before ClickChild returns, as the recorded order shows.
        ClickChild(shown, QStringLiteral("AskingDeleteLabel"));
        order.push_back("outer after question");
        EXPECT_TRUE(shown.answer);
        EXPECT_EQ(WindowAlpha(&shown), 255);
        shown.close();
    });
    driver.Expect<TTarvolimiaQuestionForm>([&](TTarvolimiaQuestionForm &question) {
        order.push_back("question");
        EXPECT_EQ(WindowAlpha(&outer), 0) << "the opener is hidden while its question is open";
        ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
    });
    // ExecModal returns once the outer step closes the window, and Done then reports that every
    // queued step ran.
    ExecModal(nullptr, outer);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "question", "outer after question"}));
}

TEST(ModalDriverTest, ActsAgainOnAWindowAnEarlierStepLeftOpen)
{
    ModalDriver driver;
    // The first step leaves the window open, so the second step acts on the same window and sees
    // the property set.
    driver.Expect<TTarvolimiaSelectForm>([](TTarvolimiaSelectForm &form) { form.setProperty("seen", true); });
    driver.Expect<TTarvolimiaSelectForm>([](TTarvolimiaSelectForm &form) {
        EXPECT_TRUE(form.property("seen").toBool());
        ClickChild(form, QStringLiteral("TarvolimiaSelectCancelLabel"));
    });
    // Cancelling the selection window gives -1.
    EXPECT_EQ(AskChoice(nullptr, QStringLiteral("a\t")), -1);
    EXPECT_TRUE(driver.Done());
}

TEST(ModalDriverTest, WaitsForAWindowOpenedLater)
{
    ModalDriver driver;
    driver.Expect<TTarvolimiaMessageForm>(
        [](TTarvolimiaMessageForm &form) { ClickChild(form, QStringLiteral("TarvolimiaMessageCloseLabel")); });
    // The window opens 100 ms later from the event loop, so WaitDone has to keep events flowing
    // until the step has run.
    QTimer::singleShot(100, [] { ShowInformation(nullptr, QStringLiteral("Później")); });
    EXPECT_TRUE(driver.WaitDone());
}

// The checks below fail on purpose inside EXPECT_NONFATAL_FAILURE, which also proves they fail only once: the
// window is closed by the driver at once, not later by the watchdog with a second failure.
TEST(ModalDriverTest, AFailedCheckInsideAnActionFailsTheTestAndClosesTheWindow)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.Expect<TTarvolimiaQuestionForm>([](TTarvolimiaQuestionForm &) { FAIL() << "check in action"; });
            AskQuestion(nullptr, QStringLiteral("?"));
        },
        "check in action");
    // The window closed by the driver leaves DialogResult at 0.
    EXPECT_EQ(DialogResult, 0);
}

TEST(ModalDriverTest, AWindowOfAnotherClassFailsAtOnce)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.Expect<TTarvolimiaSelectForm>([](TTarvolimiaSelectForm &) {});
            ShowInformation(nullptr, QStringLiteral("x"));
        },
        "Expected a modal TTarvolimiaSelectForm window, but TTarvolimiaMessageForm");
}

TEST(ModalDriverTest, AStepThatNeverRanFails)
{
    // The driver goes out of scope with a step still queued and no window shown, which it reports
    // as a failure.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &) {});
        },
        "No modal TTarvolimiaMessageForm window was shown");
}

TEST(ModalDriverTest, WatchdogClosesAnUnansweredWindow)
{
    // With no driver, nothing answers the window, so the watchdog closes it and fails the test.
    EXPECT_NONFATAL_FAILURE(ShowInformation(nullptr, QStringLiteral("x")), "Unanswered modal window");
}

} // namespace
