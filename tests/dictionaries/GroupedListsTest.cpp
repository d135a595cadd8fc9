// The grouped list windows (specialisations, KPIs, tasks) and their edit dialogs: the group filter, which entries
// each group lists, and the group an entry is written with.

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "dictionaries/DefaultWriters.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/TarvolimiaLibrarySpecCode.h"
#include "dictionaries/TarvolimiaLibrarySpecEditCode.h"
#include "dictionaries/TarvolimiaLibraryTaskCode.h"
#include "dictionaries/TarvolimiaLibraryTaskEditCode.h"
#include "dictionaries/TarvolimiaLibraryWkpiCode.h"
#include "dictionaries/TarvolimiaLibraryWkpiEditCode.h"
#include "platform/ui/ChoiceCombo.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "tests/dictionaries/ListWindowChecks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// These are the object-name prefixes of the three grouped list windows; child names are built by
// appending to them.
const QString kSpec = QStringLiteral("TarvolimiaLibrarySpec");
const QString kWkpi = QStringLiteral("TarvolimiaLibraryWkpi");
const QString kTask = QStringLiteral("TarvolimiaLibraryTask");

Platform::ChoiceCombo *FilterOf(QWidget &window)
{
    // The filter is looked up among the window's direct children only, and the first combo box
    // found is taken as the filter.
    return window.findChild<Platform::ChoiceCombo *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList Captions(QWidget &window)
{
    QStringList captions;
    for (int i = 0; i < FilterOf(window)->count(); ++i)
        captions << FilterOf(window)->itemText(i);
    return captions;
}

std::vector<int> GroupsAttached(QWidget &window)
{
    std::vector<int> groups;
    groups.reserve(FilterOf(window)->count());
    for (int i = 0; i < FilterOf(window)->count(); ++i)
        groups.push_back(FilterOf(window)->itemData(i).toInt());
    return groups;
}

// Picks the filter's item as the user does from the open drop-down.
void ChooseGroup(QWidget &window, int index)
{
    FilterOf(window)->setCurrentIndex(index);
}

// Several captions can be identical, so occurrence picks the nth match counted from 0.
void ChooseGroup(QWidget &window, const QString &caption, int occurrence = 0)
{
    for (int i = 0; i < FilterOf(window)->count(); ++i) {
        // With occurrence 1, the first match tests 1 and moves on with 0, and the second match
        // tests 0 and is chosen.
        if (FilterOf(window)->itemText(i) == caption && occurrence-- == 0) {
            ChooseGroup(window, i);
            return;
        }
    }
    // If the caption never matches, the test fails here and nothing is selected.
    ADD_FAILURE() << "no filter item " << caption.toStdString();
}

QString GroupStored(Dictionary dictionary, const QString &id)
{
    XmlLines lines;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(LoadXmlLines(EntryPath(dictionary, id), lines));
    // The group is the leaf "group" under the dictionary's own element, for example
    // body/spec/group.
    return GetXmlValue(lines,
                       QStringLiteral("body/") + DictionaryConstants(dictionary).element + QStringLiteral("/group"));
}

class GroupedListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataFolderTree();
        // Every test runs as administrator, so no rights check can get in the way of what is
        // tested.
        IsAdministrator = true;
    }

    static QString NewEntry(Dictionary dictionary, const QString &name, const QString &group)
    {
        QString id;
        // Entries are written with an empty note; only the name and the group matter here.
        EXPECT_TRUE(WriteNewEntry(dictionary, id, name, group, QString()));
        return id;
    }

    // Opens list for managing; act runs on it once its start timer has filled it.
    template <class Form> static void Manage(ModalDriver &driver, Form &list, std::function<void(Form &)> act)
    {
        // act is captured by value because the callback runs after Manage returns and the
        // parameter would be gone. list must outlive the driver's use of it.
        driver.Expect<Form>([&list, act](Form &form) {
            EXPECT_EQ(&form, &list);
            WaitStarted(form);
            act(form);
            // A window the act left open is closed here so that the modal call waiting on it can
            // return.
            if (form.isVisible())
                ClickCloseBox(form);
        });
    }
};

