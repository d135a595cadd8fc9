/*
 * Drives the competence list, its edit dialog and the other plain dictionary windows through real
 * modal sessions, and checks both the windows and what lands on disk. Each test writes entries
 * with NewEntry and queues on a ModalDriver one handler per modal window, in the order the windows
 * will open, nested ones included. It then calls ExecModal, ManageList or PickFromList, which
 * block while the handlers click. Outcomes are read back from SelectedId, SelectedName, the global
 * DialogResult and the entry files through ScanEntries, LoadEntry and the XML helpers. Each test
 * sets the delete switches and CurrentUserRights it relies on itself.
 */
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/ui/ImageButton.h"
#include "core/ui/Pictures.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/DefaultWriters.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/TarvolimiaLibraryCertCode.h"
#include "dictionaries/TarvolimiaLibraryCertEditCode.h"
#include "dictionaries/TarvolimiaLibraryCompetencesCode.h"
#include "dictionaries/TarvolimiaLibraryCompetencesEditCode.h"
#include "dictionaries/TarvolimiaLibraryEducationCode.h"
#include "dictionaries/TarvolimiaLibraryEventCode.h"
#include "dictionaries/TarvolimiaLibraryLearnCode.h"
#include "dictionaries/TarvolimiaLibraryRoleCode.h"
#include "dictionaries/TarvolimiaLibraryToolsCode.h"
#include "dictionaries/TarvolimiaLibraryWoCoCode.h"
#include "dictionaries/TarvolimiaLibraryYearCode.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "tests/dictionaries/ListWindowChecks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Object-name prefixes: each child is found by prefix plus part name, such as kList followed by
// CloseLabel.
const QString kList = QStringLiteral("TarvolimiaLibraryCompetences");
const QString kEdit = QStringLiteral("TarvolimiaLibraryCompetencesEdit");

class DictionaryWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataFolderTree();
        IsAdministrator = true;
    }

    // Writes a dictionary entry straight to disk, without any window, and returns its new id; a
    // failed write is a non-fatal test failure.
    static QString NewEntry(const QString &name, const QString &note = QString(),
                            Dictionary dictionary = Dictionary::Competences)
    {
        QString id;
        EXPECT_TRUE(WriteNewEntry(dictionary, id, name, QString(), note));
        return id;
    }

    // Path of a competence entry file, for checks and changes made behind the windows' backs.
    static QString EntryFile(const QString &id) { return EntryPath(Dictionary::Competences, id); }

    // What the opener reads after the list closed.
    struct Outcome
    {
        bool picked;
        int result;
        QString id;
        QString name;
    };

    // Opens the competence list in pick mode; act runs on it once its start timer has filled it.
    static Outcome Pick(const QString &preselectId, const std::function<void(TTarvolimiaLibraryCompetencesForm &)> &act)
    {
        TTarvolimiaLibraryCompetencesForm list;
        ModalDriver driver;
        RunList(driver, list, act);
        const bool picked = PickFromList(nullptr, list, preselectId);
        // DialogResult is a global, so it is read straight after PickFromList returns, together
        // with the list's chosen id and name.
        return Outcome{picked, DialogResult, list.SelectedId, list.SelectedName};
    }

    static void RunList(ModalDriver &driver, TTarvolimiaLibraryCompetencesForm &list,
                        const std::function<void(TTarvolimiaLibraryCompetencesForm &)> &act)
    {
        // The handler checks it got this very list, waits for its start-up under kList, runs act
        // and closes the list by its label only if act left it open; act is copied because the
        // handler runs inside a later modal call.
        driver.Expect<TTarvolimiaLibraryCompetencesForm>([&list, act](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(&form, &list);
            WaitStarted(form, kList);
            act(form);
            if (form.isVisible())
                ClickChild(form, kList + QStringLiteral("CloseLabel"));
        });
    }
};

