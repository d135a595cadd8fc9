// The card editor's field dialogs: what each returns, the limits on typing, texts longer than the limits, TABs and
// line breaks typed or pasted, the list-edit choice and the competence level.

#include "cards/TarvolimiaCardEditDateCode.h"
#include "cards/TarvolimiaCardEditLevelCode.h"
#include "cards/TarvolimiaCardEditLineCode.h"
#include "cards/TarvolimiaCardEditMemoCode.h"
#include "cards/TarvolimiaCardEditPathCode.h"
#include "cards/TarvolimiaCardEditSelectCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/DatePickerEdit.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/support/ControlClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Drives each card field dialog modally through ModalDriver. A handler is registered for the
// dialog type, ExecModal shows the dialog, and the handler types, pastes or clicks on children
// found by object name and then ends the dialog; the test checks the exec result and the form's
// public fields. One table of text-edit cases wraps RunTextDialog with a setter, a child-name
// suffix and a getter, so the limit, long-text, paste and TAB checks run unchanged on the
// one-line, career path, post name and memo edits. The line, memo, date and path dialogs share
// kEditHelp; the select and level dialogs have their own help texts.
const QString kEditHelp = QStringLiteral("Okienko umożliwia edycję wybranego pola karty. Edycję kończymy przyciskiem "
                                         "\"Zatwierdź\" lub rezygnujemy z edycji przyciskiem \"Rezygnuj\".");

// Shows form modally, runs act on it, and returns DialogResult.
template <class Form> int RunDialog(Form &form, const std::function<void(Form &)> &act)
{
    // The handler is registered before ExecModal starts the modal loop; act runs while the dialog
    // is shown and has to end it itself, by a button label or the close box.
    ModalDriver driver;
    driver.Expect<Form>([&act](Form &shown) { act(shown); });
    const int result = ExecModal(nullptr, form);
    // Done() is checked after exec returns, so a dialog that never reached the handler is reported
    // even though its result is still returned.
    EXPECT_TRUE(driver.Done());
    return result;
}

// A text of length characters (UTF-16 units) with a character outside the BMP in it, starting and ending with a
// letter so trimming leaves it whole.
QString LongText(int length, bool lineBreaks)
{
    // The letter and the two-unit surrogate pair give three units before the loop. For example,
    // LongText(6, false) appends 'a' and 'b' to reach 5 units, left(5) keeps them, and 'Z' makes
    // 6. With lineBreaks, every fiftieth step (i = 49, 99, ...) appends "\r\n" instead of a
    // letter, which can overshoot length - 1; left() cuts the text back before the final 'Z'.
    QString text = QStringLiteral("A") + QString::fromUtf8("\U0001D11E");
    for (int i = 0; text.size() < length - 1; ++i)
        text +=
            lineBreaks && i % 50 == 49 ? QStringLiteral("\r\n") : QString(QLatin1Char(static_cast<char>('a' + i % 26)));
    return text.left(length - 1) + QLatin1Char('Z');
}

// Sends real key events at the end of the text, so the edit's own length limit and key handling
// apply, which setText would bypass. Any widget that is not a QLineEdit is cast to
// Platform::MemoEdit.
void TypeAtEnd(QWidget *edit, const QString &keys)
{
    edit->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->end(false);
    else
        static_cast<Platform::MemoEdit *>(edit)->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, keys);
}

// Goes through the system clipboard and the edit's paste(), so the tests see what a paste does
// with TABs and line breaks, not what typing does. The clipboard's previous content is
// overwritten.
void PasteAtEnd(QWidget *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(edit)) {
        line->end(false);
        line->paste();
    } else {
        auto *memo = static_cast<Platform::MemoEdit *>(edit);
        memo->moveCursor(QTextCursor::End);
        memo->paste();
    }
}

// A line edit is read with text(); any other widget is read as a MemoEdit through StoredText().
QString EditText(QWidget *edit)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        return line->text();
    return static_cast<Platform::MemoEdit *>(edit)->StoredText();
}

// One text edit of a dialog: the dialog is opened with input in that edit (the others empty), act works on the
// edit, and the dialog is confirmed; the text it then returns for that edit is given back.
struct TextEditCase
{
    // Shown by SCOPED_TRACE, so a failure names the edit it came from.
    const char *name;
    // Length that typing may reach: 256 for the three one-line edits and 1024 for the memo.
    int limit;
    // Selects the branch for line breaks: the one-line edits must not keep them, and the memo
    // must.
    bool oneLine;
    // Sets result to the dialog's exec result and returns the field the form holds after the
    // dialog closes.
    std::function<QString(const QString &input, const std::function<void(QWidget *)> &act, int &result)> run;
};

