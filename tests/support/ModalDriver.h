#pragma once

// Answers the modal windows a GUI test opens. Arm a step before the click that opens a window; when that window
// is the active modal window, the step's action runs on it (check it, click its buttons by objectName):
//
//   ModalDriver driver;
//   driver.Expect<TTarvolimiaQuestionForm>([](TTarvolimiaQuestionForm &form) {
//       EXPECT_EQ(form.windowTitle(), "Decyzja");
//       ClickChild(form, "TarvolimiaQuestionOkLabel");
//   });
//   ClickChild(window, "TarvolimiaUsersDeleteLabel"); // returns once the question is answered
//
// Steps run in the order armed; a step may act on a window and leave it open for the next step, or click
// something that opens a nested window, which the next step answers while the first is still running.
// A failed check inside an action fails the test at once: the driver closes the window so the test goes on
// instead of hanging. A window of another class than expected fails and is closed as well. A step that never
// ran fails the test when the driver is destroyed.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

class ModalDriver
{
public:
    ModalDriver();
    ~ModalDriver();

    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Form is the class the modal window must have; QWidget accepts any.
    template <class Form = QWidget, class Action> void Expect(Action action)
    {
        Arm(
            Form::staticMetaObject.className(), [](QWidget *window) { return dynamic_cast<Form *>(window) != nullptr; },
            [action](QWidget &window) mutable { action(*dynamic_cast<Form *>(&window)); });
    }

    // Processes events until every armed step has run, for windows opened later (by a start timer, say).
    // Fails the test and returns false after timeoutMs.
    bool WaitDone(int timeoutMs = 5000);

    bool Done() const;

    // True while some driver's action runs on window; the tear-down's watchdog leaves such windows alone.
    static bool IsClaimed(const QWidget *window);

    // Ends a modal window without asking it (bypasses its close query).
    static void CloseModal(QWidget *window);

private:
    enum class State
    {
        Pending,
        Running,
        Finished,
    };

    struct Step
    {
        QString className;
        std::function<bool(QWidget *)> accepts;
        std::function<void(QWidget &)> action;
        State state = State::Pending;
        QPointer<QWidget> window;
        QTimer *poll = nullptr;
    };

    void Arm(const char *className, std::function<bool(QWidget *)> accepts, std::function<void(QWidget &)> action);
    void Poll(std::size_t index);

    std::vector<std::unique_ptr<Step>> steps_;
};

// Clicks the middle of the named descendant of window (a button's image or label, a check box); fails the test
// when there is none. Buttons act on release, as a click by hand does.
void ClickChild(QWidget &window, const QString &name);

// Clicks the title-bar close box: the window gets the close request the window system would send.
void ClickCloseBox(QWidget &window);