TEST_F(GroupedListsTest, TheFilterSitsAboveTheListWithItsCaptionsAndGroups)
{
    TTarvolimiaLibrarySpecForm spec;
    TTarvolimiaLibraryWkpiForm kpi;
    TTarvolimiaLibraryTaskForm task;
    const struct
    {
        QWidget *window;
        QString prefix;
        const char *label;
        QPoint labelAt;
        QRect filter;
        QStringList captions;
        std::vector<int> groups;
    } cases[] = {
        {&spec,
         kSpec,
         "Poziom wykształcenia",
         QPoint(6, 75), // two pixels left, so the caption keeps clear of its filter
         QRect(117, 72, 469, 22),
         {"Wykształcenie wyższe", "Wykształcenie średnie", "Wykształcenie zawodowe"},
         {1, 2, 2}},
        {&kpi,
         kWkpi,
         "Obszary",
         QPoint(8, 75),
         QRect(70, 72, 516, 22),
         {"Administrowanie zasobami ludzkimi", "Administrowanie zasobami materialnymi i/lub niematerialnymi",
          "Badania i rozwój", "Marketing i PR (bez sprzedaży)", "Produkcja/świadczenie usług",
          "Sprzedaż/wsparcie sprzedaży", "Utrzymanie ruchu/infrastruktury", "Zaopatrzenie materiałowe",
          "Zarządzanie zasobami ludzkimi", "Zarządzanie zasobami materialnymi i/lub niematerialnymi"},
         {8, 7, 9, 10, 2, 1, 3, 4, 6, 5}},
        {&task,
         kTask,
         "Grupy zadań",
         QPoint(8, 75),
         QRect(75, 72, 511, 22),
         {"Administrowanie sprawami kadrowymi",
          "Bezpieczeństwo i Higiena Pracy",
          "Controlling/rachunkowość menedżerska",
          "Księgowość",
          "Realizacja produkcji i świadczenia usług",
          "Rozwój i wdrażanie produktów i procesów",
          "Sprzedaż detaliczna i obsługa klienta",
          "Sprzedaż hurtowa i pomiędzy firmami",
          "Transport i logistyka",
          "Utrzymanie ruchu",
          "Windykacja należności",
          "Wsparcie zarządzania przedsiębiorstwem",
          "Zadania ogólnofirmowe",
          "Zaopatrzenie i magazynowanie",
          "Zapewnienie jakości",
          "Zarządzanie finansami",
          "Zarządzanie i administrowanie zasobami materialnymi i niematerialnymi",
          "Zarządzanie Łańcuchem Dostaw",
          "Zarządzanie procesami",
          "Zarządzanie projektami",
          "Zarządzanie strategiczne",
          "Zarządzanie zasobami ludzkimi",
          "Zarządzanie zespołem",
          "Zarządzanie zespołem",
          "Zasoby IT i teleinformatyka"},
         {4, 23, 2, 3, 14, 21, 15, 13, 19, 20, 10, 12, 7, 16, 22, 1, 11, 18, 9, 8, 6, 5, 24, 25, 17}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prefix.toStdString());
        std::vector<LayoutPart> parts = {
            {"Label", QRect(c.labelAt, QSize(0, 0)), c.label},
            {"Group", c.filter},
            {"List", QRect(8, 100, 578, 237)},
        };
        // Only the task window has the extra Czynności button below its list.
        if (c.window == &task) {
            parts.push_back({"ActionImage", QRect(175, 343, 24, 24)});
            parts.push_back({"ActionLabel", QRect(205, 351, 0, 0), "Czynności"});
        }
        c.window->show();
        QApplication::processEvents();
        EXPECT_EQ(c.window->size(), QSize(594, 412));
        ExpectLayout(*c.window, parts, c.prefix);
        EXPECT_EQ(Captions(*c.window), c.captions);
        EXPECT_EQ(GroupsAttached(*c.window), c.groups);
        // The filter starts at its first item, which is why the list opens showing the first
        // caption's group.
        EXPECT_EQ(FilterOf(*c.window)->currentIndex(), 0);
        EXPECT_FALSE(FilterOf(*c.window)->isEditable()) << "the user only picks";
        // Tab order: help text, filter, list.
        QWidget *help = c.window->findChild<QWidget *>(c.prefix + QStringLiteral("HelpText"));
        // The filter lies between the help text and the list in tab order.
        EXPECT_EQ(NextTabStop(help), static_cast<QWidget *>(FilterOf(*c.window)));
        EXPECT_EQ(NextTabStop(FilterOf(*c.window)), static_cast<QWidget *>(ListOf(*c.window)));
        c.window->close();
    }
    EXPECT_GE(task.findChild<QLabel *>(kTask + QStringLiteral("Label"))->width(), 61);
}

