/*
 * Exercises Platform::DatePickerEdit, which holds one date or none. SetDate, Date and DateSwitch
 * are checked against each other; the user can only switch the date off and on or pick a day in
 * its calendar, and each change emits DateChanged.
 */
#include "platform/ui/DatePickerEdit.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

TEST(DatePickerEditTest, ADateOrNoneIsShownAndReturned)
{
    Platform::DatePickerEdit edit;
    EXPECT_TRUE(edit.Date().isNull()) << "a new picker holds no date";
    EXPECT_EQ(edit.text(), QString());

    edit.SetDate(QDate(2024, 2, 29));
    EXPECT_EQ(edit.Date(), QDate(2024, 2, 29));
    // Dates show as day-month-year with two-digit day and month, so 29 February 2024 reads
    // "29-02-2024".
    EXPECT_EQ(edit.text(), QStringLiteral("29-02-2024"));
    EXPECT_TRUE(edit.DateSwitch()->isChecked());

    edit.SetDate(QDate());
    EXPECT_TRUE(edit.Date().isNull());
    EXPECT_EQ(edit.text(), QString()) << "no date is shown while it is switched off";
    EXPECT_FALSE(edit.DateSwitch()->isChecked());

    // QDate(2024, 13, 1) is invalid, and an invalid date is held as no date.
    edit.SetDate(QDate(2024, 13, 1)); // invalid
    EXPECT_TRUE(edit.Date().isNull());
}

TEST(DatePickerEditTest, TheUserSwitchesTheDateAndPicksDaysButTypesNothing)
{
    Platform::DatePickerEdit edit;
    edit.resize(316, 21);
    edit.show();
    edit.SetDate(QDate(2023, 12, 31));
    QSignalSpy changes(&edit, &Platform::DatePickerEdit::DateChanged);

    QTest::keyClicks(&edit, QStringLiteral("01-01-2020"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.Date(), QDate(2023, 12, 31)) << "typing never reaches the date";
    EXPECT_EQ(edit.text(), QStringLiteral("31-12-2023"));
    EXPECT_EQ(changes.count(), 0);

    // Switched off and on again, the last date comes back.
    QTest::keyClick(&edit, Qt::Key_Space);
    EXPECT_TRUE(edit.Date().isNull());
    // Space switched the date off and the click switches it on: two DateChanged signals, and the
    // date kept while off comes back.
    QTest::mouseClick(edit.DateSwitch(), Qt::LeftButton);
    EXPECT_EQ(edit.Date(), QDate(2023, 12, 31));
    EXPECT_EQ(changes.count(), 2);

    // A day picked while switched off switches the date on.
    QTest::keyClick(&edit, Qt::Key_Space);
    // Alt+Down opens the calendar; Right then Return moves from 31 December 2023 to 1 January
    // 2024, picks it, closes the calendar and switches the date back on.
    QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
    QWidget *days = edit.Calendar()->findChild<QAbstractItemView *>();
    ASSERT_TRUE(days);
    EXPECT_TRUE(edit.Calendar()->isVisible());
    EXPECT_EQ(edit.Calendar()->selectedDate(), QDate(2023, 12, 31)) << "the calendar opens at the last date";
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(edit.Calendar()->isVisible());
    EXPECT_EQ(edit.Date(), QDate(2024, 1, 1));
    EXPECT_EQ(edit.text(), QStringLiteral("01-01-2024"));
    EXPECT_EQ(changes.last().at(0).toDate(), QDate(2024, 1, 1));
}

} // namespace
