#include "core/ui/StartTimer.h"

StartTimer::StartTimer(QObject *owner, const QString &name) : QTimer(owner)
{
    setObjectName(name);
    // Single-shot: the handler runs once per showing, and a handler that opens a modal window is not re-entered.
    setSingleShot(true);
    setInterval(100);
}