TEST_F(DictionaryWindowsTest, ReferenceWindowsHaveTheirGeometryPartsAndPictures)
{
    const std::vector<LayoutPart> listParts = {
        {"Image1", QRect(8, 8, 48, 48)},
        {"HelpText", QRect(70, 8, 516, 50)},
        {"List", QRect(8, 72, 578, 265)},
        {"AddImage", QRect(8, 343, 24, 24)},
        {"AddLabel", QRect(38, 351, 0, 0), "Utwórz"},
        {"CorectImage", QRect(90, 343, 24, 24)},
        {"CorectLabel", QRect(120, 351, 0, 0), "Popraw"},
        {"DeleteImage", QRect(506, 343, 24, 24)},
        {"DeleteLabel", QRect(536, 351, 0, 0), "Usuń"},
        {"GetImage", QRect(421, 381, 24, 24)},
        {"GetLabel", QRect(451, 389, 0, 0), "Pobierz"},
        {"CloseImage", QRect(506, 381, 24, 24)},
        {"CloseLabel", QRect(536, 390, 0, 0), "Zamknij"},
    };
    const std::vector<LayoutPart> editParts = {
        {"Image1", QRect(8, 8, 48, 48)},          {"HelpText", QRect(70, 8, 516, 50)},
        {"Label1", QRect(8, 75, 0, 0), "Nazwa"},  {"Edit1", QRect(70, 72, 516, 21)},
        {"Label2", QRect(8, 102, 0, 0), "Uwagi"}, {"Edit2", QRect(70, 99, 516, 78)},
        {"SaveImage", QRect(413, 191, 24, 24)},   {"SaveLabel", QRect(443, 199, 0, 0), "Zapisz"},
        {"CloseImage", QRect(494, 191, 24, 24)},  {"CloseLabel", QRect(524, 200, 0, 0), "Rezygnuj"},
    };
    TTarvolimiaLibraryCompetencesForm list;
    TTarvolimiaLibraryCompetencesEditForm edit;
    // Pairs each window with its prefix, expected size and parts; parts refers to the vectors
    // above, which outlive the loop.
    const struct
    {
        QWidget *window;
        QString prefix;
        QSize size;
        const std::vector<LayoutPart> &parts;
    } windows[] = {{&list, kList, QSize(594, 412), listParts}, {&edit, kEdit, QSize(594, 222), editParts}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.prefix.toStdString());
        // Shown without a modal loop, so processEvents lets pending show and layout events run
        // before sizes are read.
        w.window->show();
        QApplication::processEvents();
        EXPECT_EQ(w.window->size(), w.size);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(w.window->minimumSize(), w.window->maximumSize());
        ExpectLayout(*w.window, w.parts, w.prefix);
        const auto *picture = w.window->findChild<QLabel *>(w.prefix + QStringLiteral("Image1"));
        EXPECT_EQ(picture->pixmap().toImage(), LoadPicture(QStringLiteral("Dictionaries")).toImage());
        w.window->close();
    }
}

TEST_F(DictionaryWindowsTest, EachPlainDictionaryCreatesItsOwnEntriesThroughItsOwnWindows)
{
    // The nine dictionaries built on the same list-and-edit design; part is the fragment in their
    // object names, so Roles uses the prefix TarvolimiaLibraryRole and its editor
    // TarvolimiaLibraryRoleEdit.
    const struct
    {
        Dictionary dictionary;
        const char *part;
        std::function<std::unique_ptr<EntryListForm>()> make;
    } cases[] = {
        {Dictionary::Competences, "Competences", [] { return std::make_unique<TTarvolimiaLibraryCompetencesForm>(); }},
        {Dictionary::Roles, "Role", [] { return std::make_unique<TTarvolimiaLibraryRoleForm>(); }},
        {Dictionary::Education, "Education", [] { return std::make_unique<TTarvolimiaLibraryEducationForm>(); }},
        {Dictionary::Tools, "Tools", [] { return std::make_unique<TTarvolimiaLibraryToolsForm>(); }},
        {Dictionary::WorkConditions, "WoCo", [] { return std::make_unique<TTarvolimiaLibraryWoCoForm>(); }},
        {Dictionary::Learning, "Learn", [] { return std::make_unique<TTarvolimiaLibraryLearnForm>(); }},
        {Dictionary::Years, "Year", [] { return std::make_unique<TTarvolimiaLibraryYearForm>(); }},
        {Dictionary::Certificates, "Cert", [] { return std::make_unique<TTarvolimiaLibraryCertForm>(); }},
        {Dictionary::Events, "Event", [] { return std::make_unique<TTarvolimiaLibraryEventForm>(); }},
    };
    // Gathers every help text seen, lists and editors alike, so any two windows of the whole run
    // sharing one text fail.
    QStringList helpTexts;
    for (const auto &c : cases) {
        const DictionaryInfo &info = DictionaryConstants(c.dictionary);
        const QString prefix = QStringLiteral("TarvolimiaLibrary") + QLatin1String(c.part);
        SCOPED_TRACE(prefix.toStdString());
        // An entry of another dictionary must not show up here.
        NewEntry(QStringLiteral("Obcy wpis"), QString(),
                 c.dictionary == Dictionary::Roles ? Dictionary::Tools : Dictionary::Roles);
        std::unique_ptr<EntryListForm> list = c.make();
        QString created;
        ModalDriver driver;
        // An untyped Expect takes whatever window opens, so the class name is checked inside
        // against the dictionary's constants.
        driver.Expect([&](QWidget &form) {
            WaitStarted(form, prefix);
            EXPECT_STREQ(form.metaObject()->className(), qPrintable(info.listClass));
            EXPECT_EQ(form.windowTitle(), info.listCaption);
            const QString help =
                form.findChild<Platform::ReadOnlyMemo *>(prefix + QStringLiteral("HelpText"))->toPlainText();
            EXPECT_FALSE(helpTexts.contains(help)) << "each window has its own help text";
            helpTexts << help;
            EXPECT_EQ(Items(form, prefix), QStringList());
            // This click blocks in the editor's session, served by the second handler below; once
            // that saves, the list shows and selects the new entry, and CloseLabel then ends the
            // list.
            ClickChild(form, prefix + QStringLiteral("AddLabel"));
            EXPECT_EQ(Items(form, prefix), QStringList{QStringLiteral("Nowy wpis")});
            EXPECT_EQ(Selected(form, prefix), QStringLiteral("Nowy wpis"));
            ClickChild(form, prefix + QStringLiteral("CloseLabel"));
        });
        driver.Expect([&](QWidget &editor) {
            const QString editPrefix = prefix + QStringLiteral("Edit");
            EXPECT_STREQ(editor.metaObject()->className(), qPrintable(info.editClass));
            EXPECT_EQ(editor.windowTitle(), info.editCaption);
            const QString help =
                editor.findChild<Platform::ReadOnlyMemo *>(editPrefix + QStringLiteral("HelpText"))->toPlainText();
            EXPECT_FALSE(helpTexts.contains(help));
            helpTexts << help;
            editor.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"))->setText(QStringLiteral("Nowy wpis"));
            ClickChild(editor, editPrefix + QStringLiteral("SaveLabel"));
        });
        // Opens the list for managing; it returns once both queued handlers have run.
        ManageList(nullptr, *list);
        std::vector<EntryRow> rows;
        // Exactly one entry in this dictionary's folder, though a foreign entry was just written
        // to Roles or Tools, shows that each list reads and writes only its own folder.
        ScanEntries(c.dictionary, rows);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, QStringLiteral("Nowy wpis"));
        EXPECT_TRUE(QFile::exists(EntryPath(c.dictionary, rows[0].id)));
        // Removes the two folders that took foreign entries and rebuilds the tree; entries left in
        // other tested dictionaries do no harm, as each case scans only its own folder.
        QDir(DictionaryFolder(Dictionary::Roles)).removeRecursively();
        QDir(DictionaryFolder(Dictionary::Tools)).removeRecursively();
        CreateDataFolderTree();
    }
}

