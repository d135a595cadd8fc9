/*
 * The launcher's first window. It is a fixed-size window centred on the primary screen, with a
 * wrapping info label and a close button that starts hidden. The first programmatic show puts up
 * the waiting text, locks closing and starts the start timer. The timer slot runs StartSequence
 * with this window as its StartSequenceWindows, so the sequence's callbacks show the
 * missing-program message and the modal update question and notices here. AllowClose is what
 * closeEvent checks. When the sequence reports a missing main program the window stays open for
 * the user to close; any other outcome closes it at once.
 */
#include "launcher/StartMainCode.h"

#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowOpening.h"
#include "core/ui/WindowParts.h"
#include "launcher/StartMessageCode.h"
#include "launcher/StartQuestionCode.h"
#include "launcher/StartTypeCode.h"
#include "platform/ui/ColorNumbers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

namespace
{

// The fixed window size, also used to centre the window on the screen.
constexpr int kWidth = 394;
constexpr int kHeight = 172;

} // namespace

TStartMainForm::TStartMainForm(StartSequenceSettings settings) : QWidget(nullptr), settings_(std::move(settings))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Inicjalizator"));
    setFont(TahomaFont(11));
    setFixedSize(kWidth, kHeight);
    // Half the window size is taken off the centre of the screen's available area, which excludes
    // task bars.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));

    StartMainInfoLabel = new QLabel(this);
    StartMainInfoLabel->setObjectName(QStringLiteral("StartMainInfoLabel"));
    // The label fills the top 134 pixels; the close button sits in the row below.
    StartMainInfoLabel->setGeometry(0, 0, kWidth, 134);
    StartMainInfoLabel->setAlignment(Qt::AlignCenter);
    StartMainInfoLabel->setWordWrap(true);
    StartMainInfoLabel->setFont(TahomaFont(15, true));

    StartMainClose = new ImageButton(this, QStringLiteral("StartMainClose"), QStringLiteral("Cancel"),
                                     QStringLiteral("Zamknij"), QPoint(306, 140), QPoint(336, 148));
    connect(StartMainClose, &ImageButton::Clicked, this, &TStartMainForm::StartMainCloseImageClick);

    StartMainStartTimer = new StartTimer(this, QStringLiteral("StartMainStartTimer"));
    connect(StartMainStartTimer, &QTimer::timeout, this, &TStartMainForm::StartMainStartTimerTimer);
}

void TStartMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only non-spontaneous show events come from show() calls, so a show from the window system,
    // such as a restore, does not restart the sequence.
    if (!event->spontaneous())
        FormShow();
}

void TStartMainForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open, whether the close came from the title bar or from
    // Zamknij.
    if (!AllowClose) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TStartMainForm::FormShow()
{
    AllowClose = false;
    ApplyWindowColours(this, kStartBackColor, kStartTextColor, kStartEditColor, false);
    StartMainInfoLabel->setText(QStringLiteral("Trwa inicjalizacja programu\r\n\"Brevalon\"\r\n\r\nProszę czekać ..."));
    StartMainClose->SetEnabled(false);
    StartMainClose->Image()->hide();
    StartMainClose->Label()->hide();
    // The sequence runs in the timer slot, after show has returned to the event loop.
    StartMainStartTimer->start();
}

void TStartMainForm::StartMainStartTimerTimer()
{
    // The timer is stopped first, so the sequence runs only once even while its modal dialogs spin
    // nested event loops.
    StartMainStartTimer->stop();
    StartSequence sequence(*this, settings_);
    // The window stays up with the error text, and closing is left to the user.
    if (sequence.Run() == StartOutcome::MainProgramMissing)
        return;
    // This must be set before close(), or closeEvent would refuse.
    AllowClose = true;
    close();
}

void TStartMainForm::ShowMissingProgram()
{
    // The label turns to the launcher's error colour for the fatal message.
    SetInfoTextColour(kStartErrorColor);
    StartMainInfoLabel->setText(QStringLiteral("Wystąpił błąd krytyczny.\r\n\r\nBrak wymaganych plików programu.\r\n"
                                               "Proszę ponownie zainstalować program.\r\n\r\n"
                                               "Praca inicjalizatora zostaje wstrzymana."));
    StartMainClose->SetEnabled(true);
    StartMainClose->Image()->show();
    StartMainClose->Label()->show();
    // From here on, both Zamknij and the title bar can close the window.
    AllowClose = true;
}

bool TStartMainForm::AskToInstallUpdate()
{
    TStartQuestionForm form;
    // Only Instaluj sets DialogResult to 1, and any other result counts as declining.
    return ExecModal(this, form) == 1;
}

void TStartMainForm::ShowPaidUpdate()
{
    TStartMessageForm form;
    ExecModal(this, form);
}

void TStartMainForm::ShowInstallerNotStarted()
{
    TStartMessageForm form(QStringLiteral("Nie udało się uruchomić instalatora aktualizacji. Zostanie uruchomiony "
                                          "program w obecnej wersji."));
    ExecModal(this, form);
}

void TStartMainForm::StartMainCloseImageClick()
{
    close();
}

void TStartMainForm::SetInfoTextColour(qint32 colour)
{
    QPalette palette = StartMainInfoLabel->palette();
    // Both palette states are set, so the colour stays when the window loses focus.
    palette.setColor(QPalette::Active, QPalette::WindowText, Platform::ColorFromNumber(colour));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Platform::ColorFromNumber(colour));
    StartMainInfoLabel->setPalette(palette);
}
