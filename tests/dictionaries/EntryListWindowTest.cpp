// The list window: listing, order, preselection, buttons and rights, pick protocol, delete, unreadable files.

#include "tests/dictionaries/DictionaryWindowsFixture.h"

namespace
{

TEST_F(DictionaryWindowsTest, AnEmptyFolderListsNothingAndOffersOnlyCreateAndClose)
{
    // The delete switch is turned on here so that the dashes below come from the empty selection
    // and not from the switch.
    AppSettings.CompetenceDelete = 1;
    // Buttons gives one letter per button in the order Add, Corect, Delete, Pobierz, Zamknij, with
    // a dash where a button is not offered; with nothing listed only the first and last remain.
    const Outcome outcome = Pick(QString(), [](TTarvolimiaLibraryCompetencesForm &form) {
        EXPECT_EQ(Items(form, kList), QStringList());
        EXPECT_EQ(Selected(form, kList), QStringLiteral("-"));
        EXPECT_EQ(Buttons(form, kList), QStringLiteral("A---Z"));
        EXPECT_EQ(form.SelectedId, QString());
    });
    // Closing a window that never had a selection ends with no pick and a result of 0.
    EXPECT_FALSE(outcome.picked);
    EXPECT_EQ(outcome.result, 0);
}

TEST_F(DictionaryWindowsTest, ItemsAreInPolishOrderIgnoringCaseAndEachLeadsToItsOwnEntry)
{
    // Scan order differs from the shown order; each item must still give its own entry's id.
    const QStringList names{QStringLiteral("żaba"), QStringLiteral("Zebra"), QStringLiteral("Łódź"),
                            QStringLiteral("lody"), QStringLiteral("ćma"),   QStringLiteral("Cma"),
                            QStringLiteral("ala"),  QStringLiteral("Ąb"),    QStringLiteral("Źle")};
    // The ids are kept by name so that each click below can be checked against the entry it was
    // written for, whatever its shown position.
    QHash<QString, QString> ids;
    for (const QString &name : names)
        ids[name] = NewEntry(name);
    Pick(QString(), [&](TTarvolimiaLibraryCompetencesForm &form) {
        const QStringList items = Items(form, kList);
        // Case is ignored and Polish letters sort after their base letters: "Ąb" follows "ala" and
        // "Cma" precedes "ćma". In plain code-point order "Ąb" would come after every ASCII
        // letter.
        EXPECT_EQ(items.mid(0, 4), (QStringList{"ala", "Ąb", "Cma", "ćma"}));
        // The same rule puts "Łódź" after "lody" and orders Z, Ź and Ż as the Polish alphabet
        // does.
        EXPECT_EQ(items.mid(4), (QStringList{"lody", "Łódź", "Zebra", "Źle", "żaba"}));
        EXPECT_EQ(Selected(form, kList), QStringLiteral("ala")) << "the first item is selected without a preselection";
        for (const QString &name : names) {
            ClickItem(form, name, kList);
            EXPECT_EQ(form.SelectedName, name);
            EXPECT_EQ(form.SelectedId, ids[name]) << name.toStdString();
        }
    });
}

TEST_F(DictionaryWindowsTest, PreselectionSelectsItsEntryOrNothing)
{
    const QString first = NewEntry(QStringLiteral("Analizowanie"));
    const QString second = NewEntry(QStringLiteral("Coaching"));
    const QString hidden = NewEntry(QStringLiteral("Ukryty"));
    // The hidden entry is still on disk but is marked deleted, so a preselection of its id must
    // find nothing in the list.
    ASSERT_TRUE(WriteDeletedEntry(Dictionary::Competences, hidden));

    Pick(second, [](TTarvolimiaLibraryCompetencesForm &form) {
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Coaching"));
        EXPECT_EQ(Buttons(form, kList), QStringLiteral("AC-PZ"));
    });

    // A hidden entry's id and a fresh id that was never written must behave alike: no selection
    // and no error.
    for (const QString &missing : {hidden, NewRecordId()}) {
        SCOPED_TRACE(missing.toStdString());
        const Outcome outcome = Pick(missing, [&](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Selected(form, kList), QStringLiteral("-"));
            EXPECT_EQ(Buttons(form, kList), QStringLiteral("A---Z")) << "Pobierz stays grey until an item is chosen";
            ClickItem(form, QStringLiteral("Analizowanie"), kList);
            EXPECT_EQ(Buttons(form, kList), QStringLiteral("AC-PZ"));
            // The keyboard moves the selection too.
            QTest::keyClick(ListOf(form, kList), Qt::Key_Down);
            EXPECT_EQ(form.SelectedName, QStringLiteral("Coaching"));
            // Pobierz ends the window with the entry chosen by the keyboard, so the outcome
            // carries the second entry's id and not the preselected one.
            ClickChild(form, kList + QStringLiteral("GetLabel"));
        });
        EXPECT_TRUE(outcome.picked);
        EXPECT_EQ(outcome.id, second);
    }
    (void)first;
}

