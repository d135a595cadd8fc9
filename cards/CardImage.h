#pragma once

// The card's image in the editor's panel: as tall as the laid-out card and moved up by the scroll position, it
// paints only the rows the panel shows, from the layout's operations. Nothing is drawn ahead into a bitmap.

#include <QWidget>

struct CardLayout;

class CardImage : public QWidget
{
    Q_OBJECT

public:
    explicit CardImage(QWidget *panel);

    // The layout to paint; it must outlive its use here (the editor owns both).
    void SetLayout(const CardLayout *layout);

Q_SIGNALS:
    void MouseMoved(QPoint position);
    void MouseLeft();
    // A left click on the card, where the button went up.
    void Clicked(QPoint position);
    // A wheel turn over the card, in eighths of a degree (120 a notch); positive away from the user.
    void WheelTurned(int angle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    const CardLayout *layout_ = nullptr;
    bool pressed_ = false;
};
