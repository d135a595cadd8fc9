/*
 * Builds the widgets that windows share as children of the given parent, which then owns them and
 * deletes them with itself. Each builder sets the object name and a fixed place, then returns the
 * widget for further setup. TahomaFont only builds a font value and touches no widget.
 */
#include "core/ui/WindowParts.h"

#include "core/ui/Pictures.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

QFont TahomaFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *AddPicture(QWidget *parent, const QString &name, const QString &picture, const QRect &rect)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setPixmap(LoadPicture(picture));
    return label;
}

QFrame *AddBevel(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    // A rect at least as wide as it is tall draws a horizontal line: 200×2 gives HLine, 2×40 gives
    // VLine, and a square gives HLine.
    frame->setFrameShape(rect.width() >= rect.height() ? QFrame::HLine : QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(rect);
    return frame;
}

Platform::ReadOnlyMemo *AddMemo(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *memo = new Platform::ReadOnlyMemo(parent);
    memo->setObjectName(name);
    memo->setGeometry(rect);
    return memo;
}

QLabel *AddCaption(QWidget *parent, const QString &name, const QString &caption, QPoint position)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(position);
    label->adjustSize();
    return label;
}

void KeepCaptionBefore(QLabel *caption, int controlLeft)
{
    constexpr int kGap = 2;
    caption->adjustSize();
    // Room is the space from the caption's left edge to two pixels short of the control. With x
    // 10, controlLeft 80 and width 72, room is 68, so the caption moves to x 6. A caption that
    // fits stays where it is, and no caption is ever moved right.
    const int room = controlLeft - kGap - caption->x();
    if (caption->width() > room)
        caption->move(controlLeft - kGap - caption->width(), caption->y());
}

QLineEdit *AddEdit(QWidget *parent, const QString &name, const QRect &rect, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(rect);
    edit->setMaxLength(maxLength);
    return edit;
}
