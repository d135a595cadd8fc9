// The dictionary menu: its items in the order shown, the list window each opens for managing, and the right it
// asks for first.

#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/ui/Pictures.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "dictionaries/DictionaryListForm.h"
#include "dictionaries/DictionaryTable.h"
#include "dictionaries/TarvolimiaLibraryCode.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "tests/dictionaries/ListWindowChecks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

namespace
{

// Drives the dictionary menu through whole modal sessions. Each test builds the menu and queues on
// a ModalDriver what to do once the menu has started. It also queues which child windows must open
// from it, in the order they will open, and then calls ExecModal, which blocks while those
// handlers click through. The kShown table is the one source for item texts, their order and the
// dictionary each opens, so ShownTexts and every per-item loop follow it. kMenu is the prefix of
// every child object name looked up.
const QString kMenu = QStringLiteral("TarvolimiaLibrary");

// The items as shown, with the dictionary each opens.
const struct
{
    // Kept as the UTF-8 bytes of the Polish text, so every use goes through QString::fromUtf8.
    const char *text;
    Dictionary dictionary;
} kShown[] = {
    {"Słownik certyfikatów/uprawnień formalnych", Dictionary::Certificates},
    {"Słownik czynników środowiska pracy", Dictionary::WorkConditions},
    {"Słownik doświadczenia w latach", Dictionary::Years},
    {"Słownik kierunków/specjalności wykształcenia formalnego", Dictionary::Specialisations},
    {"Słownik kluczowych sytuacji", Dictionary::Events},
    {"Słownik kluczowych wskaźników efektywności", Dictionary::Kpis},
    {"Słownik kompetencji", Dictionary::Competences},
    {"Słownik narzędzi i wysposażenia", Dictionary::Tools},
    {"Słownik poziomów wykształcenia formalnego", Dictionary::Education},
    {"Słownik ról w zadaniu", Dictionary::Roles},
    {"Słownik szkoleń", Dictionary::Learning},
    {"Słownik zadań", Dictionary::Tasks},
};

// Expected list contents in table order; tests compare the whole list, so an item added, dropped,
// renamed or moved in the menu fails them.
QStringList ShownTexts()
{
    QStringList texts;
    for (const auto &item : kShown)
        texts << QString::fromUtf8(item.text);
    return texts;
}

// Tells whether Wybierz is usable; findChild gives null when no child has that name, so the label
// must exist under the kMenu prefix.
bool SelectEnabled(QWidget &menu)
{
    return menu.findChild<QLabel *>(kMenu + QStringLiteral("SelectLabel"))->isEnabled();
}

class DictionaryMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataFolderTree();
        // Administrator so every right check passes; the refused-right test clears this and fills
        // CurrentUserRights itself before building its menu.
        IsAdministrator = true;
    }

    // Queues the single handler for the menu's modal session. It checks the modal window is the
    // very menu given, waits for its start-up, runs act, and closes the menu by its label only
    // when act left it open, so ExecModal can return. act is copied into the lambda because the
    // handler runs later, inside ExecModal, after Run has returned; menu is held by reference and
    // lives in the test body.
    static void Run(ModalDriver &driver, TTarvolimiaLibraryForm &menu,
                    const std::function<void(TTarvolimiaLibraryForm &)> &act)
    {
        driver.Expect<TTarvolimiaLibraryForm>([&menu, act](TTarvolimiaLibraryForm &form) {
            EXPECT_EQ(&form, &menu);
            WaitStarted(form, kMenu);
            act(form);
            if (form.isVisible())
                ClickChild(form, kMenu + QStringLiteral("CloseLabel"));
        });
    }
};

TEST_F(DictionaryMenuTest, TheMenuShowsItsTwelveItemsInPolishOrderWithTheFirstChosen)
{
    TTarvolimiaLibraryForm menu;
    ModalDriver driver;
    Run(driver, menu, [](TTarvolimiaLibraryForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pozostałe słowniki"));
        // The menu keeps a fixed 594 by 382 size; the rectangles below are positions inside it,
        // and the two labels carry their texts as well.
        EXPECT_EQ(form.size(), QSize(594, 382));
        ExpectLayout(form,
                     {
                         {"Image1", QRect(8, 8, 48, 48)},
                         {"HelpText", QRect(70, 8, 516, 50)},
                         {"List", QRect(8, 72, 578, 265)},
                         {"SelectImage", QRect(413, 351, 24, 24)},
                         {"SelectLabel", QRect(443, 359, 0, 0), "Wybierz"},
                         {"CloseImage", QRect(506, 351, 24, 24)},
                         {"CloseLabel", QRect(536, 360, 0, 0), "Zamknij"},
                     },
                     kMenu);
        // The header picture must match the shared Dictionaries picture pixel for pixel, compared
        // as QImage.
        EXPECT_EQ(form.findChild<QLabel *>(kMenu + QStringLiteral("Image1"))->pixmap().toImage(),
                  LoadPicture(QStringLiteral("Dictionaries")).toImage());
        EXPECT_EQ(Items(form, kMenu), ShownTexts());
        // With no earlier choice the first table item starts selected, so Wybierz is usable at
        // once.
        EXPECT_EQ(Selected(form, kMenu), QString::fromUtf8(kShown[0].text));
        EXPECT_TRUE(SelectEnabled(form));
    });
    // Closing by the label ends the session with result 0.
    EXPECT_EQ(ExecModal(nullptr, menu), 0);
}

