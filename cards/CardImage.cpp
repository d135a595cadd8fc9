#include "cards/CardImage.h"

#include "cards/CardLayout.h"
#include "platform/ui/PainterCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

CardImage::CardImage(QWidget *panel) : QWidget(panel)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardImage::SetLayout(const CardLayout *layout)
{
    layout_ = layout;
    update();
}

void CardImage::paintEvent(QPaintEvent *event)
{
    // What the panel shows of the image; the rest of the image is never drawn.
    const QRect rows = event->rect() & visibleRegion().boundingRect();
    if (rows.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(rows, Qt::white);
    if (!layout_)
        return;
    painter.setClipRect(rows);
    Platform::PainterCanvas canvas(painter);
    PaintCardRows(*layout_, canvas, rows.top(), rows.bottom());
}

void CardImage::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT MouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void CardImage::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

// A click is a press and a release of the left button on the card, as a button takes it.
void CardImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Q_EMIT Clicked(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void CardImage::leaveEvent(QEvent *event)
{
    Q_EMIT MouseLeft();
    QWidget::leaveEvent(event);
}

void CardImage::wheelEvent(QWheelEvent *event)
{
    event->accept();
    Q_EMIT WheelTurned(event->angleDelta().y());
}
