// The company and template lists with their edit windows: layout, pick protocol, delete switches, rights, name
// checks, failed saves and loads, texts that do not decode.

#include "tests/cards/CardWindowsFixture.h"

#include "core/ui/Pictures.h"

#include "tests/support/WindowLayout.h"

namespace
{

TEST_F(CardWindowsTest, WindowsHaveTheirLayoutCaptionsHelpAndPictures)
{
    // Both list windows share one part layout, and the company editor uses the shared name and
    // note parts. The template editor has its own table because a fields box sits between name and
    // note and pushes everything below it down.
    const std::vector<LayoutPart> listParts = ListWindowParts(ListHeight::Short);
    const std::vector<LayoutPart> firmEditParts = NameNoteEditParts();
    const std::vector<LayoutPart> formEditParts = {
        {"Image1", QRect(8, 8, 48, 48)},          {"HelpText", QRect(70, 8, 516, 50)},
        {"Label1", QRect(8, 75, 0, 0), "Nazwa"},  {"Edit1", QRect(70, 72, 516, 21)},
        {"Label2", QRect(8, 102, 0, 0), "Pola"},  {"Edit2", QRect(70, 99, 516, 270)},
        {"Label3", QRect(8, 378, 0, 0), "Uwagi"}, {"Edit3", QRect(70, 375, 516, 74)},
        {"ViewImage", QRect(494, 455, 24, 24)},   {"ViewLabel", QRect(524, 463, 0, 0), "Podgląd"},
        {"SaveImage", QRect(415, 493, 24, 24)},   {"SaveLabel", QRect(445, 501, 0, 0), "Zapisz"},
        {"CloseImage", QRect(494, 493, 24, 24)},  {"CloseLabel", QRect(524, 502, 0, 0), "Rezygnuj"},
    };
    TTarvolimiaFirmForm firmList;
    TTarvolimiaFirmEditForm firmEdit;
    TTarvolimiaFormForm formList;
    TTarvolimiaFormEditForm formEdit;
    // Pairs each window with its object name prefix, fixed size, parts, caption, picture name and
    // the start of its help text. The parts are held by reference to the vectors above, which
    // outlive the loop.
    const struct
    {
        QWidget *window;
        QString prefix;
        QSize size;
        const std::vector<LayoutPart> &parts;
        const char *caption;
        const char *picture;
        const char *helpStart;
    } windows[] = {
        {&firmList, kFirm, QSize(594, 284), listParts, "Dane firmy", "Company",
         "Okienko zawiera nazwę lub nazwy firm, dla których będziemy tworzyć brevalon."},
        {&firmEdit, kFirmEdit, QSize(594, 222), firmEditParts, "Edycja danych firmy", "Company",
         "Okienko umożliwia utworzenie nowej firmy lub edycję danych firmy już istniejącej."},
        {&formList, kForm, QSize(594, 284), listParts, "Wzór karty opisu stanowiska pracy", "CardTemplate",
         "Okienko zawiera nazwę lub nazwy kart, których będziemy używać do opisów stanowiska pracy."},
        {&formEdit, kFormEdit, QSize(594, 526), formEditParts, "Edycja danych karty opisu stanowiska pracy",
         "CardTemplate", "Okienko umożliwia utworzenie nowej karty lub edycję danych karty już istniejącej."},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.prefix.toStdString());
        // The window is shown and events are processed first, so its size and child geometry are
        // settled before they are measured.
        w.window->show();
        QApplication::processEvents();
        EXPECT_EQ(w.window->size(), w.size);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(w.window->minimumSize(), w.window->maximumSize());
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(w.caption));
        ExpectLayout(*w.window, w.parts, w.prefix);
        const QString help =
            w.window->findChild<Platform::ReadOnlyMemo *>(w.prefix + QStringLiteral("HelpText"))->toPlainText();
        // Only the start of the help text is compared, so later wording can change without
        // breaking the check.
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(w.helpStart))) << help.toStdString();
        const auto *picture = w.window->findChild<QLabel *>(w.prefix + QStringLiteral("Image1"));
        // The picture is compared pixel by pixel with the one LoadPicture gives for the same name.
        EXPECT_EQ(picture->pixmap().toImage(), LoadPicture(QString::fromLatin1(w.picture)).toImage());
        w.window->close();
    }
}