TEST_F(DictionaryWindowsTest, AnEmptyFolderListsNothingAndOffersOnlyCreateAndClose)
{
    // Delete is switched on, yet with no entries only Utwórz and Zamknij are offered.
    AppSettings.CompetenceDelete = 1;
    const Outcome outcome = Pick(QString(), [](TTarvolimiaLibraryCompetencesForm &form) {
        EXPECT_EQ(Items(form), QStringList());
        // Here "-" stands for no selection, and SelectedId stays empty.
        EXPECT_EQ(Selected(form), QStringLiteral("-"));
        EXPECT_EQ(Buttons(form), QStringLiteral("A---Z"));
        EXPECT_EQ(form.SelectedId, QString());
    });
    // Closing without a pick gives false and DialogResult 0.
    EXPECT_FALSE(outcome.picked);
    EXPECT_EQ(outcome.result, 0);
}

TEST_F(DictionaryWindowsTest, ItemsAreInPolishOrderIgnoringCaseAndEachLeadsToItsOwnEntry)
{
    // Scan order differs from the shown order; each item must still give its own entry's id.
    const QStringList names{QStringLiteral("żaba"), QStringLiteral("Zebra"), QStringLiteral("Łódź"),
                            QStringLiteral("lody"), QStringLiteral("ćma"),   QStringLiteral("Cma"),
                            QStringLiteral("ala"),  QStringLiteral("Ąb"),    QStringLiteral("Źle")};
    QHash<QString, QString> ids;
    for (const QString &name : names)
        ids[name] = NewEntry(name);
    Pick(QString(), [&](TTarvolimiaLibraryCompetencesForm &form) {
        const QStringList items = Items(form);
        // Polish order with case ignored: a before ą, C before ć, l before ł, and z, ź, ż in that
        // order, so "Cma" precedes "ćma", and "Zebra", "Źle", "żaba" follow one another.
        EXPECT_EQ(items.mid(0, 4), (QStringList{"ala", "Ąb", "Cma", "ćma"}));
        EXPECT_EQ(items.mid(4), (QStringList{"lody", "Łódź", "Zebra", "Źle", "żaba"}));
        EXPECT_EQ(Selected(form), QStringLiteral("ala")) << "the first item is selected without a preselection";
        for (const QString &name : names) {
            // Clicks go in the written order, which differs from the shown one; each click must
            // give the name and the id returned when that entry was written, so the row-to-id
            // mapping survives sorting.
            ClickItem(form, name);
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
    // The third entry is marked deleted: its file stays, but it must be neither listed nor
    // preselected.
    ASSERT_TRUE(WriteDeletedEntry(Dictionary::Competences, hidden));

    Pick(second, [](TTarvolimiaLibraryCompetencesForm &form) {
        EXPECT_EQ(Selected(form), QStringLiteral("Coaching"));
        // A preselection that is found makes Popraw and Pobierz usable at once.
        EXPECT_EQ(Buttons(form), QStringLiteral("AC-PZ"));
    });

    // Both a hidden entry's id and a freshly made id with no file behind it fall back to no
    // selection.
    for (const QString &missing : {hidden, NewRecordId()}) {
        SCOPED_TRACE(missing.toStdString());
        const Outcome outcome = Pick(missing, [&](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Selected(form), QStringLiteral("-"));
            EXPECT_EQ(Buttons(form), QStringLiteral("A---Z")) << "Pobierz stays grey until an item is chosen";
            ClickItem(form, QStringLiteral("Analizowanie"));
            EXPECT_EQ(Buttons(form), QStringLiteral("AC-PZ"));
            // The keyboard moves the selection too.
            QTest::keyClick(ListOf(form), Qt::Key_Down);
            EXPECT_EQ(form.SelectedName, QStringLiteral("Coaching"));
            // Pobierz picks the entry reached by the keyboard, not the one clicked, so the outcome
            // is the second entry.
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
    // A nonzero switch shows Usuń and a nonzero pick mode shows Pobierz, so switch 7 acts like 1
    // and pick mode 2 like 1.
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
        AppSettings.RoleDelete = c.deleteSwitch ? 0 : 1; // another dictionary's switch does not count
        TTarvolimiaLibraryCompetencesForm list;
        list.PickMode = c.pickMode;
        ModalDriver driver;
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Buttons(form), QString::fromLatin1(c.buttons));
        });
        // Run's handler only checks the buttons and then closes the list.
        ExecModal(nullptr, list);
    }
}

TEST_F(DictionaryWindowsTest, OnlyPobierzEndsTheWindowWithAPick)
{
    const QString first = NewEntry(QStringLiteral("Analizowanie"));
    // Two entries with one name, told apart only by id.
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
            // No case in the table has a null item, so every case clicks Analizowanie first.
            ClickItem(form, QString::fromUtf8(c.item));
            if (c.way == 0)
                ClickChild(form, kList + QStringLiteral("GetLabel"));
            else if (c.way == 1)
                ClickChild(form, kList + QStringLiteral("CloseLabel"));
            else
                ClickCloseBox(form);
            // Each way must close the window within the click itself.
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(outcome.picked, c.picked);
        // DialogResult 1 goes with a pick, 0 with either way of closing.
        EXPECT_EQ(outcome.result, c.picked ? 1 : 0);
        if (c.picked) {
            EXPECT_EQ(outcome.id, first);
            EXPECT_EQ(outcome.name, QStringLiteral("Analizowanie"));
        }
    }

    // Two entries of one name are both listed; the pick gives the one chosen.
    for (const QString &wanted : {twin, twin2}) {
        // The preselected id decides which twin is picked; the picture beside Pobierz must act
        // like its label.
        const Outcome outcome = Pick(wanted, [](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Items(form).count(QStringLiteral("Bliźniak")), 2);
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
    // The click blocks in the editor session handled below; after the save the new name is listed
    // in its sorted place and selected.
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(Items(form), (QStringList{"Analizowanie", "Myślenie", "Zarządzanie"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Myślenie"));
        // Pobierz straight after creating must pick the entry just made.
        ClickChild(form, kList + QStringLiteral("GetLabel"));
    });
    QString newId;
    ExpectChild<TTarvolimiaLibraryCompetencesEditForm>(driver, list, [&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        EXPECT_EQ(edit.EntryId, QString()) << "a new entry";
        // The keys of the other entries, lower-cased with Polish letters folded, so Zarządzanie
        // gives zarzadzanie; the new entry has no key of its own yet.
        EXPECT_EQ(KeysOf(edit.OtherNameKeys), (QStringList{"analizowanie", "zarzadzanie"}));
        EXPECT_EQ(NameShown(edit), QString());
        // Spaces at both ends are dropped: "  Myślenie " is listed and picked as "Myślenie".
        SetName(edit, QStringLiteral("  Myślenie "));
        ClickChild(edit, kEdit + QStringLiteral("SaveImage"));
        // The save fills EntryId, giving the id the pick must return.
        newId = edit.EntryId;
    });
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
        ClickItem(form, QStringLiteral("Coaching"));
        ClickChild(form, kList + QStringLiteral("CorectLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        // After the rename the entry moves to its new place in the order and stays selected under
        // its old id.
        EXPECT_EQ(Items(form), (QStringList{"Analizowanie", "Delegowanie", "Wspieranie"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Wspieranie"));
        EXPECT_EQ(form.SelectedId, id);
    });
    ExpectChild<TTarvolimiaLibraryCompetencesEditForm>(driver, list, [&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        EXPECT_EQ(edit.EntryId, id);
        // For a correction the key list leaves out the entry's own name, so coaching is absent.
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
    // The note comes back as loaded, because only the name was changed.
    EXPECT_EQ(note, QStringLiteral("stara uwaga"));
}

TEST_F(DictionaryWindowsTest, CancellingTheEditorChangesNothing)
{
    const QString id = NewEntry(QStringLiteral("Coaching"));
    // The raw bytes are taken before the rounds and compared byte for byte once both are done.
    const QByteArray before = [&] {
        QFile file(EntryFile(id));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // One round closes the editors with Rezygnuj, the other with the close box.
    for (const bool closeBox : {false, true}) {
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            ClickChild(form, kList + QStringLiteral("CorectLabel"));
            EXPECT_EQ(WindowAlpha(&form), 255);
            // A cancelled correction leaves DialogResult 0 and the list as it was.
            EXPECT_EQ(DialogResult, 0);
            ClickChild(form, kList + QStringLiteral("AddLabel"));
            EXPECT_EQ(Items(form), QStringList{QStringLiteral("Coaching")});
        });
        // Two editor handlers per round: the first for Popraw, the second for Utwórz.
        for (int i = 0; i < 2; ++i) {
            ExpectChild<TTarvolimiaLibraryCompetencesEditForm>(
                driver, list, [closeBox](TTarvolimiaLibraryCompetencesEditForm &edit) {
                    WaitStarted(edit, kEdit);
                    SetName(edit, QStringLiteral("Inna nazwa"));
                    if (closeBox)
                        ClickCloseBox(edit);
                    else
                        ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
                    EXPECT_EQ(DialogResult, 0);
                });
        }
        ManageList(nullptr, list);
    }
    QFile file(EntryFile(id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Still a single file, so the cancelled creation wrote nothing.
    EXPECT_EQ(QDir(DictionaryFolder(Dictionary::Competences)).entryList(QDir::Files).size(), 1);
}

TEST_F(DictionaryWindowsTest, NamesAreRefusedWhenEmptyOrWhenTheirSearchKeyIsTaken)
{
    // Fills the folder with the default competences, among them "Kontrola menedżerska", which the
    // cases below name.
    ASSERT_TRUE(WriteDefaultCompetences(DictionaryFolder(Dictionary::Competences)));
    // Case, Polish marks and the punctuation used here do not count in a key, so "kontrola
    // menedzerska" and "KONTROLA-MENEDŻERSKA!" both clash with "Kontrola menedżerska", while an
    // added " 2" makes a key of its own.
    const struct
    {
        const char *typed;
        const QString *message; // nullptr: saved
    } cases[] = {
        {"   \t ", &kNoName},
        {"", &kNoName},
        {"kontrola menedzerska", &kNameTaken}, // next to "Kontrola menedżerska"
        {"KONTROLA-MENEDŻERSKA!", &kNameTaken},
        {"!!! ???", &kNameTaken}, // an empty key matches between two keys
        {"Kontrola menedżerska 2", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list,
                [](TTarvolimiaLibraryCompetencesForm &form) { ClickChild(form, kList + QStringLiteral("AddLabel")); });
        driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
            WaitStarted(edit, kEdit);
            SetName(edit, QString::fromUtf8(c.typed));
            ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
            // The message opened during the save click is served by the message handler queued
            // next, before these checks run; the refused dialog is then closed with Rezygnuj.
            if (c.message) {
                EXPECT_TRUE(edit.isVisible()) << "the dialog stays open with the text typed";
                EXPECT_EQ(WindowAlpha(&edit), 255);
                EXPECT_EQ(NameShown(edit), QString::fromUtf8(c.typed));
                ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
            }
        });
        if (c.message) {
            driver.Expect<TTarvolimiaMessageForm>([&](TTarvolimiaMessageForm &message) {
                EXPECT_EQ(MessageOf(message), *c.message);
                ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
            });
        }
        // Counted before the list runs, so one new file is the only change allowed.
        const qsizetype before = QDir(DictionaryFolder(Dictionary::Competences)).entryList(QDir::Files).size();
        ManageList(nullptr, list);
        EXPECT_EQ(QDir(DictionaryFolder(Dictionary::Competences)).entryList(QDir::Files).size(),
                  before + (c.message ? 0 : 1));
    }
}

TEST_F(DictionaryWindowsTest, ANameWithAnEmptyKeyIsAcceptedOnlyWhenNoOtherEntryIsListed)
{
    const QString damaged = NewEntry(QStringLiteral("x"));
    // A name that decodes to nothing is neither listed nor a key.
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(EntryFile(damaged), lines));
    // The stored name is overwritten with a value that DecodeText cannot turn back into text.
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/competence/name"), QStringLiteral("@BROKEN")));
    ASSERT_TRUE(SaveXmlLines(EntryFile(damaged), lines));

    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
        // The damaged entry is not listed.
        EXPECT_EQ(Items(form), QStringList());
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("***")});
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        // With no other listed entry the key string is a single tab, so the empty key of "***"
        // finds nothing to clash with and the save goes through.
        EXPECT_EQ(edit.OtherNameKeys, QStringLiteral("\t"));
        SetName(edit, QStringLiteral("***"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, TheTwoSupervisionCertificatesCanOnlyBeCorrectedOnceTheirKeysDiffer)
{
    ASSERT_TRUE(WriteDefaultCertificates(DictionaryFolder(Dictionary::Certificates)));
    const QString prefix = QStringLiteral("TarvolimiaLibraryCert");
    const QString editPrefix = QStringLiteral("TarvolimiaLibraryCertEdit");
    const QString chosen = QStringLiteral("Uprawnienia dozorowe D - I, II grupa");
    TTarvolimiaLibraryCertForm list;
    ModalDriver driver;
    driver.Expect<TTarvolimiaLibraryCertForm>([&](TTarvolimiaLibraryCertForm &form) {
        WaitStarted(form, prefix);
        ClickItem(form, chosen, prefix);
        ClickChild(form, prefix + QStringLiteral("CorectLabel"));
        // The list shows the corrected name selected once the editor has saved.
        EXPECT_EQ(Selected(form, prefix), QStringLiteral("Uprawnienia dozorowe D - grupa I oraz II"));
        ClickChild(form, prefix + QStringLiteral("CloseLabel"));
    });
    driver.Expect<TTarvolimiaLibraryCertEditForm>([&](TTarvolimiaLibraryCertEditForm &edit) {
        WaitStarted(edit, editPrefix);
        // The editor shows the chosen name as stored.
        EXPECT_EQ(edit.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"))->text(), chosen);
        ClickChild(edit, editPrefix + QStringLiteral("SaveLabel")); // refused: the same key as "D - III grupa"
        ASSERT_TRUE(edit.isVisible());
        edit.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"))
            ->setText(QStringLiteral("Uprawnienia dozorowe D - grupa I oraz II"));
        ClickChild(edit, editPrefix + QStringLiteral("SaveLabel"));
    });
    // This message is the refusal of the first save, shown inside that click.
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNameTaken);
        ClickCloseBox(message);
    });
    ManageList(nullptr, list);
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
        // For Add the string ends up as \t2002\t2003\t2004\t2005\t, lacking only 2001.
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
            // All five buttons stay usable: rights are tested on click, not shown by greying.
            EXPECT_EQ(Buttons(form), QStringLiteral("ACUPZ"));
        });
        ExpectChild<TTarvolimiaMessageForm>(driver, list, [](TTarvolimiaMessageForm &message) {
            EXPECT_EQ(MessageOf(message), kNoRight);
            ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
        });
        // Run's handler closed the list, so nothing was picked.
        EXPECT_FALSE(PickFromList(nullptr, list));
    }

    // Holding base + 1 but not base + 5: creating works while picking, the pick is refused.
    CurrentUserRights = QStringLiteral("\t2000\t2001\t");
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        // Creating needs only 2001, so the new entry is listed and selected.
        EXPECT_EQ(Selected(form), QStringLiteral("Bez prawa pobrania"));
        ClickChild(form, kList + QStringLiteral("GetLabel"));
        EXPECT_TRUE(form.isVisible());
        // Pobierz, tied to 2005, is refused: the message shows, the list stays open and
        // DialogResult stays 0.
        EXPECT_EQ(DialogResult, 0);
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        SetName(edit, QStringLiteral("Bez prawa pobrania"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    // Only the appearance of the no-right message is expected here.
    ExpectChild<TTarvolimiaMessageForm>(driver, list);
    EXPECT_FALSE(PickFromList(nullptr, list));
    EXPECT_EQ(DialogResult, 0);

    // The administrator holds no rights list and passes every test.
    CurrentUserRights.clear();
    IsAdministrator = true;
    // With the rights list cleared the administrator still picks.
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
    // The question shown must be the one in the dictionary's constants.
    const QString question = DictionaryConstants(Dictionary::Competences).deleteQuestion;
    // Rezygnuj keeps all three entries with Coaching still chosen; a confirmed delete with
    // Delegowanie preselected selects Delegowanie again.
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
            ClickItem(form, QStringLiteral("Coaching"));
            ClickChild(form, kList + QStringLiteral("DeleteLabel"));
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(Items(form), c.items);
            EXPECT_EQ(Selected(form), QString::fromUtf8(c.selected));
        });
        ExpectChild<TTarvolimiaQuestionForm>(driver, list, [&](TTarvolimiaQuestionForm &form) {
            EXPECT_EQ(form.QuestionText, question);
            ClickChild(form, c.confirm ? QStringLiteral("TarvolimiaQuestionOkLabel")
                                       : QStringLiteral("TarvolimiaQuestionCancelLabel"));
        });
        // Only the second case removes Coaching from the list.
        PickFromList(nullptr, list, c.preselect);
    }
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(EntryFile(doomed), lines)) << "the file stays";
    // Deleting only hides: hidden becomes 1 while the encoded name stays intact.
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/competence/hidden")), QStringLiteral("1"));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/name"))), QStringLiteral("Coaching"));

    // Without a preselection the first item is selected after a delete; the deleted name can be used again.
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        ClickItem(form, QStringLiteral("Delegowanie"));
        ClickChild(form, kList + QStringLiteral("DeleteLabel"));
        // Without a preselection the first remaining item takes over the selection.
        EXPECT_EQ(Selected(form), QStringLiteral("Analizowanie"));
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        EXPECT_EQ(Items(form), (QStringList{"Analizowanie", "Coaching"}));
    });
    ExpectChild<TTarvolimiaQuestionForm>(driver, list, [](TTarvolimiaQuestionForm &form) {
        ClickChild(form, QStringLiteral("TarvolimiaQuestionOkImage"));
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        // Coaching and Delegowanie, both hidden now, give no keys, so Coaching may be created
        // again.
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
        ClickItem(form, QStringLiteral("Coaching"));
        // The file turns into a folder behind the list's back: it can neither be written nor read.
        ASSERT_TRUE(QFile::remove(EntryFile(gone)));
        ASSERT_TRUE(QDir().mkpath(EntryFile(gone)));
        ClickChild(form, kList + QStringLiteral("DeleteLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        // After the error the list is read again, so the broken entry vanishes and Analizowanie
        // remains.
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Analizowanie")});
    });
    ExpectChild<TTarvolimiaQuestionForm>(driver, list, [](TTarvolimiaQuestionForm &form) {
        ClickChild(form, QStringLiteral("TarvolimiaQuestionOkLabel"));
    });
    // The question comes first, then the error from the failed delete.
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, UnreadableFilesAreSkippedAndOnlyAnAllUnreadableFolderIsAnError)
{
    const QString folder = DictionaryFolder(Dictionary::Competences);
    // Folders named like entry files, which cannot be read as entries.
    const QString unreadable = folder + QStringLiteral("zavo.comp.0123456789abcdef0123456789abcdef.xml");
    ASSERT_TRUE(QDir().mkpath(unreadable));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("zavo.comp.fedcba9876543210fedcba9876543210.xml")));
    {
        // Every candidate fails: the critical-error dialog once, an empty list.
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(Items(form), QStringList());
            EXPECT_EQ(WindowAlpha(&form), 255);
        });
        ExpectChild<TTarvolimiaErrorForm>(driver, list);
        ManageList(nullptr, list);
    }
    {
        // One readable file, one with a damaged name and one with garbage: listed quietly.
        NewEntry(QStringLiteral("Analizowanie"));
        // A file with an entry name but content that is not XML.
        QFile garbage(folder + QStringLiteral("zavo.comp.00000000000000000000000000000001.xml"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x01\x02 not xml at all <<<");
        garbage.close();
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
            // The two folders from the first block are still there, yet with one readable entry no
            // error is shown.
            EXPECT_EQ(Items(form), QStringList{QStringLiteral("Analizowanie")});
        });
        ManageList(nullptr, list);
    }
}

