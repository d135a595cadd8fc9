#pragma once

// Builders for the parts most windows share, each placed at a fixed rectangle of the client area and named for
// findChild.

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace Platform
{
class ReadOnlyMemo;
}

// A transparent picture from the resources ("Information").
QLabel *AddPicture(QWidget *parent, const QString &name, const QString &picture, const QRect &rect);

// A sunken separator line along the longer side of rect.
QFrame *AddBevel(QWidget *parent, const QString &name, const QRect &rect);

// The read-only help or message box.
Platform::ReadOnlyMemo *AddMemo(QWidget *parent, const QString &name, const QRect &rect);