TEST_F(DictionaryWindowsTest, DeleteNeedsItsSwitchAndPickNeedsPickMode)
{
    NewEntry(QStringLiteral("Analizowanie"));
    // The third letter follows the competence delete switch and the fourth follows the pick mode.
    // The last case shows that any non-zero value of either counts, not only 1.
    const struct
    {
        quint8 deleteSwitch;
        int pickMode;
        const char *buttons;
    } cases[] = {
        {0, 0, "AC--Z"},
        {0, 1, "AC-PZ"},
        {1, 0, "ACU-Z"},
        {7, 2, "ACUPZ"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << int(c.deleteSwitch) << ", pick mode " << c.pickMode);
        AppSettings.CompetenceDelete = c.deleteSwitch;
        // The role dictionary's switch is always set opposite to the competence switch, so a wrong
        // switch would show up as a wrong third letter.
        AppSettings.RoleDelete = c.deleteSwitch ? 0 : 1; // another dictionary's switch does not count
        TTarvolimiaLibraryCompetencesForm list;
        list.PickMode = c.pickMode;
        ModalDriver driver;
        // The check is registered with the driver before ExecModal shows the window that it runs
        // on.
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Buttons(form, kList), QString::fromLatin1(c.buttons));
        });
        ExecModal(nullptr, list);
    }
}

