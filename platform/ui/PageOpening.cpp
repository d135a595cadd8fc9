#include "platform/ui/PageOpening.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace Platform
{

namespace
{

// xdg-open that finds nothing to show the page with says so within this; in its generic mode it then runs the browser
// in the foreground, so one still running after it is showing the page.
constexpr int kLauncherWatchMs = 1500;

PageOpener &CurrentOpener()
{
    static PageOpener opener;
    return opener;
}

// QProcess kills its child when it is destroyed, so a launcher left running (the browser, as often as not) has its
// object kept until the child ends, and never destroyed at the program's exit: the browser outlives the program.
// The list is never freed either, which keeps the objects reachable for leak checkers.
void KeepUntilItEnds(QProcess *process)
{
    static auto *const running = new QSet<QProcess *>;
    running->insert(process);
    QObject::connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState state) {
        if (state != QProcess::NotRunning)
            return;
        running->remove(process);
        process->deleteLater();
    });
}

// QDesktopServices starts xdg-open detached and reports success at once, so a system without a browser would fail out
// of sight; the launcher is started as a child instead and watched for a moment, with input to the windows held off.
bool OpenWithLauncher(const QString &launcher, const QUrl &page)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(launcher);
    process->setArguments({QString::fromLatin1(page.toEncoded())});
    // No pipes to this program: a browser that outlives it must not lose its output channels.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process.get(), &QProcess::stateChanged, &loop, [&loop](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            loop.quit();
    });
    process->start();
    if (process->state() != QProcess::NotRunning) {
        watch.start(kLauncherWatchMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (process->state() == QProcess::NotRunning)
        return process->error() != QProcess::FailedToStart && process->exitStatus() == QProcess::NormalExit &&
               process->exitCode() == 0;
    KeepUntilItEnds(process.release());
    return true;
}

} // namespace

bool OpenPage(const QUrl &page)
{
    if (const PageOpener &opener = CurrentOpener())
        return opener(page);
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!launcher.isEmpty())
        return OpenWithLauncher(launcher, page);
    // Without xdg-open the desktop's own way is left; it reports false itself when it has no launcher.
    return QDesktopServices::openUrl(page);
}

void SetPageOpener(PageOpener opener)
{
    CurrentOpener() = std::move(opener);
}

} // namespace Platform