// A single helper serves every text dialog. The edit is found as prefix plus editPart; for
// example, "TarvolimiaCardEditPath" + "Edit2" gives the post name edit. set fills the form before
// it is shown, and get reads it after exec has returned, so get sees what confirming wrote back.
template <class Form>
QString RunTextDialog(const QString &input, const std::function<void(QWidget *)> &act, int &result,
                      const std::function<void(Form &, const QString &)> &set, const char *prefix, const char *editPart,
                      const std::function<QString(const Form &)> &get)
{
    Form form;
    set(form, input);
    result = RunDialog<Form>(form, [&](Form &shown) {
        // findChild is called on a dependent type, so the template keyword is needed.
        auto *widget = shown.template findChild<QWidget *>(QString::fromUtf8(prefix) + QString::fromUtf8(editPart));
        EXPECT_TRUE(widget) << editPart;
        // If the edit is missing, act and the OK click are skipped; the EXPECT above has already
        // recorded the failure.
        if (!widget)
            return;
        act(widget);
        // Confirmation is by clicking the OkLabel child; every caller of this helper then expects
        // result 1.
        ClickChild(shown, QString::fromUtf8(prefix) + QStringLiteral("OkLabel"));
    });
    return get(form);
}

const std::vector<TextEditCase> &TextEditCases()
{
    // Built once as a static. The lambdas capture nothing, so they stay valid for the whole test
    // run. The path form appears twice, bound to its Edit1/CareerPath and Edit2/PositionName
    // pairs.
    static const std::vector<TextEditCase> cases{
        {"one-line", 256, true,
         [](const QString &input, const std::function<void(QWidget *)> &act, int &result) {
             return RunTextDialog<TTarvolimiaCardEditLineForm>(
                 input, act, result, [](auto &form, const QString &text) { form.FieldText = text; },
                 "TarvolimiaCardEditLine", "Edit", [](const auto &form) { return form.FieldText; });
         }},
        {"career path", 256, true,
         [](const QString &input, const std::function<void(QWidget *)> &act, int &result) {
             return RunTextDialog<TTarvolimiaCardEditPathForm>(
                 input, act, result, [](auto &form, const QString &text) { form.CareerPath = text; },
                 "TarvolimiaCardEditPath", "Edit1", [](const auto &form) { return form.CareerPath; });
         }},
        {"post name", 256, true,
         [](const QString &input, const std::function<void(QWidget *)> &act, int &result) {
             return RunTextDialog<TTarvolimiaCardEditPathForm>(
                 input, act, result, [](auto &form, const QString &text) { form.PositionName = text; },
                 "TarvolimiaCardEditPath", "Edit2", [](const auto &form) { return form.PositionName; });
         }},
        {"multi-line", 1024, false,
         [](const QString &input, const std::function<void(QWidget *)> &act, int &result) {
             return RunTextDialog<TTarvolimiaCardEditMemoForm>(
                 input, act, result, [](auto &form, const QString &text) { form.FieldText = text; },
                 "TarvolimiaCardEditMemo", "Edit", [](const auto &form) { return form.FieldText; });
         }},
    };
    return cases;
}