TEST_F(DictionaryWindowsTest, OnlyPobierzEndsTheWindowWithAPick)
{
    const QString first = NewEntry(QStringLiteral("Analizowanie"));
    // Two entries share one name to show that the list keeps them apart by id, not by name.
    const QString twin = NewEntry(QStringLiteral("Bliźniak"));
    const QString twin2 = NewEntry(QStringLiteral("Bliźniak"));
    const struct
    {
        const char *name;
        const char *item; // nullptr: keep the first item
        int way;          // 0 Pobierz, 1 Zamknij, 2 close box
        bool picked;
    } cases[] = {
        {"Pobierz", "Analizowanie", 0, true},
        {"Zamknij", "Analizowanie", 1, false},
        {"close box", "Analizowanie", 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Pick(QString(), [&](TTarvolimiaLibraryCompetencesForm &form) {
            // Every case selects "Analizowanie", the first item, so a pick must return the id of
            // the first entry.
            ClickItem(form, QString::fromUtf8(c.item), kList);
            if (c.way == 0)
                ClickChild(form, kList + QStringLiteral("GetLabel"));
            else if (c.way == 1)
                ClickChild(form, kList + QStringLiteral("CloseLabel"));
            else
                ClickCloseBox(form);
            // Each of the three ways hides the window; only the outcome tells them apart.
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(outcome.picked, c.picked);
        // A pick ends with result 1 and any other way of closing ends with 0.
        EXPECT_EQ(outcome.result, c.picked ? 1 : 0);
        if (c.picked) {
            EXPECT_EQ(outcome.id, first);
            EXPECT_EQ(outcome.name, QStringLiteral("Analizowanie"));
        }
    }

    // Two entries of one name are both listed; the pick gives the one chosen.
    for (const QString &wanted : {twin, twin2}) {
        // Preselecting each twin by id selects that twin's own item. GetImage, the button's image,
        // picks just as its label does.
        const Outcome outcome = Pick(wanted, [](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Items(form, kList).count(QStringLiteral("Bliźniak")), 2);
            ClickChild(form, kList + QStringLiteral("GetImage"));
        });
        EXPECT_EQ(outcome.id, wanted);
    }
}

TEST_F(DictionaryWindowsTest, AnEntryCreatedWhilePickingIsSelectedAndCanBePickedAtOnce)
{
    NewEntry(QStringLiteral("Analizowanie"));
    NewEntry(QStringLiteral("Zarządzanie"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        // Once the edit dialog has closed, the list is fully opaque again.
        EXPECT_EQ(WindowAlpha(&form), 255);
        // The new name is slotted into its sorted place between the two existing entries.
        EXPECT_EQ(Items(form, kList), (QStringList{"Analizowanie", "Myślenie", "Zarządzanie"}));
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Myślenie"));
        ClickChild(form, kList + QStringLiteral("GetLabel"));
    });
    QString newId;
    // The edit dialog opens from inside the Add click above. Its handler therefore runs before the
    // rest of that lambda, and newId is set by the time PickFromList returns.
    ExpectChild<TTarvolimiaLibraryCompetencesEditForm>(driver, list, [&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        EXPECT_EQ(edit.EntryId, QString()) << "a new entry";
        // The other names come as keys in lower case with Polish letters folded, so "Zarządzanie"
        // becomes "zarzadzanie".
        EXPECT_EQ(KeysOf(edit.OtherNameKeys), (QStringList{"analizowanie", "zarzadzanie"}));
        EXPECT_EQ(NameShown(edit), QString());
        // The name is typed with spaces around it; the list and the outcome show it trimmed to
        // "Myślenie".
        SetName(edit, QStringLiteral("  Myślenie "));
        ClickChild(edit, kEdit + QStringLiteral("SaveImage"));
        newId = edit.EntryId;
    });
    // Creating an entry and then pressing Pobierz within the same opening counts as a pick of that
    // new entry.
    EXPECT_TRUE(PickFromList(nullptr, list));
    EXPECT_EQ(list.SelectedId, newId);
    EXPECT_EQ(list.SelectedName, QStringLiteral("Myślenie"));
    EXPECT_TRUE(QFile::exists(EntryFile(newId)));
}

TEST_F(DictionaryWindowsTest, CorrectingKeepsTheEntrySelectedAndGivesTheOtherNamesOnly)
{
    NewEntry(QStringLiteral("Analizowanie"));
    const QString id = NewEntry(QStringLiteral("Coaching"), QStringLiteral("stara uwaga"));
    NewEntry(QStringLiteral("Delegowanie"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        ClickItem(form, QStringLiteral("Coaching"), kList);
        // The label is spelt "CorectLabel" as the window names it.
        ClickChild(form, kList + QStringLiteral("CorectLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        // The renamed entry moves to its new sorted place at the end.
        EXPECT_EQ(Items(form, kList), (QStringList{"Analizowanie", "Delegowanie", "Wspieranie"}));
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Wspieranie"));
        // Only the name changed, so the id that stays selected is the same one.
        EXPECT_EQ(form.SelectedId, id);
    });
    ExpectChild<TTarvolimiaLibraryCompetencesEditForm>(driver, list, [&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        EXPECT_EQ(edit.EntryId, id);
        // The entry's own name is left out of the keys, so it can be saved under its old name or
        // under a name differing only in case.
        EXPECT_EQ(KeysOf(edit.OtherNameKeys), (QStringList{"analizowanie", "delegowanie"}));
        EXPECT_EQ(NameShown(edit), QStringLiteral("Coaching"));
        EXPECT_EQ(NoteShown(edit), QStringLiteral("stara uwaga"));
        SetName(edit, QStringLiteral("Wspieranie"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    ManageList(nullptr, list);
    QString name;
    QString note;
    ASSERT_TRUE(LoadEntry(Dictionary::Competences, id, name, note));
    EXPECT_EQ(name, QStringLiteral("Wspieranie"));
    // The note was not touched in the dialog and is written back unchanged.
    EXPECT_EQ(note, QStringLiteral("stara uwaga"));
}

TEST_F(DictionaryWindowsTest, RightsAreTestedByEachButtonAndAdministratorPassesAll)
{
    IsAdministrator = false;
    NewEntry(QStringLiteral("Analizowanie"));
    AppSettings.CompetenceDelete = 1;
    const struct
    {
        const char *button;
        int right;
    } buttons[] = {{"Add", 2001}, {"Corect", 2003}, {"Delete", 2004}, {"Get", 2005}};
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button);
        // Every right of the list except the one of this button; the base right is the opener's concern.
        CurrentUserRights = QStringLiteral("\t2002\t");
        for (const auto &other : buttons) {
            if (other.right != b.right)
                CurrentUserRights += QString::number(other.right) + QLatin1Char('\t');
        }
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            ClickChild(form, kList + QLatin1String(b.button) + QStringLiteral("Label"));
            EXPECT_TRUE(form.isVisible()) << "a refusal leaves the window open";
            EXPECT_EQ(WindowAlpha(&form), 255);
            // All five buttons are still offered: a missing right greys nothing and is only
            // checked when a button is clicked.
            EXPECT_EQ(Buttons(form, kList), QStringLiteral("ACUPZ"));
        });
        ExpectChild<TTarvolimiaMessageForm>(driver, list, [](TTarvolimiaMessageForm &message) {
            EXPECT_EQ(MessageOf(message), kNoRight);
            ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
        });
        // The refusal was the only action, so the window ends without a pick.
        EXPECT_FALSE(PickFromList(nullptr, list));
    }

    // Holding base + 1 but not base + 5: creating works while picking, the pick is refused.
    CurrentUserRights = QStringLiteral("\t2000\t2001\t");
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        // The new entry was created under right 2001 and is now selected.
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Bez prawa pobrania"));
        // Pobierz needs 2005, which is missing, so the window stays open and DialogResult stays 0.
        ClickChild(form, kList + QStringLiteral("GetLabel"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(DialogResult, 0);
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        SetName(edit, QStringLiteral("Bez prawa pobrania"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    // This registers the no-right message that the refused Pobierz opens, after the edit dialog
    // opened by Add.
    ExpectChild<TTarvolimiaMessageForm>(driver, list);
    EXPECT_FALSE(PickFromList(nullptr, list));
    EXPECT_EQ(DialogResult, 0);

    // The administrator holds no rights list and passes every test.
    CurrentUserRights.clear();
    IsAdministrator = true;
    const Outcome outcome = Pick(QString(), [](TTarvolimiaLibraryCompetencesForm &form) {
        ClickChild(form, kList + QStringLiteral("GetLabel"));
    });
    EXPECT_TRUE(outcome.picked);
}

TEST_F(DictionaryWindowsTest, DeleteAsksFirstThenHidesTheEntryAndSelectsAgain)
{
    AppSettings.CompetenceDelete = 1;
    const QString first = NewEntry(QStringLiteral("Analizowanie"));
    const QString doomed = NewEntry(QStringLiteral("Coaching"));
    const QString kept = NewEntry(QStringLiteral("Delegowanie"));
    // The question shown must be the competence dictionary's own delete question.
    const QString question = DictionaryConstants(Dictionary::Competences).deleteQuestion;
    const struct
    {
        const char *name;
        bool confirm;
        QString preselect;
        QStringList items;
        const char *selected;
    } cases[] = {
        {"Rezygnuj", false, QString(), {"Analizowanie", "Coaching", "Delegowanie"}, "Coaching"},
        {"confirmed, preselected entry kept", true, kept, {"Analizowanie", "Delegowanie"}, "Delegowanie"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            ClickItem(form, QStringLiteral("Coaching"), kList);
            ClickChild(form, kList + QStringLiteral("DeleteLabel"));
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(Items(form, kList), c.items);
            EXPECT_EQ(Selected(form, kList), QString::fromUtf8(c.selected));
        });
        ExpectChild<TTarvolimiaQuestionForm>(driver, list, [&](TTarvolimiaQuestionForm &form) {
            EXPECT_EQ(form.QuestionText, question);
            ClickChild(form, c.confirm ? QStringLiteral("TarvolimiaQuestionOkLabel")
                                       : QStringLiteral("TarvolimiaQuestionCancelLabel"));
        });
        // Each case opens a fresh window and passes its own preselection. The second case is the
        // one that hides "Coaching".
        PickFromList(nullptr, list, c.preselect);
    }
    XmlLines lines;
    // A delete does not remove the file: it sets the hidden flag and leaves the stored name as it
    // was.
    ASSERT_TRUE(LoadXmlLines(EntryFile(doomed), lines)) << "the file stays";
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/competence/hidden")), QStringLiteral("1"));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/name"))), QStringLiteral("Coaching"));

    // Without a preselection the first item is selected after a delete; the deleted name can be used again.
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        ClickItem(form, QStringLiteral("Delegowanie"), kList);
        ClickChild(form, kList + QStringLiteral("DeleteLabel"));
        // Without a preselection the refill after a delete falls back to the first item.
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Analizowanie"));
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        // "Coaching" is listed again only as the entry added just now; the hidden one stays out.
        EXPECT_EQ(Items(form, kList), (QStringList{"Analizowanie", "Coaching"}));
    });
    ExpectChild<TTarvolimiaQuestionForm>(driver, list, [](TTarvolimiaQuestionForm &form) {
        // The OK image confirms just as the OK label does.
        ClickChild(form, QStringLiteral("TarvolimiaQuestionOkImage"));
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        // Both hidden entries are left out of the keys, so reusing the deleted name "Coaching" is
        // allowed.
        EXPECT_EQ(edit.OtherNameKeys, QStringLiteral("\t\tanalizowanie\t"));
        SetName(edit, QStringLiteral("Coaching"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    ManageList(nullptr, list);
    (void)first;
}

TEST_F(DictionaryWindowsTest, AFailedDeleteReportsTheErrorAndReadsTheListAgain)
{
    AppSettings.CompetenceDelete = 1;
    NewEntry(QStringLiteral("Analizowanie"));
    const QString gone = NewEntry(QStringLiteral("Coaching"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        ClickItem(form, QStringLiteral("Coaching"), kList);
        // The file turns into a folder behind the list's back: it can neither be written nor read.
        ASSERT_TRUE(QFile::remove(EntryFile(gone)));
        ASSERT_TRUE(QDir().mkpath(EntryFile(gone)));
        ClickChild(form, kList + QStringLiteral("DeleteLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        // After the error the list is read again, and the entry whose path is now a folder is
        // skipped.
        EXPECT_EQ(Items(form, kList), QStringList{QStringLiteral("Analizowanie")});
    });
    ExpectChild<TTarvolimiaQuestionForm>(driver, list, [](TTarvolimiaQuestionForm &form) {
        ClickChild(form, QStringLiteral("TarvolimiaQuestionOkLabel"));
    });
    // The error dialog comes after the question because the write fails only once the delete is
    // confirmed.
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, UnreadableFilesAreSkippedAndOnlyAnAllUnreadableFolderIsAnError)
{
    const QString folder = DictionaryFolder(Dictionary::Competences);
    // Both folders are named like entry files so that the scan takes them as candidates that
    // cannot be read.
    const QString unreadable = folder + QStringLiteral("zavo.comp.0123456789abcdef0123456789abcdef.xml");
    ASSERT_TRUE(QDir().mkpath(unreadable));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("zavo.comp.fedcba9876543210fedcba9876543210.xml")));
    {
        // Every candidate fails: the critical-error dialog once, an empty list.
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Items(form, kList), QStringList());
            EXPECT_EQ(WindowAlpha(&form), 255);
        });
        // With every candidate failing, a single error dialog is expected, and the list stays
        // empty.
        ExpectChild<TTarvolimiaErrorForm>(driver, list);
        ManageList(nullptr, list);
    }
    {
        // One readable file, one with a damaged name and one with garbage: listed quietly.
        NewEntry(QStringLiteral("Analizowanie"));
        QFile garbage(folder + QStringLiteral("zavo.comp.00000000000000000000000000000001.xml"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        // The bytes are not XML, so the file is a candidate that fails to parse.
        garbage.write("\x01\x02 not xml at all <<<");
        garbage.close();
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Items(form, kList), QStringList{QStringLiteral("Analizowanie")});
        });
        ManageList(nullptr, list);
    }
}

TEST_F(DictionaryWindowsTest, TheChosenItemStaysChosenWhateverTheMouseDoes)
{
    NewEntry(QStringLiteral("Analizowanie"));
    NewEntry(QStringLiteral("Coaching"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        QListWidget *items = ListOf(form, kList);
        ClickItem(form, QStringLiteral("Coaching"), kList);
        ASSERT_EQ(Selected(form, kList), QStringLiteral("Coaching"));
        // The point lies 40 pixels under the second item, on the empty part of the viewport.
        const QPoint below(10, items->visualItemRect(items->item(1)).bottom() + 40);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Coaching")) << "a click below the items";
        const QPoint chosen = items->visualItemRect(items->item(1)).center();
        // Ctrl with a click on the selected item must not clear the selection.
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::ControlModifier, chosen);
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Coaching")) << "Ctrl+click on the chosen item";
        QTest::keyClick(items, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(Selected(form, kList), QStringLiteral("Coaching")) << "Ctrl+Space";
        // Corect stays enabled, which shows the selection the window acts on survived as well as
        // the shown highlight.
        EXPECT_TRUE(form.findChild<ImageButton *>(kList + QStringLiteral("Corect"))->IsEnabled());
    });
    ManageList(nullptr, list);
}

} // namespace