TEST_F(GroupedListsTest, DefaultSpecialisationsList79HigherAndTheSame83UnderBothOtherCaptions)
{
    ASSERT_TRUE(WriteDefaultSpecialisations(DictionaryFolder(Dictionary::Specialisations)));
    TTarvolimiaLibrarySpecForm list;
    ModalDriver driver;
    Manage<TTarvolimiaLibrarySpecForm>(driver, list, [](TTarvolimiaLibrarySpecForm &form) {
        EXPECT_EQ(Items(form).size(), 79);
        // 79 entries are listed under the first caption, group 1, and the first of them is
        // selected.
        EXPECT_EQ(Selected(form), Items(form).first());
        // Index 1 and index 2 both carry group 2, so both show the same 83 entries.
        ChooseGroup(form, 1);
        const QStringList secondary = Items(form);
        EXPECT_EQ(secondary.size(), 83);
        ChooseGroup(form, 2);
        EXPECT_EQ(Items(form), secondary);
        // Both levels hold an "Administracja" of their own.
        EXPECT_TRUE(secondary.contains(QStringLiteral("Administracja")));
    });
    ManageList(nullptr, list);
}

TEST_F(GroupedListsTest, DefaultTaskGroups24And25ShareACaptionAndListTheirOwnTasks)
{
    const QString folder = DictionaryFolder(Dictionary::Tasks);
    ASSERT_TRUE(WriteDefaultTaskGroup24(folder));
    ASSERT_TRUE(WriteDefaultTaskGroup25(folder));
    TTarvolimiaLibraryTaskForm list;
    ModalDriver driver;
    Manage<TTarvolimiaLibraryTaskForm>(driver, list, [](TTarvolimiaLibraryTaskForm &form) {
        // The first caption is group 4, and only groups 24 and 25 were written, so the list opens
        // empty.
        EXPECT_EQ(Items(form), QStringList()) << "group 4 comes first and is empty here";
        const QString caption = QStringLiteral("Zarządzanie zespołem");
        // Occurrence 0 is group 24 and occurrence 1 is group 25, following the order of the item
        // data.
        ChooseGroup(form, caption, 0);
        const QStringList team = Items(form);
        EXPECT_EQ(team.size(), 10);
        ChooseGroup(form, caption, 1);
        const QStringList marketing = Items(form);
        EXPECT_EQ(marketing.size(), 13);
        // No task of group 25 may leak into group 24's list.
        for (const QString &name : marketing)
            EXPECT_FALSE(team.contains(name)) << name.toStdString();
    });
    ManageList(nullptr, list);
}

