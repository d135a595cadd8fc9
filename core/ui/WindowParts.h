#pragma once

// Builders for the parts most windows share, each placed at a fixed rectangle of the client area and named for
// findChild.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace Platform
{
class ReadOnlyMemo;
}

// "Tahoma" at the given pixel height, the face of every window (11 pixels, 8 points) and button label (13, bold).
// Where Tahoma is not installed, Liberation Sans: its letters are about as wide, so captions and texts stay inside
// the places laid out for Tahoma; DejaVu Sans, the system's usual stand-in, is a tenth wider.
QFont TahomaFont(int pixelSize, bool bold = false);

// A transparent picture from the resources ("Information").
QLabel *AddPicture(QWidget *parent, const QString &name, const QString &picture, const QRect &rect);

// A sunken separator line along the longer side of rect.
QFrame *AddBevel(QWidget *parent, const QString &name, const QRect &rect);

// A caption label at position, as wide as its text.
QLabel *AddCaption(QWidget *parent, const QString &name, const QString &caption, QPoint position);

// Keeps a caption standing before a control clear of it: where the caption's text would come closer than two pixels
// to the control's left edge, the caption moves to its left just as far, into room the window leaves free there.
// Called again after the caption's font or text changed.
void KeepCaptionBefore(QLabel *caption, int controlLeft);

// A one-line edit taking at most maxLength characters.
QLineEdit *AddEdit(QWidget *parent, const QString &name, const QRect &rect, int maxLength);

// The read-only help or message box.
Platform::ReadOnlyMemo *AddMemo(QWidget *parent, const QString &name, const QRect &rect);
