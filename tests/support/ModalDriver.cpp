/*
 * Each armed step owns a 10 ms QTimer that polls for the active modal window. Steps take windows
 * strictly in the order armed. A step runs its action inside its own timer slot, so a modal loop
 * the action starts lets the next step's timer fire and answer the nested window. Failures raised
 * in an action are caught, the window is closed, and then they are reported again. A static set
 * marks the windows whose action is running, for IsClaimed.
 */
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

// A function-local static shared by every driver, so IsClaimed sees claims from any of them.
QSet<const QWidget *> &ClaimedWindows()
{
    static QSet<const QWidget *> windows;
    return windows;
}

} // namespace

ModalDriver::ModalDriver() = default;

ModalDriver::~ModalDriver()
{
    for (const auto &step : steps_) {
        // Each timer has no parent and is owned through a raw pointer, so it is deleted here.
        delete step->poll;
        if (step->state == State::Pending)
            ADD_FAILURE() << "No modal " << step->className.toStdString() << " window was shown";
    }
}

void ModalDriver::Arm(const char *className, std::function<bool(QWidget *)> accepts,
                      std::function<void(QWidget &)> action)
{
    auto step = std::make_unique<Step>();
    step->className = QString::fromLatin1(className);
    step->accepts = std::move(accepts);
    step->action = std::move(action);
    // One timer per step: the timer of a running action is blocked in that action, the others still fire.
    step->poll = new QTimer;
    step->poll->setInterval(10);
    // Capturing the index stays correct as steps_ grows, since steps are only appended.
    const std::size_t index = steps_.size();
    // The timer is the context object, so the connection ends when the timer is deleted.
    QObject::connect(step->poll, &QTimer::timeout, step->poll, [this, index] { Poll(index); });
    step->poll->start();
    steps_.push_back(std::move(step));
}

void ModalDriver::Poll(std::size_t index)
{
    Step &step = *steps_[index];
    if (step.state != State::Pending)
        return;
    // A step waits until the step armed before it has at least started.
    if (index > 0 && steps_[index - 1]->state == State::Pending)
        return;
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        return;
    // While an earlier action still runs on this same window, its nested window has not opened
    // yet. E.g. step 0 clicks a button that is about to open a dialog, and step 1 must not take
    // step 0's window.
    for (std::size_t i = 0; i < index; ++i) {
        if (steps_[i]->state == State::Running && steps_[i]->window == window)
            return; // the earlier action has not opened its nested window yet
    }

    // The timer is stopped before the action runs, so it does not tick again during the action's
    // nested event loops.
    step.poll->stop();
    step.state = State::Running;
    step.window = window;
    // A window of the wrong class fails the test, is closed and marks the step finished, so the
    // next step can go on.
    if (!step.accepts(window)) {
        ADD_FAILURE() << "Expected a modal " << step.className.toStdString() << " window, but "
                      << window->metaObject()->className() << " \"" << window->windowTitle().toStdString()
                      << "\" is shown";
        CloseModal(window);
        step.state = State::Finished;
        return;
    }

    // The action's failures are caught here first, so the window can be closed before they are passed on; a
    // nested step passes its failures to this one, which closes its own window in turn.
    testing::TestPartResultArray failures;
    ClaimedWindows().insert(window);
    {
        // While the reporter lives, failures on this thread go into failures instead of the
        // running test.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        step.action(*window);
    }
    ClaimedWindows().remove(window);
    // The step is finished even when its action failed, so Done and later steps are not held up.
    step.state = State::Finished;

    bool failed = false;
    for (int i = 0; i < failures.size(); ++i)
        failed = failed || failures.GetTestPartResult(i).failed();
    // step.window is a QPointer, so a window the action deleted reads null and is skipped.
    if (failed && step.window && step.window->isVisible())
        CloseModal(step.window);
    // The failures are reported again after the window is closed. A nested step's failures reach
    // the enclosing step's reporter, and at the top they reach the test, keeping their file and
    // line.
    for (int i = 0; i < failures.size(); ++i) {
        const testing::TestPartResult &result = failures.GetTestPartResult(i);
        if (result.failed())
            ADD_FAILURE_AT(result.file_name() ? result.file_name() : "(unknown)", result.line_number())
                << result.message();
    }
}

bool ModalDriver::Done() const
{
    for (const auto &step : steps_) {
        if (step->state != State::Finished)
            return false;
    }
    return true;
}

bool ModalDriver::WaitDone(int timeoutMs)
{
    // Pumps events in slices of up to 10 ms, so the step timers run until every step is finished
    // or the deadline passes.
    const QDeadlineTimer deadline(timeoutMs);
    while (!Done()) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "Modal windows still awaited after " << timeoutMs << " ms";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool ModalDriver::IsClaimed(const QWidget *window)
{
    return ClaimedWindows().contains(window);
}

void ModalDriver::CloseModal(QWidget *window)
{
    // done(Rejected) ends a dialog's exec loop; any other window is only hidden.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->done(QDialog::Rejected);
    else
        window->hide();
}

void ClickChild(QWidget &window, const QString &name)
{
    QWidget *child = window.findChild<QWidget *>(name);
    if (!child) {
        ADD_FAILURE() << "No " << name.toStdString() << " in " << window.metaObject()->className();
        return;
    }
    // A press and release at the centre, so a button acting on release is triggered.
    QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, child->rect().center());
}

void ClickCloseBox(QWidget &window)
{
    // The same path as the window system's close request, unlike close(), which is the program's own.
    QWindow *handle = window.windowHandle();
    if (!handle) {
        ADD_FAILURE() << window.metaObject()->className() << " has no native window to close";
        return;
    }
    // QWindow::close sends a close event through the widget's closeEvent, which may still refuse
    // it.
    handle->close();
}