TEST_F(GroupedListsTest, OnlyTheExactGroupTextMatchesButEveryNameCountsForDuplicates)
{
    // Group texts of damaged or hand-edited files; none of them is the group "2".
    const struct
    {
        const char *name;
        const char *group; // nullptr: no group leaf at all
    } odd[] = {
        {"Bez grupy", nullptr}, {"Pusta grupa", ""}, {"Zero na przodzie", "02"},
        {"Spacja przed", " 2"}, {"Spacja po", "2 "}, {"Litery", "abc"},
    };
    for (const auto &o : odd) {
        const QString id = NewEntry(Dictionary::Specialisations, QString::fromUtf8(o.name),
                                    o.group ? QString::fromUtf8(o.group) : QString());
        const QString path = EntryPath(Dictionary::Specialisations, id);
        XmlLines lines;
        ASSERT_TRUE(LoadXmlLines(path, lines));
        // A null group means the leaf is cleared and the file saved and reloaded, so the stored
        // entry has no group text at all.
        if (!o.group) {
            ASSERT_TRUE(ClearXmlValues(lines, QStringLiteral("body/spec/group")));
            ASSERT_TRUE(SaveXmlLines(path, lines));
            ASSERT_TRUE(LoadXmlLines(path, lines));
        }
        // Each text is stored exactly as given, with no trimming or number parsing, and a cleared
        // leaf reads back as empty.
        ASSERT_EQ(GetXmlValue(lines, QStringLiteral("body/spec/group")), QString::fromUtf8(o.group ? o.group : ""))
            << "stored as given";
    }
    NewEntry(Dictionary::Specialisations, QStringLiteral("Prawo"), QStringLiteral("2"));
    NewEntry(Dictionary::Specialisations, QStringLiteral("Medycyna"), QStringLiteral("1"));

    TTarvolimiaLibrarySpecForm list;
    ModalDriver driver;
    Manage<TTarvolimiaLibrarySpecForm>(driver, list, [](TTarvolimiaLibrarySpecForm &form) {
        // The first caption is group 1, which lists only "Medycyna"; none of the odd texts counts
        // as group 1 or 2.
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Medycyna")});
        // Indices 1 and 2 both mean group 2, and "02", " 2" and "2 " still match neither.
        for (int i : {1, 2}) {
            ChooseGroup(form, i);
            EXPECT_EQ(Items(form), QStringList{QStringLiteral("Prawo")});
        }
        ClickChild(form, kSpec + QStringLiteral("AddLabel"));
        // The refused save leaves the shown group unchanged.
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Prawo")});
    });
    driver.Expect<TTarvolimiaLibrarySpecEditForm>([](TTarvolimiaLibrarySpecEditForm &edit) {
        WaitStarted(edit);
        // A new entry takes the group of the filter shown when Add was clicked.
        EXPECT_EQ(edit.EntryGroup, QStringLiteral("2"));
        // Every entry counts as a taken name, whatever its group text. The keys are lower case
        // with spaces dropped and Polish letters folded.
        EXPECT_EQ(KeysOf(edit.OtherNameKeys), (QStringList{"bezgrupy", "litery", "medycyna", "prawo", "pustagrupa",
                                                           "spacjapo", "spacjaprzed", "zeronaprzodzie"}));
        // "spacja-PO" collides with the key "spacjapo" of "Spacja po", so the hyphen and the case
        // are not counted either.
        SetName(edit, QStringLiteral("spacja-PO"));
        ClickChild(edit, QStringLiteral("TarvolimiaLibrarySpecEditSaveLabel"));
        // A refused save leaves the edit dialog open; it is closed by hand below.
        EXPECT_TRUE(edit.isVisible());
        ClickCloseBox(edit);
    });
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNameTaken);
        ClickCloseBox(message);
    });
    ManageList(nullptr, list);
}