TEST_F(CardWindowsTest, BothListsFollowThePickProtocol)
{
    // Each check runs once for the company list and once for the template list.
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        // Records are written Beta, Alfa and then the hidden one, so the list order checked below
        // shows sorting by name, not by creation.
        const QString beta = kind.write(QStringLiteral("Beta"), QString());
        const QString alfa = kind.write(QStringLiteral("Alfa"), QString());
        const QString hidden = kind.write(QStringLiteral("Ukryta"), QString());
        {
            // Hidden by a deleted flag, as "Usuń" leaves it.
            XmlLines lines;
            // The hidden flag is set straight in the XML to 1, the same state a confirmed delete
            // leaves.
            ASSERT_TRUE(LoadXmlLines(kind.path(hidden), lines));
            ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/") + kind.element + QStringLiteral("/hidden"),
                                    QStringLiteral("1")));
            ASSERT_TRUE(SaveXmlLines(kind.path(hidden), lines));
        }

        // Pick opens the list with beta preselected and runs the lambda while the list is modal.
        Outcome outcome = Pick(kind, beta, [&](QWidget &form) {
            EXPECT_EQ(Items(form, kind.prefix), (QStringList{"Alfa", "Beta"}));
            EXPECT_EQ(Selected(form, kind.prefix), QStringLiteral("Beta"));
            EXPECT_EQ(Buttons(form, kind.prefix), QStringLiteral("AC-PZ"));
            ClickChild(form, kind.prefix + QStringLiteral("GetLabel"));
        });
        // A pick through GetLabel returns result 1 with the id and name of the selected item.
        EXPECT_TRUE(outcome.picked);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.id, beta);
        EXPECT_EQ(outcome.name, QStringLiteral("Beta"));

        // An id that names no listed record selects nothing; "Pobierz" waits for a choice.
        for (const QString &missing : {hidden, NewRecordId()}) {
            outcome = Pick(kind, missing, [&](QWidget &form) {
                EXPECT_EQ(Selected(form, kind.prefix), QStringLiteral("-"));
                // With nothing selected fewer buttons are enabled; clicking Alfa brings back the
                // same button state as a preselected pick.
                EXPECT_EQ(Buttons(form, kind.prefix), QStringLiteral("A---Z"));
                ClickItem(form, QStringLiteral("Alfa"), kind.prefix);
                EXPECT_EQ(Buttons(form, kind.prefix), QStringLiteral("AC-PZ"));
                ClickChild(form, kind.prefix + QStringLiteral("GetLabel"));
            });
            EXPECT_TRUE(outcome.picked);
            EXPECT_EQ(outcome.id, alfa);
        }

        // Every other way out is no pick.
        for (const bool closeBox : {false, true}) {
            outcome = Pick(kind, alfa, [&](QWidget &form) {
                if (closeBox)
                    ClickCloseBox(form);
                else
                    ClickChild(form, kind.prefix + QStringLiteral("CloseLabel"));
                EXPECT_FALSE(form.isVisible());
            });
            EXPECT_FALSE(outcome.picked);
            EXPECT_EQ(outcome.result, 0);
        }

        // Managing, "Pobierz" is grey whatever is selected.
        std::unique_ptr<EntryListForm> list = kind.make();
        ModalDriver driver;
        RunList(driver, *list, kind.prefix, [&](QWidget &form) {
            // Alfa, the first item in order, is selected although no id was given.
            EXPECT_EQ(Selected(form, kind.prefix), QStringLiteral("Alfa"));
            EXPECT_EQ(Buttons(form, kind.prefix), QStringLiteral("AC--Z"));
        });
        ManageList(nullptr, *list);
        EXPECT_EQ(DialogResult, 0);
    }
}