TEST_F(DictionaryMenuTest, EachItemOpensItsOwnListForManagingAndTheMenuComesBackUnchanged)
{
    TTarvolimiaLibraryForm menu;
    ModalDriver driver;
    // All clicks happen in one menu session; each Wybierz click blocks while a list window runs,
    // and that window is served by the child handlers queued below in the same table order.
    Run(driver, menu, [](TTarvolimiaLibraryForm &form) {
        for (const auto &item : kShown) {
            ClickItem(form, QString::fromUtf8(item.text), kMenu);
            ClickChild(form, kMenu + QStringLiteral("SelectLabel"));
            // Once the list has closed the menu must be fully opaque again, keep the item just
            // clicked and still show all twelve items.
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(Selected(form, kMenu), QString::fromUtf8(item.text));
            EXPECT_EQ(Items(form, kMenu), ShownTexts());
        }
    });
    // One child handler per item, in table order to match the clicks: each list must have the
    // class and caption named by its dictionary's constants and be opened for managing, with
    // PickMode 0 and no preselected id.
    for (const auto &item : kShown) {
        const DictionaryInfo &info = DictionaryConstants(item.dictionary);
        ExpectChild<QWidget>(driver, menu, [&info](QWidget &list) {
            EXPECT_STREQ(list.metaObject()->className(), qPrintable(info.listClass));
            EXPECT_EQ(list.windowTitle(), info.listCaption);
            auto *form = dynamic_cast<EntryListForm *>(&list);
            ASSERT_TRUE(form);
            EXPECT_EQ(form->PickMode, 0);
            EXPECT_EQ(form->PreselectId, QString());
            ClickCloseBox(list);
        });
    }
    ExecModal(nullptr, menu);
}

TEST_F(DictionaryMenuTest, ARefusedRightLeavesTheMenuAsItWas)
{
    IsAdministrator = false;
    // Every base right but that of the tasks; the menu's own right is its opener's concern.
    CurrentUserRights = QStringLiteral("\t1900\t");
    // Each base right is appended with a trailing tab, so the string stays tab-delimited around
    // every number; only Tasks is skipped, so only its item can be refused.
    for (const auto &item : kShown) {
        if (item.dictionary != Dictionary::Tasks)
            CurrentUserRights += QString::number(DictionaryConstants(item.dictionary).rights.base) + QLatin1Char('\t');
    }
    TTarvolimiaLibraryForm menu;
    ModalDriver driver;
    Run(driver, menu, [](TTarvolimiaLibraryForm &form) {
        const QString tasks = QStringLiteral("Słownik zadań");
        ClickItem(form, tasks, kMenu);
        // The picture beside Wybierz is clicked here, so it must trigger the choice just as the
        // label does.
        ClickChild(form, kMenu + QStringLiteral("SelectImage"));
        // After the no-right message closes the menu must be as before: visible, opaque, same
        // items, Tasks still chosen and Wybierz enabled.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(Items(form, kMenu), ShownTexts());
        EXPECT_EQ(Selected(form, kMenu), tasks);
        EXPECT_TRUE(SelectEnabled(form));
        // The right of a neighbouring item is held: that one opens.
        ClickItem(form, QStringLiteral("Słownik szkoleń"), kMenu);
        ClickChild(form, kMenu + QStringLiteral("SelectLabel"));
    });
    // Handlers in the order the windows open: the refusal for Słownik zadań first, then the
    // learning list opened from Słownik szkoleń.
    ExpectChild<TTarvolimiaMessageForm>(driver, menu, [](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNoRight);
        ClickCloseBox(message);
    });
    ExpectChild<QWidget>(driver, menu, [](QWidget &list) {
        EXPECT_STREQ(list.metaObject()->className(), "TTarvolimiaLibraryLearnForm");
        ClickCloseBox(list);
    });
    ExecModal(nullptr, menu);
}

TEST_F(DictionaryMenuTest, NeitherKeysNorADoubleClickOpenAnything)
{
    TTarvolimiaLibraryForm menu;
    ModalDriver driver;
    Run(driver, menu, [](TTarvolimiaLibraryForm &form) {
        QListWidget *list = ListOf(form, kMenu);
        // Down moves the selection from the first item to the second.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(Selected(form, kMenu), QString::fromUtf8(kShown[1].text));
        // None of these keys may open a list or close the menu.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape})
            QTest::keyClick(list, key);
        // A double click on the third item must only select it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualItemRect(list->item(2)).center());
        // Lets pending events run before checking that the menu is still the active modal widget
        // and still shown.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Selected(form, kMenu), QString::fromUtf8(kShown[2].text));
    });
    ExecModal(nullptr, menu);
}

} // namespace
