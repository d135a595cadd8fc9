// The main of every GUI test program: one QApplication for the whole run (offscreen unless a platform is set),
// a fixed locale, and around each test its own temporary program and configuration folders, program-wide state
// reset, and any window left open closed.

#include "core/ProgramState.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Fails the running test when a modal window stays open with no driver step answering it, instead of letting
// the test hang until ctest kills it.
class ModalWatchdog : public QObject
{
public:
    static constexpr int kLimitMs = 3000;

    ModalWatchdog()
    {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    }

    void Start()
    {
        seen_ = nullptr;
        timer_.start();
    }
    void Stop() { timer_.stop(); }

private:
    void Check()
    {
        QWidget *window = QApplication::activeModalWidget();
        // The progress window blocks the others while its opener works; it needs no answer.
        if (!window || ModalDriver::IsClaimed(window) || window->inherits("TTarvolimiaProgressForm")) {
            seen_ = nullptr;
            return;
        }
        if (window != seen_) {
            seen_ = window;
            since_.start();
            return;
        }
        if (since_.elapsed() < kLimitMs)
            return;
        ADD_FAILURE() << "Unanswered modal window " << window->metaObject()->className() << " \""
                      << window->windowTitle().toStdString() << "\"; arm a ModalDriver step before opening it";
        seen_ = nullptr;
        ModalDriver::CloseModal(window);
    }

    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

class GuiTestListener : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo &) override
    {
        ResetProgramState();
        folder_ = std::make_unique<QTemporaryDir>();
        ProgramDir = folder_->filePath(QStringLiteral("program")) + QLatin1Char('/');
        DataDir = ProgramDir;
        ConfigDir = folder_->filePath(QStringLiteral("config/zumt/zavo")) + QLatin1Char('/');
        QDir().mkpath(ProgramDir);
        QDir().mkpath(ConfigDir);
        watchdog_.Start();
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        watchdog_.Stop();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                ModalDriver::CloseModal(window);
        }
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ResetProgramState();
        folder_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    ModalWatchdog watchdog_;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns at every opacity change, which every window opening makes.
void MessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support setting window opacity")))
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(MessageHandler);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners &listeners = testing::UnitTest::GetInstance()->listeners();
    auto *listener = new GuiTestListener;
    listeners.Append(listener);
    const int result = RUN_ALL_TESTS();
    // Its timer must go before the application does.
    delete listeners.Release(listener);
    return result;
}