TEST_F(CardWindowsTest, RecordsMadeWhilePickingCanBePickedAtOnceAndEachButtonAsksItsRight)
{
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        // Without administrator rights, the tab-enclosed rights string decides; rightsBase + 1
        // lets the user create a record, but GetLabel and CorectLabel are refused.
        IsAdministrator = false;
        // May create, but not pick.
        CurrentUserRights = QStringLiteral("\t%1\t").arg(kind.rightsBase + 1);
        // The second lambda answers the modal windows the list opens: first the editor, then one
        // refusal message for each refused button.
        const Outcome outcome = Pick(
            kind, QString(),
            [&](QWidget &form) {
                ClickChild(form, kind.prefix + QStringLiteral("AddLabel"));
                EXPECT_EQ(Selected(form, kind.prefix), QStringLiteral("Nowy"));
                ClickChild(form, kind.prefix + QStringLiteral("GetLabel"));
                // A refused pick shows a message and keeps the list open instead of returning.
                EXPECT_TRUE(form.isVisible()) << "a refused pick leaves the list open";
                ClickChild(form, kind.prefix + QStringLiteral("CorectLabel"));
                // The added right keeps the string tab-enclosed, and with it the second GetLabel
                // click succeeds.
                CurrentUserRights += QStringLiteral("%1\t").arg(kind.rightsBase + 5);
                ClickChild(form, kind.prefix + QStringLiteral("GetLabel"));
            },
            [&](ModalDriver &driver, QWidget &list) {
                ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                    // The editor must have finished starting before its name field is filled.
                    WaitStarted(editor, kind.editPrefix);
                    NameEdit(editor, kind.editPrefix)->setText(QStringLiteral("Nowy"));
                    ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                });
                // Two refusals, one for GetLabel and one for CorectLabel, each shown with
                // kNoRight.
                for (int i = 0; i < 2; ++i) {
                    ExpectChild<TTarvolimiaMessageForm>(driver, list, [](TTarvolimiaMessageForm &message) {
                        EXPECT_EQ(MessageOf(message), kNoRight);
                        ClickCloseBox(message);
                    });
                }
            });
        // The record made during the pick is returned at once and its file already exists.
        EXPECT_TRUE(outcome.picked);
        EXPECT_EQ(outcome.name, QStringLiteral("Nowy"));
        EXPECT_TRUE(QFile::exists(kind.path(outcome.id)));
        // Restores administrator mode and empty rights for the next kind.
        IsAdministrator = true;
        CurrentUserRights.clear();
    }
}

TEST_F(CardWindowsTest, DeleteNeedsItsOwnSwitchThenAsksAndHidesTheRecordWhoseFileStays)
{
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        const QString id = kind.write(QStringLiteral("Do usunięcia"), QString());
        kind.write(QStringLiteral("Zostaje"), QString());
        // With its own switch off and the other list's on, the delete button is grey; the reverse
        // enables it. Each list therefore reads only its own switch.
        const struct
        {
            quint8 own;
            quint8 other;
            const char *buttons;
        } cases[] = {{0, 1, "AC--Z"}, {1, 0, "ACU-Z"}};
        for (const auto &c : cases) {
            kind.setDeleteSwitch(c.own);
            kind.setOtherDeleteSwitch(c.other);
            std::unique_ptr<EntryListForm> list = kind.make();
            ModalDriver driver;
            RunList(driver, *list, kind.prefix,
                    [&](QWidget &form) { EXPECT_EQ(Buttons(form, kind.prefix), QString::fromLatin1(c.buttons)); });
            ManageList(nullptr, *list);
        }

        // Switched on: the question first; "no" keeps the record, "yes" hides it.
        for (const bool confirm : {false, true}) {
            std::unique_ptr<EntryListForm> list = kind.make();
            ModalDriver driver;
            RunList(driver, *list, kind.prefix, [&](QWidget &form) {
                ClickItem(form, QStringLiteral("Do usunięcia"), kind.prefix);
                ClickChild(form, kind.prefix + QStringLiteral("DeleteLabel"));
                // The DeleteLabel click returns only after the question queued below has been
                // answered, so these checks already see the result: a yes removes the item and
                // moves the selection to the remaining one.
                EXPECT_EQ(Items(form, kind.prefix).contains(QStringLiteral("Do usunięcia")), !confirm);
                EXPECT_EQ(Selected(form, kind.prefix),
                          confirm ? QStringLiteral("Zostaje") : QStringLiteral("Do usunięcia"));
            });
            // The question handler is queued before ManageList runs, so it answers the question
            // the delete click opens.
            ExpectChild<TTarvolimiaQuestionForm>(driver, *list, [&](TTarvolimiaQuestionForm &question) {
                EXPECT_EQ(question.QuestionText, kind.deleteQuestion);
                if (confirm)
                    ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
                else
                    ClickCloseBox(question);
            });
            ManageList(nullptr, *list);
        }
        // After the confirmed delete the file is still there; only its hidden leaf is 1.
        EXPECT_TRUE(QFile::exists(kind.path(id)));
        EXPECT_EQ(Leaf(kind.path(id), QStringLiteral("body/") + kind.element + QStringLiteral("/hidden")),
                  QStringLiteral("1"));
        // Switches are reset so the next kind starts with delete off.
        kind.setDeleteSwitch(0);
        kind.setOtherDeleteSwitch(0);
    }
}