TEST_F(DictionaryWindowsTest, AnEntryThatCannotBeReadIsNeverSavedOver)
{
    const QString id = NewEntry(QStringLiteral("Coaching"), QStringLiteral("uwaga"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        // The file is removed after the list has read it, so Popraw opens the editor for an id
        // with no file.
        ASSERT_TRUE(QFile::remove(EntryFile(id)));
        ClickChild(form, kList + QStringLiteral("CorectLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Coaching")}) << "not read again after the dialog gave 0";
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        EXPECT_EQ(NameShown(edit), QString());
        // Save starts grey, and even after a name is typed the click saves nothing.
        EXPECT_FALSE(edit.findChild<QLabel *>(kEdit + QStringLiteral("SaveLabel"))->isEnabled());
        SetName(edit, QStringLiteral("Coaching"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
        EXPECT_TRUE(edit.isVisible());
        ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
        EXPECT_EQ(DialogResult, 0);
    });
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ManageList(nullptr, list);
    // Nothing was written back for the missing entry.
    EXPECT_FALSE(QFile::exists(EntryFile(id)));
}

TEST_F(DictionaryWindowsTest, AFailedSaveKeepsTheDialogOpenWithWhatWasTyped)
{
    const QString folder = DictionaryFolder(Dictionary::Competences);
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        // A file where the folder should be: no entry file can be written.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        // DictionaryFolder ends in a separator (see the paths built in the previous test), so
        // chopped(1) gives the folder's own path and the file takes its place.
        QFile blocker(folder.chopped(1));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        // The failed save adds nothing to the list.
        EXPECT_EQ(Items(form), QStringList());
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        SetName(edit, QStringLiteral("Negocjowanie"));
        edit.findChild<Platform::MemoEdit *>(kEdit + QStringLiteral("Edit2"))->setPlainText(QStringLiteral("ważne"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
        EXPECT_TRUE(edit.isVisible());
        EXPECT_EQ(DialogResult, 0);
        EXPECT_EQ(NameShown(edit), QStringLiteral("Negocjowanie"));
        EXPECT_EQ(NoteShown(edit), QStringLiteral("ważne"));
        // No id was assigned, since no file was written.
        EXPECT_TRUE(edit.EntryId.isEmpty());
        ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
    });
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, AwkwardNamesAndNotesComeBackExactlyExceptTabsInNames)
{
    const QString nonBmp = QString::fromUtf8("Znak \xF0\x9F\x98\x80 i \xF0\x9D\x84\x9E");
    // 255 n's plus Z make a 256-character name.
    const QString longName = QString(255, QLatin1Char('n')) + QLatin1Char('Z');
    QString longNote;
    // Repeats the 9-character line "linia ąę" with its break until there are at least 1024
    // characters, cuts to 1023 and appends k: exactly 1024 characters.
    while (longNote.size() < 1024)
        longNote += QStringLiteral("linia ąę\n");
    longNote.truncate(1023);
    longNote += QLatin1Char('k');
    // Names and notes come back exactly, markup characters included, except that each tab in a
    // name becomes one space: "Tab\tw\t\tnazwie" is stored as "Tab w  nazwie", while the note
    // keeps its tab.
    const struct
    {
        QString name;
        QString note;
        QString storedName;
    } cases[] = {
        {QStringLiteral("<b> & \"cudzysłów\" 'apostrof' </b>"), QStringLiteral("<&>\"'"),
         QStringLiteral("<b> & \"cudzysłów\" 'apostrof' </b>")},
        {nonBmp, nonBmp, nonBmp},
        {QStringLiteral("Tab\tw\t\tnazwie"), QStringLiteral("Tab\tw uwadze"), QStringLiteral("Tab w  nazwie")},
        {longName, longNote, longName},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedName.left(40).toStdString());
        // Each case starts with an empty competence folder.
        QDir(DictionaryFolder(Dictionary::Competences)).removeRecursively();
        CreateDataFolderTree();
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            // Utwórz is served by the first editor handler, which saves the case's name and note;
            // Popraw then reopens the entry in the second handler to read them back.
            ClickChild(form, kList + QStringLiteral("AddLabel"));
            EXPECT_EQ(Items(form), QStringList{c.storedName});
            ClickChild(form, kList + QStringLiteral("CorectLabel"));
        });
        driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
            WaitStarted(edit, kEdit);
            SetName(edit, c.name);
            edit.findChild<Platform::MemoEdit *>(kEdit + QStringLiteral("Edit2"))->setPlainText(c.note);
            ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
        });
        driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
            WaitStarted(edit, kEdit);
            EXPECT_EQ(NameShown(edit), c.storedName);
            EXPECT_EQ(NoteShown(edit), c.note);
            ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
        });
        ManageList(nullptr, list);
    }
}

