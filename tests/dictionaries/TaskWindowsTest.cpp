// The task list with "Czynności", the action list of one task and their edit dialogs: which actions a task owns,
// what the owner's id may be, and what deleting a task leaves behind.

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/ui/ImageButton.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "dictionaries/DefaultWriters.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/TarvolimiaLibraryActionCode.h"
#include "dictionaries/TarvolimiaLibraryActionEditCode.h"
#include "dictionaries/TarvolimiaLibraryTaskCode.h"
#include "dictionaries/TarvolimiaLibraryTaskEditCode.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "tests/dictionaries/ListWindowChecks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Object-name prefixes: each child widget is found by prefix plus suffix, so kTask + "Action"
// names the task list's "Czynności" button and kAction + "Edit" names the task box of the action
// list.
const QString kTask = QStringLiteral("TarvolimiaLibraryTask");
const QString kAction = QStringLiteral("TarvolimiaLibraryAction");

// The first filter item, "Administrowanie sprawami kadrowymi", is group 4.
const QString kFirstGroup = QStringLiteral("4");

// Reads the enabled state through ImageButton::IsEnabled, the button's own method, rather than
// QWidget::isEnabled.
bool ActionButtonEnabled(QWidget &taskList)
{
    return taskList.findChild<ImageButton *>(kTask + QStringLiteral("Action"))->IsEnabled();
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal here.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plain files only, sorted by name, so two calls compare equal exactly when the same file names
// exist; subfolders are left out.
QStringList FilesIn(Dictionary dictionary)
{
    return QDir(DictionaryFolder(dictionary)).entryList(QDir::Files, QDir::Name);
}

class TaskWindowsTest : public ::testing::Test
{
protected:
    // Every test starts from a fresh data folder tree and as administrator, so rights checks pass
    // unless a test clears IsAdministrator itself.
    void SetUp() override
    {
        CreateDataFolderTree();
        IsAdministrator = true;
    }

    // The group goes in the field after the name. A failed write is reported, but the test goes on
    // with whatever id came back.
    static QString NewTask(const QString &name, const QString &group = kFirstGroup)
    {
        QString id;
        EXPECT_TRUE(WriteNewEntry(Dictionary::Tasks, id, name, group, QString()));
        return id;
    }

    // The field after the name holds the owning task id. Tests pass ids of no task, altered ids,
    // empty ids or ids with a path segment to see which actions a list accepts.
    static QString NewAction(const QString &name, const QString &taskId)
    {
        QString id;
        EXPECT_TRUE(WriteNewEntry(Dictionary::Actions, id, name, taskId, QString()));
        return id;
    }

    // Registers the handler but shows nothing. The driver answers the next modal window of type
    // Form: the handler checks it is the very list object, waits until it has started, runs act,
    // and closes the window if act left it open so that the modal loop returns. The caller shows
    // the list afterwards through ManageList, PickFromList or ExecModal.
    template <class Form> static void Run(ModalDriver &driver, Form &list, std::function<void(Form &)> act)
    {
        driver.Expect<Form>([&list, act](Form &form) {
            EXPECT_EQ(&form, &list);
            WaitStarted(form);
            act(form);
            if (form.isVisible())
                ClickCloseBox(form);
        });
    }

    // Opens the action list of ownerId as a card's task line does, in pick mode.
    static void PickAction(const QString &ownerName, const QString &ownerId,
                           const std::function<void(TTarvolimiaLibraryActionForm &)> &act)
    {
        // Owner name and id are set before the list is shown. PickFromList then opens it in pick
        // mode with no parent window, and act handles it through Run.
        TTarvolimiaLibraryActionForm list;
        list.OwnerTaskName = ownerName;
        list.OwnerTaskId = ownerId;
        ModalDriver driver;
        Run<TTarvolimiaLibraryActionForm>(driver, list, act);
        PickFromList(nullptr, list);
    }
};

TEST_F(TaskWindowsTest, TheActionListShowsItsTaskInADisabledBoxAboveTheList)
{
    TTarvolimiaLibraryActionForm list;
    list.OwnerTaskName = QStringLiteral("Planowanie budżetu");
    list.OwnerTaskId = NewTask(list.OwnerTaskName);
    ModalDriver driver;
    Run<TTarvolimiaLibraryActionForm>(driver, list, [](TTarvolimiaLibraryActionForm &form) {
        EXPECT_EQ(form.size(), QSize(594, 412));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Słownik czynności w zadaniu"));
        // Each row gives a child's name suffix under kAction, its rectangle and, for labels, its
        // text; the task box sits between the "Zadanie" label and the list.
        ExpectLayout(form,
                     {
                         {"Label", QRect(8, 75, 0, 0), "Zadanie"},
                         {"Edit", QRect(70, 72, 516, 21)},
                         {"List", QRect(8, 99, 578, 238)},
                         {"GetLabel", QRect(451, 389, 0, 0), "Pobierz"},
                     },
                     kAction);
        // The task name is shown but greyed, so the owner cannot be changed from this window.
        auto *box = form.findChild<QLineEdit *>(kAction + QStringLiteral("Edit"));
        EXPECT_EQ(box->text(), QStringLiteral("Planowanie budżetu"));
        EXPECT_FALSE(box->isEnabled());
        // The focus chain runs from the help text to the task box and then to the list.
        EXPECT_EQ(NextTabStop(form.findChild<QWidget *>(kAction + QStringLiteral("HelpText"))), box);
        EXPECT_EQ(NextTabStop(box), static_cast<QWidget *>(ListOf(form)));
    });
    // ManageList shows the list in manage mode; the handler registered by Run does the checks
    // while it is open.
    ManageList(nullptr, list);
}

TEST_F(TaskWindowsTest, CzynnosciIsEnabledExactlyWhenATaskIsSelectedInBothModes)
{
    NewTask(QStringLiteral("Planowanie budżetu"));
    // Manage mode (0) and pick mode (1) must behave alike.
    for (const int pickMode : {0, 1}) {
        SCOPED_TRACE(pickMode);
        TTarvolimiaLibraryTaskForm list;
        list.PickMode = pickMode;
        ModalDriver driver;
        Run<TTarvolimiaLibraryTaskForm>(driver, list, [](TTarvolimiaLibraryTaskForm &form) {
            // The only task is selected as soon as the list starts, which is what enables the
            // button.
            EXPECT_EQ(Selected(form), QStringLiteral("Planowanie budżetu"));
            EXPECT_TRUE(ActionButtonEnabled(form));
            EXPECT_EQ(form.findChild<QLabel *>(kTask + QStringLiteral("ActionImage"))->cursor().shape(),
                      Qt::PointingHandCursor);
            // Index 1 of the group filter is a group that no task here belongs to, so the list
            // empties and nothing is selected.
            form.findChild<Platform::ChoiceCombo *>(kTask + QStringLiteral("Group"))->setCurrentIndex(1);
            EXPECT_EQ(Items(form), QStringList());
            EXPECT_FALSE(ActionButtonEnabled(form));
            EXPECT_FALSE(form.findChild<QLabel *>(kTask + QStringLiteral("ActionLabel"))->isEnabled());
            // A click on the grey button opens nothing (an unanswered window would fail the test).
            ClickChild(form, kTask + QStringLiteral("ActionLabel"));
        });
        // ExecModal shows the list without setting a mode, so PickMode keeps the value set above.
        ExecModal(nullptr, list);
    }
}

TEST_F(TaskWindowsTest, CzynnosciOpensTheTasksActionsForManagingAndLeavesTheTaskListAsItWas)
{
    const QString id = NewTask(QStringLiteral("Planowanie budżetu"));
    NewAction(QStringLiteral("Zbieranie danych"), id);
    // An action owned by a fresh id that no task has; it must not appear under the task.
    NewAction(QStringLiteral("Obca czynność"), NewRecordId());
    TTarvolimiaLibraryTaskForm list;
    ModalDriver driver;
    Run<TTarvolimiaLibraryTaskForm>(driver, list, [&](TTarvolimiaLibraryTaskForm &form) {
        // The action list opens as a nested modal inside this click and is answered by the
        // ExpectChild handler below. When the click returns, that list is closed again and a
        // second task has been written to disk.
        ClickChild(form, kTask + QStringLiteral("ActionLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        // A single item proves the task list was not re-read after the action list closed, even
        // though a task was added meanwhile.
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Planowanie budżetu")}) << "not read again";
        EXPECT_EQ(Selected(form), QStringLiteral("Planowanie budżetu"));
        EXPECT_EQ(DialogResult, 0);
        // GetLabel picks the selected task and ends the task list's modal loop.
        ClickChild(form, kTask + QStringLiteral("GetLabel"));
    });
    // Answers the action list opened with the task list as its parent; it carries the name and id
    // of the selected row.
    ExpectChild<TTarvolimiaLibraryActionForm>(driver, list, [&](TTarvolimiaLibraryActionForm &actions) {
        WaitStarted(actions);
        EXPECT_EQ(actions.OwnerTaskName, QStringLiteral("Planowanie budżetu"));
        EXPECT_EQ(actions.OwnerTaskId, id);
        // The action list opens in manage mode even though the task list itself runs in pick mode
        // here.
        EXPECT_EQ(actions.PickMode, 0) << "manage mode even while the task list picks";
        // Only the task's own action is listed; the one owned by the fresh id is not.
        EXPECT_EQ(Items(actions), QStringList{QStringLiteral("Zbieranie danych")});
        EXPECT_EQ(Buttons(actions), QStringLiteral("AC--Z"));
        // Written while the action list is open, to show that the task list does not reload when
        // it regains control.
        NewTask(QStringLiteral("Dopisane za plecami"));
        ClickChild(actions, kAction + QStringLiteral("CloseLabel"));
    });
    // The pick succeeds and returns the id of the task that was selected throughout.
    EXPECT_TRUE(PickFromList(nullptr, list));
    EXPECT_EQ(list.SelectedId, id);
}

TEST_F(TaskWindowsTest, CzynnosciNeedsRight3200)
{
    // Without administrator status, only the rights string decides.
    IsAdministrator = false;
    NewTask(QStringLiteral("Planowanie budżetu"));
    // Rights are tab-separated codes with a tab at each end. The first set holds codes near 3200,
    // including 3201, but not 3200 itself, so the substring search finds "3200" only in the second
    // set.
    for (const QString &rights :
         {QStringLiteral("\t3100\t3101\t3103\t3104\t3105\t3201\t"), QStringLiteral("\t3200\t")}) {
        SCOPED_TRACE(rights.toStdString());
        CurrentUserRights = rights;
        const bool allowed = rights.contains(QStringLiteral("3200"));
        TTarvolimiaLibraryTaskForm list;
        ModalDriver driver;
        Run<TTarvolimiaLibraryTaskForm>(driver, list, [](TTarvolimiaLibraryTaskForm &form) {
            // This clicks the image half of the button, where other tests click the label half;
            // the rights check must run for either.
            ClickChild(form, kTask + QStringLiteral("ActionImage"));
            // Whether or not the right is held, the task list stays open, opaque and with the
            // button enabled; a refusal comes only as a message.
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_TRUE(ActionButtonEnabled(form));
        });
        if (allowed) {
            // With the right, the action list opens as a child of the task list.
            ExpectChild<TTarvolimiaLibraryActionForm>(driver, list);
        } else {
            // Without it, a message with kNoRight appears instead and no action list opens.
            ExpectChild<TTarvolimiaMessageForm>(driver, list, [](TTarvolimiaMessageForm &message) {
                EXPECT_EQ(MessageOf(message), kNoRight);
                ClickCloseBox(message);
            });
        }
        ManageList(nullptr, list);
    }
}

TEST_F(TaskWindowsTest, ATaskWithoutActionsOffersOnlyCreateAndClose)
{
    // Deleting actions is switched on, so a grey delete button comes from the empty list, not from
    // the setting.
    AppSettings.ActionDelete = 1;
    const QString id = NewTask(QStringLiteral("Planowanie budżetu"));
    // An action under another real task, which must not show up under this one.
    NewAction(QStringLiteral("Czynność innego zadania"), NewTask(QStringLiteral("Inne zadanie")));
    PickAction(QStringLiteral("Planowanie budżetu"), id, [](TTarvolimiaLibraryActionForm &form) {
        EXPECT_EQ(Items(form), QStringList());
        // With an empty list the selection reads "-".
        EXPECT_EQ(Selected(form), QStringLiteral("-"));
        EXPECT_EQ(Buttons(form), QStringLiteral("A---Z"));
    });
}

TEST_F(TaskWindowsTest, TheSameActionNameIsAcceptedUnderTwoTasksButNotTwiceUnderOne)
{
    const QString first = NewTask(QStringLiteral("Planowanie budżetu"));
    const QString second = NewTask(QStringLiteral("Kontrola budżetu"));
    NewAction(QStringLiteral("Analiza odchyleń"), first);
    NewAction(QStringLiteral("Raportowanie"), first);
    // For each case a fresh action list under the given owner adds "Analiza odchyleń". Under the
    // second task the name is saved; under the first it clashes with the existing action of that
    // name.
    const struct
    {
        QString owner;
        bool accepted;
        QStringList keys;
    } cases[] = {
        {second, true, {}},
        {first, false, {"analizaodchylen", "raportowanie"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.accepted);
        TTarvolimiaLibraryActionForm list;
        list.OwnerTaskName = QStringLiteral("zadanie");
        list.OwnerTaskId = c.owner;
        ModalDriver driver;
        Run<TTarvolimiaLibraryActionForm>(driver, list, [](TTarvolimiaLibraryActionForm &form) {
            // Add opens the action editor as a child of the list.
            ClickChild(form, kAction + QStringLiteral("AddLabel"));
        });
        ExpectChild<TTarvolimiaLibraryActionEditForm>(driver, list, [&](TTarvolimiaLibraryActionEditForm &edit) {
            WaitStarted(edit);
            EXPECT_EQ(edit.OwnerTaskId, c.owner);
            // OtherNameKeys holds name keys of the owner's actions only: lower case, with no
            // spaces or Polish diacritics, so "Analiza odchyleń" becomes "analizaodchylen". Under
            // the second task, which has no actions, it is empty.
            EXPECT_EQ(KeysOf(edit.OtherNameKeys), c.keys) << "the keys of this task's actions only";
            SetName(edit, QStringLiteral("Analiza odchyleń"));
            ClickChild(edit, QStringLiteral("TarvolimiaLibraryActionEditSaveLabel"));
            // A rejected save leaves the editor open, so it is closed here to let the list end.
            if (edit.isVisible())
                ClickCloseBox(edit);
        });
        if (!c.accepted) {
            // The name-taken message appears inside the editor's save, so it is registered with
            // Expect after the editor's handler, not as a child of the list.
            driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
                EXPECT_EQ(MessageOf(message), kNameTaken);
                ClickCloseBox(message);
            });
        }
        ManageList(nullptr, list);
    }
    std::vector<EntryRow> rows;
    // The second task now owns the new action.
    ScanActions(second, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Analiza odchyleń"));
    EXPECT_EQ(rows[0].further, second);
    // The first task still has two actions, so the rejected save wrote no duplicate.
    ScanActions(first, rows);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(TaskWindowsTest, ActionsAreMatchedToTheirTaskByExactIdAndTheTwoKindsNeverMix)
{
    const QString id = NewTask(QStringLiteral("Planowanie budżetu"));
    NewAction(QStringLiteral("Własna"), id);
    // An upper-case copy of the id, the id with a trailing space and an empty owner each count as
    // a different owner, because matching compares the whole id exactly.
    NewAction(QStringLiteral("Wielkimi literami"), id.toUpper());
    NewAction(QStringLiteral("Ze spacją"), id + QLatin1Char(' '));
    NewAction(QStringLiteral("Bez zadania"), QString());
    PickAction(QStringLiteral("Planowanie budżetu"), id, [](TTarvolimiaLibraryActionForm &form) {
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Własna")});
    });
    TTarvolimiaLibraryTaskForm list;
    ModalDriver driver;
    Run<TTarvolimiaLibraryTaskForm>(driver, list, [](TTarvolimiaLibraryTaskForm &form) {
        // The task list shows only the one task: action files are not read as tasks, although the
        // same writer makes both kinds.
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Planowanie budżetu")}) << "no action file is a task";
    });
    ManageList(nullptr, list);
}

TEST_F(TaskWindowsTest, AnOwnerIdThatIsNotPlainListsNoActionsAndCreatesNone)
{
    // A card's task line could carry anything; none of these may lead to a file or a listed action.
    const QString hostile = QStringLiteral("../") + NewRecordId();
    // The writer accepts this owner as a field value, so an action file naming it exists; the list
    // must still not show it.
    NewAction(QStringLiteral("Podrzucona"), hostile);
    NewAction(QStringLiteral("Bez zadania"), QString());
    // Snapshot of the action folder's file names, compared after the attempts to prove that no
    // file was created.
    const QStringList before = FilesIn(Dictionary::Actions);
    // Three owners: one with a parent-folder segment, an empty one and one containing a space.
    for (const QString &owner : {hostile, QString(), QStringLiteral("abc def")}) {
        SCOPED_TRACE(owner.toStdString());
        PickAction(QStringLiteral("Z karty"), owner, [](TTarvolimiaLibraryActionForm &form) {
            EXPECT_EQ(Items(form), QStringList());
            // Only close is available. Add is clicked anyway, and since no handler waits for an
            // editor, any window that opened would fail the test.
            EXPECT_EQ(Buttons(form), QStringLiteral("----Z"));
            ClickChild(form, kAction + QStringLiteral("AddLabel"));
        });
    }
    EXPECT_EQ(FilesIn(Dictionary::Actions), before);

    // Even a dialog handed such an owner directly writes nothing.
    TTarvolimiaLibraryActionEditForm edit;
    // The editor is handed this owner directly, without passing through the list.
    edit.OwnerTaskId = hostile;
    // A lone tab is an empty list of other names, so a name clash cannot be why the save fails.
    edit.OtherNameKeys = QStringLiteral("\t");
    ModalDriver driver;
    driver.Expect<TTarvolimiaLibraryActionEditForm>([](TTarvolimiaLibraryActionEditForm &form) {
        WaitStarted(form);
        SetName(form, QStringLiteral("Nowa"));
        ClickChild(form, QStringLiteral("TarvolimiaLibraryActionEditSaveLabel"));
        // The save is refused: the editor stays open, and the error window registered next appears
        // during the click.
        EXPECT_TRUE(form.isVisible());
        ClickCloseBox(form);
    });
    driver.Expect<TTarvolimiaErrorForm>([](TTarvolimiaErrorForm &error) { ClickCloseBox(error); });
    // Closing by the box leaves the result at 0, and the folder listing stays unchanged.
    EXPECT_EQ(ExecModal(nullptr, edit), 0);
    EXPECT_EQ(FilesIn(Dictionary::Actions), before);
}

TEST_F(TaskWindowsTest, OnlyAFolderWhoseActionFilesAllFailIsAnError)
{
    const QString folder = DictionaryFolder(Dictionary::Tasks);
    const QString id = NewTask(QStringLiteral("Planowanie budżetu"));
    // A directory with an action file's name, placed in the tasks' folder, cannot be read as an
    // entry. It is therefore an action candidate that fails, and the readable task file beside it
    // does not count as a readable action.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("zavo.acti.0123456789abcdef0123456789abcdef.xml")));
    {
        // Readable tasks do not count: every action candidate failed.
        ModalDriver driver;
        TTarvolimiaLibraryActionForm list;
        list.OwnerTaskId = id;
        Run<TTarvolimiaLibraryActionForm>(driver, list, [](TTarvolimiaLibraryActionForm &form) {
            EXPECT_EQ(Items(form), QStringList());
            EXPECT_EQ(WindowAlpha(&form), 255);
        });
        // With every action candidate failing, the list shows one error window as its child while
        // staying empty and opaque.
        ExpectChild<TTarvolimiaErrorForm>(driver, list);
        ManageList(nullptr, list);
    }
    {
        // One readable action of another task: this task lists nothing, quietly.
        NewAction(QStringLiteral("Obca"), NewRecordId());
        // Once one readable action exists, the failing directory no longer causes an error.
        // PickAction registers no error handler, so an error window would fail the test.
        PickAction(QStringLiteral("Planowanie budżetu"), id,
                   [](TTarvolimiaLibraryActionForm &form) { EXPECT_EQ(Items(form), QStringList()); });
    }
}

TEST_F(TaskWindowsTest, DeletingATaskLeavesItsActionsAsTheyWere)
{
    // Task deletion is switched on so that the delete button works.
    AppSettings.TaskDelete = 1;
    const QString id = NewTask(QStringLiteral("Planowanie budżetu"));
    const QString action = NewAction(QStringLiteral("Zbieranie danych"), id);
    // The exact bytes of the action file, to compare after the delete.
    const QByteArray before = FileBytes(EntryPath(Dictionary::Actions, action));
    TTarvolimiaLibraryTaskForm list;
    ModalDriver driver;
    Run<TTarvolimiaLibraryTaskForm>(driver, list, [](TTarvolimiaLibraryTaskForm &form) {
        // The confirmation question opens inside this click. Once it is answered, the task leaves
        // the list, nothing is selected and the button turns grey.
        ClickChild(form, kTask + QStringLiteral("DeleteLabel"));
        EXPECT_EQ(Items(form), QStringList());
        EXPECT_FALSE(ActionButtonEnabled(form));
    });
    ExpectChild<TTarvolimiaQuestionForm>(driver, list, [](TTarvolimiaQuestionForm &question) {
        EXPECT_EQ(question.QuestionText, QStringLiteral("Czy jesteś pewien że chcesz usunąć wybrane zadanie ?"));
        // Confirms with OK; this handler runs before the checks that follow the click.
        ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
    });
    ManageList(nullptr, list);
    XmlLines lines;
    // The task file is kept, only marked as hidden with "1".
    ASSERT_TRUE(LoadXmlLines(EntryPath(Dictionary::Tasks, id), lines));
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/task/hidden")), QStringLiteral("1"));
    // The action file is byte-for-byte the same: deleting a task leaves its actions untouched.
    EXPECT_EQ(FileBytes(EntryPath(Dictionary::Actions, action)), before);
    // A card that holds the task still reaches its actions.
    PickAction(QStringLiteral("Planowanie budżetu"), id, [](TTarvolimiaLibraryActionForm &form) {
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Zbieranie danych")});
        // Picking the action must still work for a task that is hidden.
        ClickChild(form, kAction + QStringLiteral("GetLabel"));
    });
}

TEST_F(TaskWindowsTest, TheTaskEditorWritesTheGroupShownOnBothPaths)
{
    const QString id = NewTask(QStringLiteral("Planowanie budżetu"));
    QString created;
    TTarvolimiaLibraryTaskForm list;
    ModalDriver driver;
    Run<TTarvolimiaLibraryTaskForm>(driver, list, [&](TTarvolimiaLibraryTaskForm &form) {
        // Correcting the selected task opens the editor, and the first handler below renames the
        // task.
        ClickChild(form, kTask + QStringLiteral("CorectLabel"));
        EXPECT_EQ(Selected(form), QStringLiteral("Planowanie kosztów"));
        // Add opens the editor again for a new entry. Afterwards the new task is selected and the
        // list is sorted by name.
        ClickChild(form, kTask + QStringLiteral("AddLabel"));
        EXPECT_EQ(Items(form), (QStringList{"Planowanie kosztów", "Rekrutacja"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Rekrutacja"));
    });
    // Handlers are queued in the order the windows open: the first answers the correction, the
    // second the new task.
    for (const char *name : {"Planowanie kosztów", "Rekrutacja"}) {
        driver.Expect<TTarvolimiaLibraryTaskEditForm>([&, name](TTarvolimiaLibraryTaskEditForm &edit) {
            WaitStarted(edit);
            EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edycja zadania"));
            // Both paths give the editor the group shown in the filter, the group of the first
            // filter item.
            EXPECT_EQ(edit.TaskGroup, kFirstGroup);
            SetName(edit, QString::fromUtf8(name));
            ClickChild(edit, QStringLiteral("TarvolimiaLibraryTaskEditSaveLabel"));
            // Each save overwrites created, so after both saves it holds the new task's id.
            created = edit.EntryId;
        });
    }
    ManageList(nullptr, list);
    // Both the corrected task file and the created one store that group.
    for (const QString &task : {id, created}) {
        XmlLines lines;
        ASSERT_TRUE(LoadXmlLines(EntryPath(Dictionary::Tasks, task), lines));
        EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/task/group")), kFirstGroup);
    }
}

} // namespace