TEST_F(CardWindowsTest, NamesAreRefusedByTheirSearchKeyAndARecordKeepsItsOwnName)
{
    // A typed name that differs from the stored one only in case, Polish letters, punctuation or
    // outer spaces is refused as taken. An added word makes a new name.
    const struct
    {
        const char *typed;
        bool refused;
    } cases[] = {
        {"kowalski i spolka", true},
        {"KOWALSKI-I-SPÓŁKA!", true},
        {"  Kowalski i Spółka  ", true},
        {"Kowalski i Spółka 2", false},
    };
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        const QString own = kind.write(QStringLiteral("Kowalski i Spółka"), QString());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed);
            // Counts the files before the save, so a refusal can be shown to add none and an
            // accepted name exactly one.
            const qsizetype before = QDir(QFileInfo(kind.path(own)).path()).entryList(QDir::Files).size();
            Pick(
                kind, QString(), [&](QWidget &form) { ClickChild(form, kind.prefix + QStringLiteral("AddLabel")); },
                [&](ModalDriver &driver, QWidget &list) {
                    ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                        WaitStarted(editor, kind.editPrefix);
                        NameEdit(editor, kind.editPrefix)->setText(QString::fromUtf8(c.typed));
                        ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                        // A refused name keeps the editor open with the text as typed; an accepted
                        // one closes it.
                        EXPECT_EQ(editor.isVisible(), c.refused);
                        if (c.refused) {
                            EXPECT_EQ(NameEdit(editor, kind.editPrefix)->text(), QString::fromUtf8(c.typed));
                            ClickChild(editor, kind.editPrefix + QStringLiteral("CloseLabel"));
                        }
                    });
                    // A refusal is reported by a message saying the name is taken.
                    if (c.refused) {
                        driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
                            EXPECT_EQ(MessageOf(message), kNameTaken);
                            ClickCloseBox(message);
                        });
                    }
                });
            EXPECT_EQ(QDir(QFileInfo(kind.path(own)).path()).entryList(QDir::Files).size(),
                      before + (c.refused ? 0 : 1));
        }

        // Correcting under its own name, in other letters, is allowed.
        Pick(
            kind, own, [&](QWidget &form) { ClickChild(form, kind.prefix + QStringLiteral("CorectLabel")); },
            [&](ModalDriver &driver, QWidget &list) {
                ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                    WaitStarted(editor, kind.editPrefix);
                    // The record's own name in other letters is not a clash with itself, so the
                    // correction saves and closes the editor.
                    NameEdit(editor, kind.editPrefix)->setText(QStringLiteral("KOWALSKI i spółka"));
                    ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                    EXPECT_FALSE(editor.isVisible());
                });
            });
        // The stored name is the text as typed, not the old spelling.
        EXPECT_EQ(DecodeText(Leaf(kind.path(own), QStringLiteral("body/") + kind.element + QStringLiteral("/name"))),
                  QStringLiteral("KOWALSKI i spółka"));
    }
}