// Types five characters more than the limit after "ab". For the one-line edit this means "ab" plus
// 254 x's, 256 in all; the remaining key clicks add nothing. The result therefore has exactly
// limit units and still starts with "abxxx".
TEST(CardFieldDialogsTest, TypingStopsAtEachEditsLimit)
{
    for (const TextEditCase &c : TextEditCases()) {
        SCOPED_TRACE(c.name);
        int result = -1;
        const QString typed = QString(c.limit + 5, QLatin1Char('x'));
        const QString out = c.run(
            QStringLiteral("ab"), [&](QWidget *edit) { TypeAtEnd(edit, typed); }, result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(out.size(), c.limit);
        EXPECT_TRUE(out.startsWith(QStringLiteral("abxxx")));
    }
}

// The stored text is over the limit: 296 units (256 + 40) for a one-line edit and 1100 for the
// memo, against its 1024.
TEST(CardFieldDialogsTest, AStoredTextLongerThanTheLimitIsShownAndKeptWhole)
{
    for (const TextEditCase &c : TextEditCases()) {
        SCOPED_TRACE(c.name);
        // Line breaks only where the field keeps them.
        const QString stored = LongText(c.oneLine ? c.limit + 40 : 1100, !c.oneLine);
        int result = -1;
        QString shown;
        QString out = c.run(
            stored, [&](QWidget *edit) { shown = EditText(edit); }, result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(shown, stored) << "the edit shows the whole text";
        EXPECT_EQ(out, stored) << "confirming an unchanged long text returns it whole";

        // Over the limit, typing adds nothing: the text may shrink by the user's edits but never grow.
        out = c.run(
            stored,
            [&](QWidget *edit) {
                // A "q" typed onto an over-limit text is refused, so the edit still equals stored.
                // Backspace then removes the final 'Z'. The text is still over the limit, so "qrs"
                // is refused as well, and the confirmed result is stored.chopped(1).
                TypeAtEnd(edit, QStringLiteral("q"));
                EXPECT_EQ(EditText(edit), stored);
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClicks(edit, QStringLiteral("qrs"));
            },
            result);
        EXPECT_EQ(out, stored.chopped(1));
    }
}

TEST(CardFieldDialogsTest, TabsAndLineBreaksTypedOrPastedAreSavedAsSpaces)
{
    for (const TextEditCase &c : TextEditCases()) {
        SCOPED_TRACE(c.name);
        int result = -1;
        // The pasted text holds a TAB and a CR LF after a leading space, appended to "Kierownik".
        QString out = c.run(
            QStringLiteral("Kierownik"), [](QWidget *edit) { PasteAtEnd(edit, QStringLiteral(" działu\tIT\r\nPion")); },
            result);
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(out.contains(QLatin1Char('\t')));
        // A one-line edit must lose both the TAB and the CR LF. Only the start and end are
        // checked, so the line break may become any number of spaces.
        if (c.oneLine) {
            EXPECT_FALSE(out.contains(QLatin1Char('\r')) || out.contains(QLatin1Char('\n'))) << out.toStdString();
            EXPECT_TRUE(out.startsWith(QStringLiteral("Kierownik działu IT"))) << out.toStdString();
            EXPECT_TRUE(out.endsWith(QStringLiteral("Pion"))) << out.toStdString();
        } else {
            // The memo turns only the TAB into a space and keeps the CR LF unchanged between "IT"
            // and "Pion".
            EXPECT_EQ(out, QStringLiteral("Kierownik działu IT\r\nPion")) << "the memo keeps its line break";
        }

        // A TAB typed moves on to the next control and never reaches the text.
        out = c.run(
            QStringLiteral("Kierownik"),
            [](QWidget *edit) {
                // Only the "Kierownika" prefix is asserted; whether the "b" sent to the edit after
                // the TAB lands in the text is left open.
                TypeAtEnd(edit, QStringLiteral("a"));
                QTest::keyClick(edit, Qt::Key_Tab);
                QTest::keyClicks(edit, QStringLiteral("b"));
            },
            result);
        EXPECT_FALSE(out.contains(QLatin1Char('\t')));
        EXPECT_TRUE(out.startsWith(QStringLiteral("Kierownika"))) << out.toStdString();
    }
}

// Confirming trims the text. Blanks alone give an empty string. The memo loses its leading spaces
// and trailing line breaks but keeps the blank line inside. The path form, confirmed with nothing
// set, returns both fields empty.
TEST(CardFieldDialogsTest, ConfirmedTextsAreTrimmedAndMayBeEmpty)
{
    TTarvolimiaCardEditLineForm line;
    line.FieldText = QStringLiteral("   ");
    EXPECT_EQ(RunDialog<TTarvolimiaCardEditLineForm>(
                  line, [](auto &form) { ClickChild(form, "TarvolimiaCardEditLineOkLabel"); }),
              1);
    EXPECT_EQ(line.FieldText, QString());

    TTarvolimiaCardEditMemoForm memo;
    memo.FieldText = QStringLiteral("  Pierwsza\r\n\r\nTrzecia\r\n\r\n\r\n");
    EXPECT_EQ(RunDialog<TTarvolimiaCardEditMemoForm>(
                  memo, [](auto &form) { ClickChild(form, "TarvolimiaCardEditMemoOkLabel"); }),
              1);
    EXPECT_EQ(memo.FieldText, QStringLiteral("Pierwsza\r\n\r\nTrzecia"));

    TTarvolimiaCardEditPathForm path;
    EXPECT_EQ(RunDialog<TTarvolimiaCardEditPathForm>(
                  path, [](auto &form) { ClickChild(form, "TarvolimiaCardEditPathOkLabel"); }),
              1);
    EXPECT_EQ(path.CareerPath, QString());
    EXPECT_EQ(path.PositionName, QString());
}

TEST(CardFieldDialogsTest, RezygnujAndTheCloseBoxKeepTheInputs)
{
    // Both ways of cancelling must return 0 and leave every form field as it was before the dialog
    // opened, even though the edit was changed.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Rezygnuj");
        const auto cancel = [closeBox](QWidget &form, const char *prefix) {
            if (closeBox)
                ClickCloseBox(form);
            else
                ClickChild(form, QString::fromUtf8(prefix) + QStringLiteral("CloseLabel"));
        };
        TTarvolimiaCardEditLineForm line;
        line.FieldText = QStringLiteral("Stare");
        EXPECT_EQ(RunDialog<TTarvolimiaCardEditLineForm>(line,
                                                         [&](auto &form) {
                                                             form.TarvolimiaCardEditLineEdit->setText(
                                                                 QStringLiteral("Nowe"));
                                                             cancel(form, "TarvolimiaCardEditLine");
                                                         }),
                  0);
        EXPECT_EQ(line.FieldText, QStringLiteral("Stare"));

        TTarvolimiaCardEditPathForm path;
        path.CareerPath = QStringLiteral("Ścieżka");
        path.PositionName = QStringLiteral("Stanowisko");
        EXPECT_EQ(RunDialog<TTarvolimiaCardEditPathForm>(path,
                                                         [&](auto &form) {
                                                             form.TarvolimiaCardEditPathEdit2->clear();
                                                             cancel(form, "TarvolimiaCardEditPath");
                                                         }),
                  0);
        EXPECT_EQ(path.PositionName, QStringLiteral("Stanowisko"));

        // Clearing the date edit with an invalid QDate and then cancelling must still leave the
        // leap day 29-02-2024 in FieldDate.
        TTarvolimiaCardEditDateForm date;
        date.FieldDate = QDate(2024, 2, 29);
        EXPECT_EQ(RunDialog<TTarvolimiaCardEditDateForm>(date,
                                                         [&](auto &form) {
                                                             form.TarvolimiaCardEditDateEdit->SetDate(QDate());
                                                             cancel(form, "TarvolimiaCardEditDate");
                                                         }),
                  0);
        EXPECT_EQ(date.FieldDate, QDate(2024, 2, 29));
    }
}

// The edit shows the given date as dd-MM-yyyy, or nothing when there is no date. Confirming
// returns whatever the picker holds. In the "switched off" case, Space leaves no date. In the
// calendar case, F4 opens the calendar, Right moves one day from 31-12-2023 to 01-01-2024, and
// Return picks that day.
TEST(CardFieldDialogsTest, TheDateDialogShowsAndReturnsADateOrNone)
{
    const struct
    {
        const char *name;
        QDate given;
        std::function<void(Platform::DatePickerEdit &)> act;
        QDate returned;
    } cases[] = {
        {"unchanged", QDate(2023, 12, 31), [](Platform::DatePickerEdit &) {}, QDate(2023, 12, 31)},
        {"switched off", QDate(2023, 12, 31),
         [](Platform::DatePickerEdit &edit) { QTest::keyClick(&edit, Qt::Key_Space); }, QDate()},
        {"no date stays none", QDate(), [](Platform::DatePickerEdit &) {}, QDate()},
        {"a day picked in the calendar", QDate(2023, 12, 31),
         [](Platform::DatePickerEdit &edit) {
             QTest::keyClick(&edit, Qt::Key_F4);
             QWidget *days = edit.Calendar()->findChild<QAbstractItemView *>();
             // ASSERT_TRUE only leaves this lambda, so the handler still goes on to click OK.
             ASSERT_TRUE(days);
             QTest::keyClick(days, Qt::Key_Right);
             QTest::keyClick(days, Qt::Key_Return);
         },
         QDate(2024, 1, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TTarvolimiaCardEditDateForm form;
        form.FieldDate = c.given;
        const int result = RunDialog<TTarvolimiaCardEditDateForm>(form, [&](auto &shown) {
            Platform::DatePickerEdit &edit = *shown.TarvolimiaCardEditDateEdit;
            EXPECT_EQ(edit.Date(), c.given);
            EXPECT_EQ(edit.text(), c.given.isValid() ? c.given.toString(QStringLiteral("dd-MM-yyyy")) : QString());
            // Typed digits never reach the date.
            QTest::keyClicks(&edit, QStringLiteral("0101"));
            EXPECT_EQ(edit.Date(), c.given);
            c.act(edit);
            ClickChild(shown, "TarvolimiaCardEditDateOkLabel");
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(form.FieldDate, c.returned);
    }
}

// The three Allow flags enable the Add, Insert and Delete options. When enabled, these return 2, 3
// and 4. Rezygnuj, named "Close" here, returns 0 even with every option off. A disabled option
// keeps the arrow cursor on its image, and clicking its label leaves the dialog open.
TEST(CardFieldDialogsTest, TheListEditChoiceOffersOnlyWhatIsAllowed)
{
    const struct
    {
        quint8 append, insert, remove;
        const char *click;
        int result; // -1: the click does nothing and the dialog stays open
    } cases[] = {
        {1, 1, 1, "Add", 2},     {1, 1, 1, "Insert", 3}, {1, 1, 1, "Delete", 4},  {1, 1, 1, "Close", 0},
        {1, 0, 1, "Insert", -1}, {0, 1, 1, "Add", -1},   {1, 1, 0, "Delete", -1}, {0, 0, 0, "Close", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.append) << int(c.insert) << int(c.remove) << " " << c.click);
        TTarvolimiaCardEditSelectForm form;
        form.AllowAppend = c.append;
        form.AllowInsert = c.insert;
        form.AllowDelete = c.remove;
        const int result = RunDialog<TTarvolimiaCardEditSelectForm>(form, [&](auto &shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Wybór"));
            EXPECT_EQ(shown.TarvolimiaCardEditSelectAdd->IsEnabled(), c.append != 0);
            EXPECT_EQ(shown.TarvolimiaCardEditSelectInsert->IsEnabled(), c.insert != 0);
            EXPECT_EQ(shown.TarvolimiaCardEditSelectDelete->IsEnabled(), c.remove != 0);
            EXPECT_TRUE(shown.Close->IsEnabled());
            // The case's click word builds both child names; for example, "Insert" gives
            // TarvolimiaCardEditSelectInsertImage and TarvolimiaCardEditSelectInsertLabel.
            const QString prefix = QStringLiteral("TarvolimiaCardEditSelect") + QString::fromUtf8(c.click);
            const QLabel *image = shown.template findChild<QLabel *>(prefix + QStringLiteral("Image"));
            ASSERT_TRUE(image);
            if (c.result < 0) {
                EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor) << "a grey option keeps the default cursor";
            }
            ClickChild(shown, prefix + QStringLiteral("Label"));
            if (c.result < 0) {
                EXPECT_TRUE(shown.isVisible()) << "a grey option does nothing";
                // The dialog is still open, so the close box ends it, which is why these cases
                // expect 0.
                ClickCloseBox(shown);
            }
        });
        // Cases with -1 end through the close box above, so 0 is expected for them.
        EXPECT_EQ(result, c.result < 0 ? 0 : c.result);
    }
}

// The combo always starts at index 0, "Poziom 3", whatever CompetenceLevel held. A confirmed index
// maps to level index + 3; for example, index 2 gives 5. Rezygnuj and the close box return 0 and
// set CompetenceLevel to -1, replacing the 5 set beforehand. The info text changes with the pick:
// DOBRY, ZAAWANSOWANY, then WYBITNY.
TEST(CardFieldDialogsTest, TheLevelDialogAlwaysOpensAtLevelThree)
{
    const struct
    {
        const char *name;
        int pick; // item picked before ending, -1 none
        int end;  // 0 Zatwierdź, 1 Rezygnuj, 2 close box
        int level;
        int result;
    } cases[] = {
        {"level 3 as offered", -1, 0, 3, 1}, {"level 4", 1, 0, 4, 1},    {"level 5", 2, 0, 5, 1},
        {"cancelled", 2, 1, -1, 0},          {"close box", 1, 2, -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TTarvolimiaCardEditLevelForm form;
        form.CompetenceLevel = 5; // what the dialog is never told
        const int result = RunDialog<TTarvolimiaCardEditLevelForm>(form, [&](auto &shown) {
            Platform::ChoiceCombo &combo = *shown.TarvolimiaCardEditLevelSelectText;
            ASSERT_EQ(combo.count(), 3);
            EXPECT_EQ(combo.itemText(0), QStringLiteral("Poziom 3"));
            EXPECT_EQ(combo.itemText(2), QStringLiteral("Poziom 5"));
            EXPECT_EQ(combo.currentIndex(), 0);
            EXPECT_TRUE(shown.TarvolimiaCardEditLevelInfoText->toPlainText().startsWith(QStringLiteral("DOBRY - ")));
            if (c.pick >= 0) {
                // After a pick, the info text must already describe the new level before the
                // dialog is ended.
                PickComboItem(combo, c.pick);
                EXPECT_TRUE(shown.TarvolimiaCardEditLevelInfoText->toPlainText().startsWith(
                    c.pick == 1 ? QStringLiteral("ZAAWANSOWANY - ") : QStringLiteral("WYBITNY - ")));
            }
            if (c.end == 0)
                ClickChild(shown, "TarvolimiaCardEditLevelOkLabel");
            else if (c.end == 1)
                ClickChild(shown, "TarvolimiaCardEditLevelCloseLabel");
            else
                ClickCloseBox(shown);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(form.CompetenceLevel, c.level);
    }
}

TEST(CardFieldDialogsTest, LayoutsCaptionsAndHelpTexts)
{
    // Gives the four parts every dialog shares at the top. The help text and the lower bevel
    // stretch with the dialog width; at 594 the help text is 516 wide (594 - 78) and the bevel 578
    // wide (594 - 16).
    const auto header = [](int width) {
        return std::vector<LayoutPart>{{"Image1", QRect(8, 8, 48, 48)},
                                       {"Bevel1", QRect(61, 8, 3, 50)},
                                       {"HelpText", QRect(70, 8, width - 78, 50)},
                                       {"Bevel2", QRect(8, 64, width - 16, 2)}};
    };
    // Puts a dialog's own parts after the shared header, in the order ExpectLayout receives them.
    const auto with = [&](int width, std::vector<LayoutPart> parts) {
        std::vector<LayoutPart> all = header(width);
        all.insert(all.end(), parts.begin(), parts.end());
        return all;
    };
    const QString chooseHelp = QStringLiteral(
        "Okienko pojawia się zawsze wtedy, kiedy należy dokonać wyboru dotyczącego pola karty opisu stanowiska pracy.");
    const QString levelHelp =
        QStringLiteral("Okienko pojawia się zawsze kiedy należy dokonać wyboru wymaganego poziomu kompetencji.");
    const QString editCaption = QStringLiteral("Edycja pola karty opisu stanowiska pracy");
    const struct
    {
        std::function<std::unique_ptr<ConventionDialog>()> make;
        const char *prefix;
        QSize size;
        QString caption;
        QString help;
        std::vector<LayoutPart> parts;
    } cases[] = {
        {[] { return std::make_unique<TTarvolimiaCardEditLineForm>(); }, "TarvolimiaCardEditLine", QSize(594, 138),
         editCaption, kEditHelp,
         with(594, {{"Label1", QRect(8, 75, 0, 0), "Tekst"},
                    {"Edit", QRect(70, 72, 516, 21)},
                    {"OkImage", QRect(395, 107, 24, 24)},
                    {"OkLabel", QRect(425, 115, 0, 0), "Zatwierdź"},
                    {"CloseImage", QRect(494, 107, 24, 24)},
                    {"CloseLabel", QRect(524, 116, 0, 0), "Rezygnuj"}})},
        {[] { return std::make_unique<TTarvolimiaCardEditMemoForm>(); }, "TarvolimiaCardEditMemo", QSize(594, 254),
         editCaption, kEditHelp,
         with(594, {{"Label1", QRect(8, 75, 0, 0), "Tekst"},
                    {"Edit", QRect(70, 72, 516, 137)},
                    {"OkImage", QRect(395, 223, 24, 24)},
                    {"OkLabel", QRect(425, 231, 0, 0), "Zatwierdź"},
                    {"CloseImage", QRect(494, 223, 24, 24)},
                    {"CloseLabel", QRect(524, 232, 0, 0), "Rezygnuj"}})},
        {[] { return std::make_unique<TTarvolimiaCardEditDateForm>(); }, "TarvolimiaCardEditDate", QSize(394, 138),
         editCaption, kEditHelp,
         with(394, {{"Label1", QRect(8, 75, 0, 0), "Data"},
                    {"Edit", QRect(70, 72, 316, 21)},
                    {"OkImage", QRect(195, 107, 24, 24)},
                    {"OkLabel", QRect(225, 115, 0, 0), "Zatwierdź"},
                    {"CloseImage", QRect(294, 107, 24, 24)},
                    {"CloseLabel", QRect(324, 116, 0, 0), "Rezygnuj"}})},
        {[] { return std::make_unique<TTarvolimiaCardEditPathForm>(); }, "TarvolimiaCardEditPath", QSize(594, 164),
         editCaption, kEditHelp,
         with(594, {{"Label1", QRect(8, 75, 0, 0), "Ścieżka"},
                    {"Edit1", QRect(102, 72, 484, 21)},
                    {"Label2", QRect(8, 102, 0, 0), "Nazwa stanowiska"},
                    {"Edit2", QRect(102, 99, 484, 21)},
                    {"OkImage", QRect(395, 134, 24, 24)},
                    {"OkLabel", QRect(425, 142, 0, 0), "Zatwierdź"},
                    {"CloseImage", QRect(494, 134, 24, 24)},
                    {"CloseLabel", QRect(524, 143, 0, 0), "Rezygnuj"}})},
        {[] { return std::make_unique<TTarvolimiaCardEditSelectForm>(); }, "TarvolimiaCardEditSelect", QSize(394, 200),
         QStringLiteral("Wybór"), chooseHelp,
         with(394, {{"AddImage", QRect(8, 72, 24, 24)},
                    {"AddLabel", QRect(38, 80, 0, 0), "Dodaj nowy element"},
                    {"InsertImage", QRect(8, 102, 24, 24)},
                    {"InsertLabel", QRect(38, 110, 0, 0), "Wstaw powyżej nowy element"},
                    {"DeleteImage", QRect(8, 132, 24, 24)},
                    {"DeleteLabel", QRect(38, 140, 0, 0), "Usuń aktualnie wybrany element"},
                    {"CloseImage", QRect(294, 170, 24, 24)},
                    {"CloseLabel", QRect(324, 179, 0, 0), "Rezygnuj"}})},
        {[] { return std::make_unique<TTarvolimiaCardEditLevelForm>(); }, "TarvolimiaCardEditLevel", QSize(394, 196),
         QStringLiteral("Wybór wymaganego poziomu kompetencji"), levelHelp,
         with(394, {{"SelectText", QRect(8, 72, 378, 22)},
                    {"InfoText", QRect(8, 100, 378, 50)},
                    {"OkImage", QRect(192, 165, 24, 24)},
                    {"OkLabel", QRect(222, 173, 0, 0), "Zatwierdź"},
                    {"CloseImage", QRect(294, 164, 24, 24)},
                    {"CloseLabel", QRect(324, 173, 0, 0), "Rezygnuj"}})},
    };
    // Each dialog is created through its ConventionDialog base, and the handler is registered for
    // that base type, so one handler body checks every case. Closing by the close box makes exec
    // return 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prefix);
        std::unique_ptr<ConventionDialog> form = c.make();
        const QString prefix = QString::fromUtf8(c.prefix);
        ModalDriver driver;
        driver.Expect<ConventionDialog>([&](ConventionDialog &shown) {
            EXPECT_EQ(shown.windowTitle(), c.caption);
            EXPECT_EQ(shown.size(), c.size);
            // The help text is found as prefix plus "HelpText" and must be a
            // Platform::ReadOnlyMemo.
            const auto *help = shown.findChild<Platform::ReadOnlyMemo *>(prefix + QStringLiteral("HelpText"));
            ASSERT_TRUE(help);
            EXPECT_EQ(help->toPlainText(), c.help);
            ExpectLayout(shown, c.parts, prefix);
            ClickCloseBox(shown);
        });
        EXPECT_EQ(ExecModal(nullptr, *form), 0);
    }
}

} // namespace