TEST_F(GroupedListsTest, ANameUsedInAnotherAreaIsRefused)
{
    NewEntry(Dictionary::Kpis, QStringLiteral("Wskaźnik rotacji"), QStringLiteral("6"));
    TTarvolimiaLibraryWkpiForm list;
    ModalDriver driver;
    Manage<TTarvolimiaLibraryWkpiForm>(driver, list, [](TTarvolimiaLibraryWkpiForm &form) {
        // "Badania i rozwój" is group 9, while the existing entry is in group 6.
        ChooseGroup(form, QStringLiteral("Badania i rozwój"));
        EXPECT_EQ(Items(form), QStringList());
        // Nothing is listed, so only Add and Zamknij are offered.
        EXPECT_EQ(Buttons(form), QStringLiteral("A---Z"));
        ClickChild(form, kWkpi + QStringLiteral("AddLabel"));
        EXPECT_EQ(Items(form), QStringList());
    });
    driver.Expect<TTarvolimiaLibraryWkpiEditForm>([](TTarvolimiaLibraryWkpiEditForm &edit) {
        WaitStarted(edit);
        // The name has no Polish letters and is all capitals, but it folds to the same key as
        // "Wskaźnik rotacji" in group 6.
        SetName(edit, QStringLiteral("WSKAZNIK ROTACJI"));
        ClickChild(edit, QStringLiteral("TarvolimiaLibraryWkpiEditSaveLabel"));
        ClickChild(edit, QStringLiteral("TarvolimiaLibraryWkpiEditCloseLabel"));
    });
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNameTaken);
        ClickCloseBox(message);
    });
    ManageList(nullptr, list);
    // The refused save wrote nothing, so the folder still holds only the first entry.
    EXPECT_EQ(QDir(DictionaryFolder(Dictionary::Kpis)).entryList(QDir::Files).size(), 1);
}