TEST_F(CardWindowsTest, ANewRecordIsWrittenWholeWithATabInItsNameAsASpace)
{
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        const Outcome outcome = Pick(
            kind, QString(),
            [&](QWidget &form) {
                ClickChild(form, kind.prefix + QStringLiteral("AddLabel"));
                // By the time AddLabel returns, the editor has saved the record, and the list
                // shows the name with its tab turned into a space and its outer spaces trimmed.
                EXPECT_EQ(Items(form, kind.prefix), QStringList{QStringLiteral("Huta Szkła")});
                ClickChild(form, kind.prefix + QStringLiteral("GetLabel"));
            },
            [&](ModalDriver &driver, QWidget &list) {
                ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                    WaitStarted(editor, kind.editPrefix);
                    NameEdit(editor, kind.editPrefix)->setText(QStringLiteral(" Huta\tSzkła "));
                    // The note's line feed is stored as CR LF and its trailing space is dropped,
                    // as the expected leaf below shows.
                    NoteEdit(editor)->setPlainText(QStringLiteral("pierwsza\ndruga "));
                    ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                });
            });
        ASSERT_TRUE(outcome.picked);
        const QString name = EncodeText(QStringLiteral("Huta Szkła"));
        const QString note = EncodeText(QStringLiteral("pierwsza\r\ndruga"));
        Leaves leaves{{QStringLiteral("name"), name}};
        // A new template also gets one field leaf for each code from AllCodes, placed between name
        // and note.
        if (kind.element == QStringLiteral("form")) {
            for (const QString &code : AllCodes())
                leaves.append({QStringLiteral("field"), code});
        }
        leaves.append({QStringLiteral("note"), note});
        // The whole file is compared byte for byte, so leaf order and encoding count as well as
        // the values.
        EXPECT_EQ(ReadBytes(kind.path(outcome.id)), RecordBytes(kind.element, leaves));
    }
}

TEST_F(CardWindowsTest, AFailedSaveKeepsTheEditorOpenWithTheInputAndLeavesNoFile)
{
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        // One record is written only to learn the folder path, and then the folder is removed.
        const QString folder = QFileInfo(kind.path(kind.write(QStringLiteral("Pierwsza"), QString()))).path();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        Pick(
            kind, QString(),
            [&](QWidget &form) {
                // A file where the folder should be: nothing can be written.
                QFile blocker(folder);
                ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
                blocker.close();
                ClickChild(form, kind.prefix + QStringLiteral("AddLabel"));
                // AddLabel returns only after the editor's second, successful save, so Nowa is
                // listed.
                EXPECT_EQ(Items(form, kind.prefix), QStringList{QStringLiteral("Nowa")});
            },
            [&](ModalDriver &driver, QWidget &list) {
                ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                    WaitStarted(editor, kind.editPrefix);
                    NameEdit(editor, kind.editPrefix)->setText(QStringLiteral("Nowa"));
                    NoteEdit(editor)->setPlainText(QStringLiteral("ważne"));
                    ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                    // The failed save leaves the editor open with DialogResult 0 and both typed
                    // texts kept.
                    EXPECT_TRUE(editor.isVisible());
                    EXPECT_EQ(DialogResult, 0);
                    EXPECT_EQ(NameEdit(editor, kind.editPrefix)->text(), QStringLiteral("Nowa"));
                    EXPECT_EQ(NoteEdit(editor)->toPlainText(), QStringLiteral("ważne"));
                    // Once the folder is back, the same input saves, in one file.
                    ASSERT_TRUE(QFile::remove(folder));
                    // With the blocker gone and the folder tree made again, the same input saves.
                    CreateDataFolderTree();
                    ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                    EXPECT_FALSE(editor.isVisible());
                    EXPECT_EQ(DialogResult, 1);
                });
                // The failed save is reported in an error window.
                ExpectChild<TTarvolimiaErrorForm>(driver, list);
            });
        // Exactly one file: the failed attempt left nothing behind.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    }
}

