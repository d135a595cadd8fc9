#pragma once

// The date field of a card: a date picked from a drop-down calendar, never typed, or no date at all. The box at
// the left switches the date on and off; picking a day in the calendar switches it on. Shown as "dd-mm-yyyy".

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QCheckBox;
class QToolButton;

namespace Platform
{

class DatePickerEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DatePickerEdit(QWidget *parent = nullptr);

    // A null date while the date is switched off.
    QDate Date() const;
    // A null or invalid date switches the date off; the calendar keeps showing the last date it had.
    void SetDate(const QDate &date);

    // The drop-down calendar (Alt+Down and F4 open it too); a day picked there becomes the date and closes it.
    void ShowCalendar();
    QCalendarWidget *Calendar() const { return calendar_; }
    QCheckBox *DateSwitch() const { return switch_; }

Q_SIGNALS:
    // The user switched the date on or off or picked a day.
    void DateChanged(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void SwitchToggled(bool on);
    void DayPicked(QDate date);
    void ShowText();

    QCheckBox *switch_;
    QToolButton *button_;
    QWidget *popup_;
    QCalendarWidget *calendar_;
    QDate shown_; // the date of the calendar, also while switched off
};

} // namespace Platform