TEST_F(DictionaryWindowsTest, TheEditorLimitsTypingAndStoresNoteLineBreaksAsCrLf)
{
    const QString id = NewEntry(QStringLiteral("Coaching"));
    TTarvolimiaLibraryCompetencesEditForm edit;
    edit.EntryId = id;
    // A single tab: no other names to clash with.
    edit.OtherNameKeys = QStringLiteral("\t");
    ModalDriver driver;
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &form) {
        WaitStarted(form, kEdit);
        auto *name = form.findChild<QLineEdit *>(kEdit + QStringLiteral("Edit1"));
        name->clear();
        QTest::keyClicks(name, QString(300, QLatin1Char('a')));
        // Typing stops at 256 of the 300 characters.
        EXPECT_EQ(name->text().size(), 256);
        // A line break counts two, as it is stored as CR LF.
        auto *note = form.findChild<Platform::MemoEdit *>(kEdit + QStringLiteral("Edit2"));
        note->setPlainText(QString(1021, QLatin1Char('b')));
        note->moveCursor(QTextCursor::End);
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, QStringLiteral("cde"));
        // 1021 characters plus the line break, which counts two, make 1023, so of "cde" only "c"
        // fits and the total reaches 1024.
        EXPECT_EQ(note->toPlainText(), QString(1021, QLatin1Char('b')) + QStringLiteral("\nc"));
        note->setPlainText(QStringLiteral("  pierwsza\ndruga  \n"));
        // The saved note loses spaces and line breaks at both ends, and its inner break becomes CR
        // LF.
        ClickChild(form, kEdit + QStringLiteral("SaveLabel"));
    });
    EXPECT_EQ(ExecModal(nullptr, edit), 1);
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(EntryFile(id), lines));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/note"))),
              QStringLiteral("pierwsza\r\ndruga"));
    // The 256 typed characters are saved as the name.
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/name"))), QString(256, QLatin1Char('a')));
}