TEST_F(CardWindowsTest, ARecordThatCannotBeReadIsNeverSavedOver)
{
    for (const ListKind &kind : ListKinds()) {
        SCOPED_TRACE(kind.name);
        const QString id = kind.write(QStringLiteral("Znikająca"), QStringLiteral("uwaga"));
        const QString path = kind.path(id);
        Pick(
            kind, id,
            [&](QWidget &form) {
                // The record's file is removed while the list is open, so correcting it can no
                // longer read it.
                ASSERT_TRUE(QFile::remove(path));
                ClickChild(form, kind.prefix + QStringLiteral("CorectLabel"));
                EXPECT_EQ(WindowAlpha(&form), 255);
            },
            [&](ModalDriver &driver, QWidget &list) {
                ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                    WaitStarted(editor, kind.editPrefix);
                    // A record that could not be loaded opens empty with saving disabled; even
                    // after a name is typed, the save click keeps the editor open.
                    EXPECT_EQ(NameEdit(editor, kind.editPrefix)->text(), QString());
                    EXPECT_FALSE(SaveEnabled(editor, kind.editPrefix));
                    NameEdit(editor, kind.editPrefix)->setText(QStringLiteral("Znikająca"));
                    ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                    EXPECT_TRUE(editor.isVisible());
                    ClickChild(editor, kind.editPrefix + QStringLiteral("CloseLabel"));
                    EXPECT_EQ(DialogResult, 0);
                });
                // The failed load is reported in an error window, which is then closed.
                driver.Expect<TTarvolimiaErrorForm>([](TTarvolimiaErrorForm &error) { ClickCloseBox(error); });
            });
        // The file was never written again.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(CardWindowsTest, ANoteThatDoesNotDecodeSurvivesASaveUnlessANewOneIsTyped)
{
    for (const ListKind &kind : ListKinds()) {
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind.name << (typed ? ", typed" : ", left"));
            // Each pass writes a record under its own name, so the second write is not refused as
            // a duplicate.
            const QString id = kind.write(QStringLiteral("Firma %1").arg(typed), QString());
            const QString notePath = QStringLiteral("body/") + kind.element + QStringLiteral("/note");
            XmlLines lines;
            ASSERT_TRUE(LoadXmlLines(kind.path(id), lines));
            // The stored note is replaced by text that does not decode.
            ASSERT_TRUE(SetXmlValue(lines, notePath, Damaged(QStringLiteral("stara uwaga"))));
            ASSERT_TRUE(SaveXmlLines(kind.path(id), lines));
            Pick(
                kind, id, [&](QWidget &form) { ClickChild(form, kind.prefix + QStringLiteral("CorectLabel")); },
                [&](ModalDriver &driver, QWidget &list) {
                    ExpectChild<QWidget>(driver, list, [&](QWidget &editor) {
                        WaitStarted(editor, kind.editPrefix);
                        // The undecodable note shows as empty, yet saving stays allowed.
                        EXPECT_EQ(NoteEdit(editor)->toPlainText(), QString());
                        EXPECT_TRUE(SaveEnabled(editor, kind.editPrefix));
                        if (typed)
                            NoteEdit(editor)->setPlainText(QStringLiteral("nowa"));
                        ClickChild(editor, kind.editPrefix + QStringLiteral("SaveLabel"));
                    });
                });
            // An untouched note keeps its undecodable bytes; a typed note replaces them with the
            // new encoded text.
            EXPECT_EQ(Leaf(kind.path(id), notePath),
                      typed ? EncodeText(QStringLiteral("nowa")) : Damaged(QStringLiteral("stara uwaga")));
        }
    }
}

} // namespace
