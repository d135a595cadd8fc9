/*
 * Makes one button out of two labels on the parent, a picture and a caption, watched by this
 * QObject through one event filter that also watches the parent. The filter underlines the caption
 * while the mouse is over an enabled part. It resets fonts when the mouse leaves a part or moves
 * over the bare parent, and turns a left press and release on the same part into Clicked. The
 * enabled state lives only in the caption label: IsEnabled reads it, and SetEnabled sets it
 * together with both cursors and the picture.
 */
#include "core/ui/ImageButton.h"

#include "core/ui/Pictures.h"
#include "core/ui/WindowParts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

ImageButton::ImageButton(QWidget *parent, const QString &name, const QString &picture, const QString &caption,
                         QPoint imagePos, QPoint labelPos, const ImageButtonLook &look)
    : QObject(parent), parent_(parent), image_(new QLabel(parent)), label_(new QLabel(caption, parent)),
      picture_(picture), look_(look)
{
    setObjectName(name);
    image_->setObjectName(name + QStringLiteral("Image"));
    image_->setGeometry(imagePos.x(), imagePos.y(), look_.pictureSize, look_.pictureSize);
    label_->setObjectName(name + QStringLiteral("Label"));
    label_->move(labelPos);
    // The bold font is set before adjustSize, so the label is sized to its bold caption.
    ResetFont();
    label_->adjustSize();

    for (QWidget *part : {static_cast<QWidget *>(image_), static_cast<QWidget *>(label_)}) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }
    // Moving over the window itself resets the labels, so it has to report moves without a button held.
    parent_->setMouseTracking(true);
    parent_->installEventFilter(this);

    SetEnabled(true);
}

void ImageButton::SetEnabled(bool enabled)
{
    label_->setEnabled(enabled);
    const Qt::CursorShape shape = enabled ? Qt::PointingHandCursor : Qt::ArrowCursor;
    image_->setCursor(shape);
    label_->setCursor(shape);
    // A picture by state is loaded anew at each call; a single picture is loaded once, on the
    // first call.
    if (look_.pictureByState)
        image_->setPixmap(LoadPicture(picture_ + (enabled ? QStringLiteral("Color") : QStringLiteral("Gray"))));
    else if (image_->pixmap().isNull())
        image_->setPixmap(LoadPicture(picture_));
}

bool ImageButton::IsEnabled() const
{
    return label_->isEnabled();
}

void ImageButton::ResetFont()
{
    // Called at every mouse move over the window, so only a changed font is set.
    const QFont font = TahomaFont(look_.labelPixels, true);
    if (label_->font() != font)
        label_->setFont(font);
}

void ImageButton::SetUnderlined(bool underlined)
{
    QFont font = label_->font();
    font.setUnderline(underlined);
    label_->setFont(font);
}

bool ImageButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent_) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)
            ResetFont();
        // Parent events are only observed, never consumed, so the window still gets its own moves
        // and leaves.
        return false;
    }
    if (watched != image_ && watched != label_)
        return false;

    switch (event->type()) {
    case QEvent::MouseMove:
        if (IsEnabled())
            SetUnderlined(true);
        // Kept from the parent, whose own move would reset the label at once.
        return true;
    case QEvent::Leave:
        ResetLabelFonts(parent_->window());
        return false;
    case QEvent::MouseButtonPress:
    // A double click counts as a press, so a quick second click still ends in Clicked on release.
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            pressedPart_ = watched;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        const bool inside = static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        // A press on one part and a release on the other, a release outside the part, or a
        // disabled button gives no click; pressedPart_ is cleared either way.
        const bool click = pressedPart_ == watched && inside && IsEnabled();
        pressedPart_ = nullptr;
        if (click)
            Q_EMIT Clicked();
        return true;
    }
    default:
        return false;
    }
}

void ResetLabelFonts(QWidget *window)
{
    if (!window)
        return;
    // findChildren searches every level below window, so it reaches buttons whose parent is a
    // nested widget.
    for (ImageButton *button : window->findChildren<ImageButton *>())
        button->ResetFont();
}