TEST_F(DictionaryWindowsTest, TheChosenItemStaysChosenWhateverTheMouseDoes)
{
    NewEntry(QStringLiteral("Analizowanie"));
    NewEntry(QStringLiteral("Coaching"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        QListWidget *items = ListOf(form);
        ClickItem(form, QStringLiteral("Coaching"));
        ASSERT_EQ(Selected(form), QStringLiteral("Coaching"));
        // A point forty pixels below the second item, the last one, hits no item.
        const QPoint below(10, items->visualItemRect(items->item(1)).bottom() + 40);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        EXPECT_EQ(Selected(form), QStringLiteral("Coaching")) << "a click below the items";
        const QPoint chosen = items->visualItemRect(items->item(1)).center();
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::ControlModifier, chosen);
        EXPECT_EQ(Selected(form), QStringLiteral("Coaching")) << "Ctrl+click on the chosen item";
        QTest::keyClick(items, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(Selected(form), QStringLiteral("Coaching")) << "Ctrl+Space";
        // Popraw stays usable, so a selection is still held.
        EXPECT_TRUE(form.findChild<ImageButton *>(kList + QStringLiteral("Corect"))->IsEnabled());
    });
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, AnEntryIsSavedUnchangedWhenOnlyOpenedAndSaved)
{
    // A name longer than the typing limit (a file edited by hand) and a note with no-break spaces, a line
    // separator and CR LF line breaks come back as they were.
    const QString name = QString(300, QLatin1Char('n'));
    const QString note = QString::fromUtf8("a\u00a0b\r\nc\u2028d");
    QString id;
    // Written directly, so the name can exceed the editor's 256-character typing limit.
    ASSERT_TRUE(WriteNewEntry(Dictionary::Competences, id, name, QString(), note));
    TTarvolimiaLibraryCompetencesEditForm edit;
    edit.EntryId = id;
    edit.OtherNameKeys = QStringLiteral("\t");
    ModalDriver driver;
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &form) {
        WaitStarted(form, kEdit);
        EXPECT_EQ(NameShown(form), name);
        // Saved with no change made in the dialog.
        ClickChild(form, kEdit + QStringLiteral("SaveLabel"));
    });
    // A save ends the editor's session with result 1.
    EXPECT_EQ(ExecModal(nullptr, edit), 1);
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(EntryFile(id), lines));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/name"))), name);
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/note"))), note);
}

} // namespace
