#pragma once

// The one-shot start timer of a window with slow work (folder scans, file reads): 100 ms, idle until the window's
// FormShow starts it as its last step, so the window is painted before the work begins. The handler does the work
// and then calls the window's ResetLabelFonts and UpdateButtons:
//
//   TarvolimiaMainStartTimer = new StartTimer(this, "TarvolimiaMainStartTimer");
//   connect(TarvolimiaMainStartTimer, &QTimer::timeout, this, &TTarvolimiaMainForm::TarvolimiaMainStartTimerTimer);
//   ... at the end of FormShow: TarvolimiaMainStartTimer->start();

#include <QTimer>

class StartTimer : public QTimer
{
    Q_OBJECT

public:
    StartTimer(QObject *owner, const QString &name);
};