TEST_F(GroupedListsTest, CreatingStoresTheGroupShownAndCorrectingKeepsItSelectedInItsGroup)
{
    const QString other = NewEntry(Dictionary::Kpis, QStringLiteral("Marża"), QStringLiteral("1"));
    const QString kept = NewEntry(Dictionary::Kpis, QStringLiteral("Liczba zgłoszeń"), QStringLiteral("9"));
    QString created;
    TTarvolimiaLibraryWkpiForm list;
    ModalDriver driver;
    Manage<TTarvolimiaLibraryWkpiForm>(driver, list, [&](TTarvolimiaLibraryWkpiForm &form) {
        ChooseGroup(form, QStringLiteral("Badania i rozwój"));
        ClickChild(form, kWkpi + QStringLiteral("AddLabel"));
        // The new entry sits with the group-9 entry it was created beside.
        EXPECT_EQ(Items(form), (QStringList{"Liczba patentów", "Liczba zgłoszeń"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Liczba patentów"));
        // created was set by the edit handler that ran inside the Add click above.
        EXPECT_EQ(form.SelectedId, created);
        ClickChild(form, kWkpi + QStringLiteral("CorectLabel"));
        EXPECT_EQ(Items(form), (QStringList{"Liczba wdrożeń", "Liczba zgłoszeń"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Liczba wdrożeń"));
        EXPECT_EQ(FilterOf(form)->currentText(), QStringLiteral("Badania i rozwój")) << "the filter stays";
    });
    driver.Expect<TTarvolimiaLibraryWkpiEditForm>([&](TTarvolimiaLibraryWkpiEditForm &edit) {
        WaitStarted(edit);
        EXPECT_EQ(edit.EntryGroup, QStringLiteral("9"));
        SetName(edit, QStringLiteral("Liczba patentów"));
        ClickChild(edit, QStringLiteral("TarvolimiaLibraryWkpiEditSaveLabel"));
        created = edit.EntryId;
    });
    driver.Expect<TTarvolimiaLibraryWkpiEditForm>([&](TTarvolimiaLibraryWkpiEditForm &edit) {
        WaitStarted(edit);
        EXPECT_EQ(edit.EntryId, created);
        EXPECT_EQ(edit.EntryGroup, QStringLiteral("9"));
        // The keys include "marza" from group 1 but leave out the entry's own name.
        EXPECT_EQ(KeysOf(edit.OtherNameKeys), (QStringList{"liczbazgloszen", "marza"}));
        SetName(edit, QStringLiteral("Liczba wdrożeń"));
        ClickChild(edit, QStringLiteral("TarvolimiaLibraryWkpiEditSaveLabel"));
    });
    ManageList(nullptr, list);
    EXPECT_EQ(GroupStored(Dictionary::Kpis, created), QStringLiteral("9"));
    EXPECT_EQ(GroupStored(Dictionary::Kpis, other), QStringLiteral("1"));
    // Renaming kept the group; the group-1 entry and the existing group-9 entry were not touched.
    EXPECT_EQ(GroupStored(Dictionary::Kpis, kept), QStringLiteral("9"));
}

TEST_F(GroupedListsTest, ReselectionStaysWithinTheGroupShown)
{
    const QString id = NewEntry(Dictionary::Specialisations, QStringLiteral("Fizyka"), QStringLiteral("1"));
    NewEntry(Dictionary::Specialisations, QStringLiteral("Chemia"), QStringLiteral("1"));
    NewEntry(Dictionary::Specialisations, QStringLiteral("Elektryk"), QStringLiteral("2"));
    TTarvolimiaLibrarySpecForm list;
    ModalDriver driver;
    Manage<TTarvolimiaLibrarySpecForm>(driver, list, [&](TTarvolimiaLibrarySpecForm &form) {
        ClickItem(form, QStringLiteral("Fizyka"));
        ClickChild(form, kSpec + QStringLiteral("CorectLabel"));
        // Saved with the other group (as a file changed by hand would hold it): not listed here, so the selection
        // the refill made stays.
        EXPECT_EQ(Items(form), QStringList{QStringLiteral("Chemia")});
        EXPECT_EQ(Selected(form), QStringLiteral("Chemia"));
    });
    driver.Expect<TTarvolimiaLibrarySpecEditForm>([&](TTarvolimiaLibrarySpecEditForm &edit) {
        WaitStarted(edit);
        // Only the group is changed here, and the name stays "Fizyka".
        edit.EntryGroup = QStringLiteral("2");
        ClickChild(edit, QStringLiteral("TarvolimiaLibrarySpecEditSaveLabel"));
    });
    ManageList(nullptr, list);
    // The file now holds group 2, which is why the entry fell out of the group-1 list.
    EXPECT_EQ(GroupStored(Dictionary::Specialisations, id), QStringLiteral("2"));
}

TEST_F(GroupedListsTest, ChangingTheGroupRefillsFromMemoryAndEveryOpeningStartsAtTheFirstItem)
{
    NewEntry(Dictionary::Specialisations, QStringLiteral("Chemia"), QStringLiteral("1"));
    NewEntry(Dictionary::Specialisations, QStringLiteral("Elektryk"), QStringLiteral("2"));
    TTarvolimiaLibrarySpecForm list;
    // The same window is opened twice, so the second opening shows what a fresh scan picks up.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ModalDriver driver;
        Manage<TTarvolimiaLibrarySpecForm>(driver, list, [&](TTarvolimiaLibrarySpecForm &form) {
            EXPECT_EQ(FilterOf(form)->currentIndex(), 0);
            EXPECT_EQ(Items(form), QStringList{QStringLiteral("Chemia")});
            // A file written behind the list's back shows only after the next scan.
            NewEntry(Dictionary::Specialisations, QStringLiteral("Spawacz"), QStringLiteral("2"));
            ClickItem(form, QStringLiteral("Chemia"));
            ChooseGroup(form, 2);
            // Only the second opening, after a new scan, lists "Spawacz" under group 2.
            EXPECT_EQ(Items(form), (opening == 0 ? QStringList{"Elektryk"} : QStringList{"Elektryk", "Spawacz"}));
            // A group switch drops the clicked item and selects the first item of the new group.
            EXPECT_EQ(Selected(form), QStringLiteral("Elektryk")) << "the previous selection is dropped";
            EXPECT_EQ(form.SelectedName, QStringLiteral("Elektryk"));
        });
        // Pick mode is set on the reused window before each ExecModal.
        list.PickMode = 1;
        ExecModal(nullptr, list);
    }
}

} // namespace
