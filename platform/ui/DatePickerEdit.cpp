/*
 * A read-only line edit that holds an optional date: a check box at its left switches the date on
 * or off, and a tool button at its right opens a popup calendar. shown_ keeps the calendar's date
 * even while the box is off, so Date() gives it only while the box is checked, and ShowText
 * rebuilds the text from both after every change. Toggling the box or picking a day emits
 * DateChanged, while SetDate blocks the box's signal so that dates set by the program emit
 * nothing. Keys other than the calendar shortcuts, Space and Tab never reach the text.
 */
#include "platform/ui/DatePickerEdit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace Platform
{

namespace
{

const QString kDateFormat = QStringLiteral("dd-MM-yyyy");

} // namespace

// shown_ starts at today, so the calendar opens on today until a date is set or picked.
DatePickerEdit::DatePickerEdit(QWidget *parent) : QLineEdit(parent), shown_(QDate::currentDate())
{
    // Read-only keeps typing, pasting and dropping out; the box and the calendar set the date.
    setReadOnly(true);
    setAcceptDrops(false);

    // No focus for the box and the button keeps the keyboard on the edit, where keyPressEvent
    // handles the keys; the arrow cursor replaces the text cursor the line edit would give them.
    switch_ = new QCheckBox(this);
    switch_->setFocusPolicy(Qt::NoFocus);
    switch_->setCursor(Qt::ArrowCursor);
    button_ = new QToolButton(this);
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setAutoRaise(true);

    // A Qt::Popup window closes when the user clicks outside it, and as a child of the edit it is
    // destroyed with it.
    popup_ = new QWidget(this, Qt::Popup);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *layout = new QHBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(calendar_);

    connect(switch_, &QCheckBox::toggled, this, &DatePickerEdit::SwitchToggled);
    connect(button_, &QToolButton::clicked, this, &DatePickerEdit::ShowCalendar);
    // clicked comes from a mouse click and activated from Enter or a double-click; both lead to
    // DayPicked.
    connect(calendar_, &QCalendarWidget::clicked, this, &DatePickerEdit::DayPicked);
    connect(calendar_, &QCalendarWidget::activated, this, &DatePickerEdit::DayPicked);
    // The box starts unchecked, so the text starts empty.
    ShowText();
}

QDate DatePickerEdit::Date() const
{
    return switch_->isChecked() ? shown_ : QDate();
}

void DatePickerEdit::SetDate(const QDate &date)
{
    // Blocking keeps setChecked from reaching SwitchToggled, so no DateChanged is emitted and the
    // text is refreshed here instead.
    const QSignalBlocker blocker(switch_);
    if (date.isValid())
        shown_ = date;
    switch_->setChecked(date.isValid());
    ShowText();
}

void DatePickerEdit::ShowCalendar()
{
    calendar_->setSelectedDate(shown_);
    // The popup's size is settled before it is read for placement.
    popup_->adjustSize();
    QPoint below = mapToGlobal(QPoint(0, height()));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // A popup that would pass the bottom of the available area goes above the edit instead.
        if (below.y() + popup_->height() > area.bottom())
            below.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
        // Keeps the popup's right edge on screen; qMax keeps the upper bound at least area.left()
        // when the popup is wider than the screen. Example: area 0..1919, popup 300 wide, edit at
        // x 1800 gives x 1619.
        below.setX(qBound(area.left(), below.x(), qMax(area.left(), area.right() - popup_->width())));
    }
    popup_->move(below);
    popup_->show();
    calendar_->setFocus();
}

// Reached only from a click or Space, since SetDate and DayPicked block the box's signal.
void DatePickerEdit::SwitchToggled(bool)
{
    ShowText();
    Q_EMIT DateChanged(Date());
}

void DatePickerEdit::DayPicked(QDate date)
{
    popup_->hide();
    if (!date.isValid())
        return;
    shown_ = date;
    {
        // Blocked so that DateChanged is emitted once, below, and not a second time through
        // SwitchToggled.
        const QSignalBlocker blocker(switch_);
        switch_->setChecked(true);
    }
    ShowText();
    Q_EMIT DateChanged(Date());
}

void DatePickerEdit::ShowText()
{
    // Switched off, the field shows no date at all, so it cannot be taken for a date the card holds.
    setText(switch_->isChecked() ? shown_.toString(kDateFormat) : QString());
}

void DatePickerEdit::keyPressEvent(QKeyEvent *event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (altDown || event->key() == Qt::Key_F4) {
        ShowCalendar();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // The toggle emits DateChanged through SwitchToggled.
        switch_->toggle();
        return;
    }
    // Moving the focus on; nothing else a key does reaches the text.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Ignoring the key passes it on to the parent widget.
    event->ignore();
}

void DatePickerEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // Example: height 24 gives side 20; the box spans x 4..24 and the text starts at 24, and the
    // button ends 2 pixels before the right edge.
    const int side = height() - 4;
    switch_->setGeometry(4, 2, side, side);
    button_->setGeometry(width() - side - 2, 2, side, side);
    setTextMargins(side + 4, 0, side + 2, 0);
}

void DatePickerEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted without showing a menu, so the line edit's own menu, with its paste item, never
    // opens.
    event->accept();
}

void DatePickerEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}

void DatePickerEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed input is dropped, so nothing typed that way reaches the text.
    event->ignore();
}

} // namespace Platform
