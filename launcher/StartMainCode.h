#pragma once

// The launcher's main window: a waiting text while the start sequence runs in its start timer, the red fatal
// message when the main program is missing, and the question or notice about an update on the way. It closes
// itself when the sequence has started a program; before that it cannot be closed.

#include "launcher/StartSequence.h"

#include <QWidget>

class ImageButton;
class QLabel;
class StartTimer;

class TStartMainForm : public QWidget, public StartSequenceWindows
{
    Q_OBJECT

public:
    explicit TStartMainForm(StartSequenceSettings settings = StartSequenceSettings::Configured());

    // The window may be closed only while this is set.
    bool AllowClose = false;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    void ShowMissingProgram() override;
    bool AskToInstallUpdate() override;
    void ShowPaidUpdate() override;
    void ShowInstallerNotStarted() override;

private:
    void FormShow();
    void StartMainStartTimerTimer();
    void StartMainCloseImageClick();
    void SetInfoTextColour(qint32 colour);

    StartSequenceSettings settings_;
    QLabel *StartMainInfoLabel;
    ImageButton *StartMainClose;
    StartTimer *StartMainStartTimer;
};
