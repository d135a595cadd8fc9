// Editing a card in the card editor as a person does: a click on a rectangle of the editor's hit map opens the
// field's dialog or dictionary list, which the test answers, and the card's typed items are checked; then "Zapisz",
// the load of the start timer, failed loads and saves, damaged cards, and hits that no longer name an item.

#include "cards/TarvolimiaCardEditCode.h"

#include "cards/CardFieldEditing.h"
#include "cards/CardFiles.h"
#include "cards/CardImage.h"
#include "cards/CompanyFiles.h"
#include "cards/FieldCodes.h"
#include "cards/TarvolimiaCardEditDateCode.h"
#include "cards/TarvolimiaCardEditLevelCode.h"
#include "cards/TarvolimiaCardEditLineCode.h"
#include "cards/TarvolimiaCardEditMemoCode.h"
#include "cards/TarvolimiaCardEditPathCode.h"
#include "cards/TarvolimiaCardEditSelectCode.h"
#include "cards/TemplateFiles.h"
#include "core/Config.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlFileIo.h"
#include "core/ui/EntryListForm.h"
#include "core/ui/ImageButton.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/ProfileFiles.h"
#include "dictionaries/TarvolimiaLibraryActionCode.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/DatePickerEdit.h"
#include "platform/ui/MemoEdit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/ListWindows.h"
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <type_traits>

namespace
{

// The window title the editor shows whenever a card can be edited, whether it is new or opened.
const QString kEditCaption = QStringLiteral("Edycja karty opisu stanowiska pracy");

// Every code of the field code table, in table order. The fixture's template uses all of them, so
// a new card draws every block.
QStringList EveryCode()
{
    QStringList codes;
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << QString::number(row.code);
    return codes;
}

// A text of length UTF-16 units with characters outside the BMP and, when asked, line breaks; it starts and ends
// with a letter so trimming leaves it whole.
QString LongText(int length, bool lineBreaks)
{
    // The text starts with "A", grows until it nearly reaches length, is cut to length - 1 units
    // and ends with "Z", so it is exactly length UTF-16 units long.
    QString text = QStringLiteral("A");
    for (int i = 0; text.size() < length - 1; ++i) {
        // Every 60th step adds a CRLF when asked for, every 40th (offset 7) a two-unit emoji,
        // every third a "ż", and otherwise a letter cycling from a to z.
        if (lineBreaks && i % 60 == 59)
            text += QStringLiteral("\r\n");
        else if (i % 40 == 7)
            text += QString::fromUtf8("\U0001F600");
        else if (i % 3 == 0)
            text += QString::fromUtf8("ż");
        else
            text += QLatin1Char(static_cast<char>('a' + i % 26));
    }
    return text.left(length - 1) + QLatin1Char('Z');
}

class CardEditingTest : public ::testing::Test
{
protected:
    // Every test starts with a fresh data folder tree, the default settings and the administrator
    // flag set.
    void SetUp() override
    {
        CreateDataFolderTree();
        LoadDefaultSettings();
        IsAdministrator = true;

        entries[Dictionary::Tools] = Entry(Dictionary::Tools, QStringLiteral("Wiertarka"));
        entries[Dictionary::WorkConditions] = Entry(Dictionary::WorkConditions, QStringLiteral("Hałas"));
        entries[Dictionary::Events] = Entry(Dictionary::Events, QStringLiteral("Awaria linii"));
        entries[Dictionary::Learning] = Entry(Dictionary::Learning, QStringLiteral("Szkolenie BHP"));
        // Kpis, Specialisations and Tasks are written with "1" as their further value. The action
        // passes the task's id, which ties it to that task; the action list later shows this id as
        // its owner.
        entries[Dictionary::Kpis] = Entry(Dictionary::Kpis, QStringLiteral("Marża"), QStringLiteral("1"));
        entries[Dictionary::Certificates] = Entry(Dictionary::Certificates, QStringLiteral("Prawo jazdy"));
        entries[Dictionary::Education] = Entry(Dictionary::Education, QStringLiteral("Wyższe"));
        entries[Dictionary::Specialisations] =
            Entry(Dictionary::Specialisations, QStringLiteral("Ekonomia"), QStringLiteral("1"));
        entries[Dictionary::Years] = Entry(Dictionary::Years, QStringLiteral("Powyżej 5 lat"));
        entries[Dictionary::Roles] = Entry(Dictionary::Roles, QStringLiteral("Wykonuje"));
        entries[Dictionary::Tasks] = Entry(Dictionary::Tasks, QStringLiteral("Planowanie"), QStringLiteral("1"));
        entries[Dictionary::Actions] =
            Entry(Dictionary::Actions, QStringLiteral("Sporządza plan"), entries[Dictionary::Tasks].id);
        // Second entries for the tests that need two different picks from one dictionary.
        secondTool = Entry(Dictionary::Tools, QStringLiteral("Suwmiarka"));
        secondRole = Entry(Dictionary::Roles, QStringLiteral("Nadzoruje"));
        secondTask = Entry(Dictionary::Tasks, QStringLiteral("Kontrola"), QStringLiteral("1"));

        ASSERT_TRUE(WriteNewCompany(firmId, CompanyRecord{StoredText::FromText(QStringLiteral("Firma Łódź")), {}}));
        // The template holds every field code, so a new card made from it shows a cell for each
        // code.
        ASSERT_TRUE(WriteNewTemplate(
            formId, TemplateRecord{StoredText::FromText(QStringLiteral("Pełny wzór")), EveryCode(), StoredText()}));
        // The profile puts the first two competences on the firm list and the third on the place
        // list. A new card shows them under 22001 and 22002, each at level "3".
        for (const char *name : {"Komunikatywność", "Samodzielność", "Dokładność"})
            competences.push_back(Entry(Dictionary::Competences, QString::fromUtf8(name)));
        ProfileRecord profile{StoredText::FromText(QStringLiteral("Profil")), StoredText(), {}, {}};
        profile.firm = {ProfileCompetence::FromPair(competences[0]), ProfileCompetence::FromPair(competences[1])};
        profile.place = {ProfileCompetence::FromPair(competences[2])};
        ASSERT_TRUE(WriteNewProfile(profilId, profile));
    }

    // Writes a dictionary entry and returns its name with the new id. A failed write fails only
    // the expectation, leaving the id empty.
    static NameIdPair Entry(Dictionary dictionary, const QString &name, const QString &further = QString())
    {
        QString id;
        EXPECT_TRUE(WriteNewEntry(dictionary, id, name, further, QString()));
        return NameIdPair{name, id};
    }

    // A card saved with the company, template and profile of the fixture; fill sets its fields first.
    QString SavedCard(const std::function<void(Card &)> &fill)
    {
        // The card is dated 1 March 2024 and fill runs after StartNew, so it can change anything
        // StartNew set. SaveCard gives the card its id, which is returned.
        Card card;
        card.FirmId = firmId;
        card.FirmName.SetText(QStringLiteral("Firma Łódź"));
        card.FormId = formId;
        card.ProfilId = profilId;
        card.CardName.SetText(QStringLiteral("Karta"));
        card.StartNew(DateToDay(QDate(2024, 3, 1)));
        fill(card);
        EXPECT_TRUE(SaveCard(card));
        return card.CardId;
    }

    // No card id is set: the editor builds a new card from the company, template and profile ids
    // of the fixture.
    void OpenNew()
    {
        form.CardEditMode = 0;
        form.ViewOnly = 0;
        form.FirmId = firmId;
        form.FirmName = QStringLiteral("Firma Łódź");
        form.FormId = formId;
        form.FormName = QStringLiteral("Pełny wzór");
        form.ProfilId = profilId;
        form.ProfilName = QStringLiteral("Profil");
        Show();
    }

    // Only the id is given; the editor loads everything else from the card's file.
    void OpenCard(const QString &cardId)
    {
        form.CardEditMode = 0;
        form.ViewOnly = 0;
        form.CardId = cardId;
        Show();
    }

    // Shows the editor and waits for its start timer's drawing; windows the start timer opens are answered by
    // steps armed before.
    void Show() { ShowEditor(form); }

    // The spy exists before show(), so the first CardPainted cannot be missed. The wait ends once
    // the start timer has stopped and a paint has come, with three seconds allowed. Events still
    // queued are then processed.
    static void ShowEditor(TTarvolimiaCardEditForm &form)
    {
        QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
        form.show();
        auto *timer = form.findChild<QTimer *>(QStringLiteral("TarvolimiaCardEditStartTimer"));
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive() && painted.count() > 0; }, 3000));
        QCoreApplication::processEvents();
    }

    // The first hit map record with this code, item index and sub-index, or nullptr when the card
    // shows no such cell.
    const FieldMapRecord *Record(int code, int index = 0, int sub = 0) const
    {
        for (const FieldMapRecord &record : form.FieldMap()) {
            if (record.code == code && record.index == index && record.subIndex == sub)
                return &record;
        }
        return nullptr;
    }

    // Scrolls the field's rectangle into the panel and clicks its middle; returns once every window the click
    // opened was answered.
    void ClickField(int code, int index = 0, int sub = 0)
    {
        const FieldMapRecord *record = Record(code, index, sub);
        ASSERT_NE(record, nullptr) << "no hit record " << code << "/" << index << "/" << sub;
        // Hit map coordinates are in the image's own frame. Scrolling only brings the cell into
        // view and does not move the click point.
        const QPoint middle((record->left + record->right) / 2, (record->top + record->bottom) / 2);
        QScrollBar *bar = form.TarvolimiaCardEditScrollBar;
        // Puts the cell's top 20 pixels below the panel's top, kept within the scroll range.
        bar->setValue(qBound(0, record->top - 20, bar->maximum()));
        // The mouse is moved over the card before the click, as a person's pointer would be.
        QTest::mouseMove(form.TarvolimiaCardEditImage, middle);
        QTest::mouseClick(form.TarvolimiaCardEditImage, Qt::LeftButton, Qt::NoModifier, middle);
    }

    // Arms the pick of the entry named name from a list window of class listClass, in group 1 where the list has
    // groups; check runs on the filled list first.
    void ExpectPick(const char *listClass, const QString &name,
                    const std::function<void(EntryListForm &)> &check = nullptr)
    {
        // Checks the list class, that the editor is hidden (alpha 0), that the list is in pick
        // mode and that nothing is preselected. It then waits for the list to start, chooses the
        // item and confirms with the list's Get button.
        driver.Expect<EntryListForm>([this, listClass, name, check](EntryListForm &list) {
            EXPECT_STREQ(list.metaObject()->className(), listClass);
            EXPECT_EQ(WindowAlpha(&form), 0) << "the editor hides while a list is open";
            EXPECT_EQ(list.PickMode, 1);
            EXPECT_TRUE(list.PreselectId.isEmpty());
            WaitStarted(list);
            // Only lists with a ChoiceCombo have groups; the group whose data is 1 is picked.
            if (auto *group = list.findChild<Platform::ChoiceCombo *>())
                PickComboItem(*group, group->findData(1));
            if (check)
                check(list);
            ClickItem(list, name);
            ClickChild(list, list.Get->Label()->objectName());
        });
    }

    // Arms a choice of the list-edit dialog: 2 append, 3 insert above, 4 delete, 0 "Rezygnuj".
    void ExpectChoice(int result)
    {
        // All three buttons must be enabled whatever item was clicked. Any result other than 2, 3
        // or 4 clicks "Rezygnuj".
        driver.Expect<TTarvolimiaCardEditSelectForm>([result](TTarvolimiaCardEditSelectForm &choice) {
            EXPECT_EQ(choice.windowTitle(), QStringLiteral("Wybór"));
            EXPECT_TRUE(choice.TarvolimiaCardEditSelectAdd->IsEnabled());
            EXPECT_TRUE(choice.TarvolimiaCardEditSelectInsert->IsEnabled());
            EXPECT_TRUE(choice.TarvolimiaCardEditSelectDelete->IsEnabled());
            const char *button = result == 2 ? "Add" : result == 3 ? "Insert" : result == 4 ? "Delete" : "Close";
            ClickChild(choice, QStringLiteral("TarvolimiaCardEditSelect%1Label").arg(QLatin1String(button)));
        });
    }

    // Arms the one-line or multi-line dialog: checks the text it shows, then confirms typed (set as pasted).
    template <class Dialog, class Edit>
    void ExpectText(Edit *Dialog::*edit, const QString &shown, const QString &typed, bool confirm = true)
    {
        // The text is replaced by select-all and insert, as a paste would. The OK or cancel label
        // is found by dropping "Edit" from the box's name; for example,
        // "TarvolimiaCardEditLineEdit" gives "TarvolimiaCardEditLineOkLabel".
        driver.Expect<Dialog>([edit, shown, typed, confirm](Dialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edycja pola karty opisu stanowiska pracy"));
            Edit *box = dialog.*edit;
            if constexpr (std::is_same_v<Edit, QLineEdit>) {
                EXPECT_EQ(box->text(), shown);
                box->selectAll();
                box->insert(typed);
            } else {
                // The memo box shows plain "\n" breaks, while the card keeps CRLF, so the box's
                // text is converted before it is compared.
                EXPECT_EQ(box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), shown);
                box->selectAll();
                box->insertPlainText(typed);
            }
            ClickChild(dialog, box->objectName().chopped(4) +
                                   (confirm ? QStringLiteral("OkLabel") : QStringLiteral("CloseLabel")));
        });
    }

    void ExpectLevel(int itemIndex)
    {
        // Item 0 is "Poziom 3". From the tests, item 1 gives level "4" and item 2 gives "5".
        driver.Expect<TTarvolimiaCardEditLevelForm>([itemIndex](TTarvolimiaCardEditLevelForm &dialog) {
            EXPECT_EQ(dialog.TarvolimiaCardEditLevelSelectText->currentIndex(), 0) << "always from Poziom 3";
            PickComboItem(*dialog.TarvolimiaCardEditLevelSelectText, itemIndex);
            ClickChild(dialog, QStringLiteral("TarvolimiaCardEditLevelOkLabel"));
        });
    }

    void ExpectCriticalError()
    {
        // The error dialog is dismissed through its close box.
        driver.Expect<TTarvolimiaErrorForm>([](TTarvolimiaErrorForm &error) { ClickCloseBox(error); });
    }

    // The card as the editor holds it now, which is not yet what is on disk.
    const Card &Edited() const { return form.EditedCard(); }

    std::map<Dictionary, NameIdPair> entries;
    NameIdPair secondTool;
    NameIdPair secondRole;
    NameIdPair secondTask;
    std::vector<NameIdPair> competences;
    QString firmId;
    QString formId;
    QString profilId;
    TTarvolimiaCardEditForm form;
    // Answers each window the editor opens with the next step armed; Done() checks that every
    // armed step ran.
    ModalDriver driver;
};

TEST_F(CardEditingTest, ANewCardStartsFromItsTemplateAndProfile)
{
    OpenNew();
    EXPECT_EQ(form.windowTitle(), kEditCaption);
    EXPECT_TRUE(form.TarvolimiaCardEditEdit->text().isEmpty());
    EXPECT_TRUE(form.TarvolimiaCardEditEdit->isEnabled());
    EXPECT_FALSE(form.TarvolimiaCardEditPrint->IsEnabled());
    EXPECT_FALSE(form.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_TRUE(form.TarvolimiaCardEditClose->IsEnabled());
    // The company line comes from the given company name. The card's date is today's, not a fixed
    // one.
    EXPECT_EQ(Edited().CompanyLine(), QStringLiteral("Firma Łódź"));
    EXPECT_EQ(Edited().CardDateText(), DateToText(DateToDay(QDate::currentDate())));
    EXPECT_EQ(Edited().FieldList, FieldListOf(EveryCode()));
    EXPECT_EQ(form.FieldList, FieldListOf(EveryCode()));
    // Each profile competence starts at level "3", in the profile's order.
    EXPECT_EQ(Edited().Competences(22001),
              (std::vector<CardCompetence>{{competences[0], QStringLiteral("3")}, {competences[1], "3"}}));
    EXPECT_EQ(Edited().Competences(22002), (std::vector<CardCompetence>{{competences[2], QStringLiteral("3")}}));
    EXPECT_EQ(Edited().TaskCount(), 0);
}

// One click on every code the hit map gives, on a new card: each opens its own dialog or list (an empty list its
// source at once), and the answer lands in the card's field.
TEST_F(CardEditingTest, EveryFieldCodeOpensItsDialogOrListAndSetsItsField)
{
    OpenNew();
    const NameIdPair task = entries[Dictionary::Tasks];
    const NameIdPair action = entries[Dictionary::Actions];
    const NameIdPair role = entries[Dictionary::Roles];

    struct ListRow
    {
        int code;
        Dictionary dictionary;
        const char *listClass;
    };
    const ListRow listRows[] = {
        {20001, Dictionary::Tools, "TTarvolimiaLibraryToolsForm"},
        {20002, Dictionary::WorkConditions, "TTarvolimiaLibraryWoCoForm"},
        {20003, Dictionary::Events, "TTarvolimiaLibraryEventForm"},
        {21005, Dictionary::Learning, "TTarvolimiaLibraryLearnForm"},
        {2300, Dictionary::Kpis, "TTarvolimiaLibraryWkpiForm"},
        {2400, Dictionary::Certificates, "TTarvolimiaLibraryCertForm"},
    };
    const ListRow pickRows[] = {
        {21001, Dictionary::Education, "TTarvolimiaLibraryEducationForm"},
        {21002, Dictionary::Specialisations, "TTarvolimiaLibrarySpecForm"},
        {21003, Dictionary::Years, "TTarvolimiaLibraryYearForm"},
        {21004, Dictionary::Years, "TTarvolimiaLibraryYearForm"},
    };
    const int lineCodes[] = {1003, 10041, 10042, 1300, 1400, 1500, 1600, 1701, 1702, 1703, 1704};
    const int memoCodes[] = {1200, 1800, 20005, 21006, 21007, 2500, 2600};
    std::set<int> clicked;

    for (const int code : lineCodes) {
        SCOPED_TRACE(code);
        ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(),
                   QStringLiteral("  Pole %1 \t ").arg(code));
        // Each line field is typed with spaces and a tab around it and stored trimmed: "  Pole
        // 1003 \t " becomes "Pole 1003".
        ClickField(code);
        EXPECT_EQ(Edited().Text(code), QStringLiteral("Pole %1").arg(code));
        clicked.insert(code);
    }
    for (const int code : memoCodes) {
        SCOPED_TRACE(code);
        ExpectText(&TTarvolimiaCardEditMemoForm::TarvolimiaCardEditMemoEdit, QString(),
                   QStringLiteral("Wiersz 1\nWiersz\t2\n\n"));
        // Here the tab becomes a space, the blank lines at the end are dropped and "\n" is stored
        // as CRLF.
        ClickField(code);
        EXPECT_EQ(Edited().Text(code), QStringLiteral("Wiersz 1\r\nWiersz 2"));
        clicked.insert(code);
    }

    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(), QStringLiteral("Tokarz"));
    // The post name field is clicked on its own, since it also acts on the card's name box (see
    // the post name test).
    ClickField(1100);
    EXPECT_EQ(Edited().Text(1100), QStringLiteral("Tokarz"));
    clicked.insert(1100);

    // The date dialog opens on today's date. The picked date is stored as "dd-MM-yyyy", here
    // "28-02-2021".
    driver.Expect<TTarvolimiaCardEditDateForm>([](TTarvolimiaCardEditDateForm &dialog) {
        EXPECT_EQ(dialog.FieldDate, QDate::currentDate());
        dialog.TarvolimiaCardEditDateEdit->SetDate(QDate(2021, 2, 28));
        ClickChild(dialog, QStringLiteral("TarvolimiaCardEditDateOkLabel"));
    });
    ClickField(1002);
    EXPECT_EQ(Edited().Text(1002), QStringLiteral("28-02-2021"));
    clicked.insert(1002);

    // An empty list field opens its dictionary list at once, with no choice dialog, and the pick
    // becomes its only item.
    for (const ListRow &row : listRows) {
        SCOPED_TRACE(row.code);
        ExpectPick(row.listClass, entries[row.dictionary].name);
        ClickField(row.code);
        EXPECT_EQ(Edited().EntryList(row.code), std::vector<NameIdPair>{entries[row.dictionary]});
        clicked.insert(row.code);
    }
    // A single-reference field stores "name\tid\t". Both 21003 and 21004 pick from the years
    // dictionary.
    for (const ListRow &row : pickRows) {
        SCOPED_TRACE(row.code);
        ExpectPick(row.listClass, entries[row.dictionary].name);
        ClickField(row.code);
        EXPECT_EQ(Edited().EntryReference(row.code), entries[row.dictionary]);
        EXPECT_EQ(Edited().Text(row.code), entries[row.dictionary].name + '\t' + entries[row.dictionary].id + '\t');
        clicked.insert(row.code);
    }

    // The career path dialog opens empty and its two boxes make one path.
    driver.Expect<TTarvolimiaCardEditPathForm>([](TTarvolimiaCardEditPathForm &dialog) {
        EXPECT_TRUE(dialog.TarvolimiaCardEditPathEdit1->text().isEmpty());
        EXPECT_TRUE(dialog.TarvolimiaCardEditPathEdit2->text().isEmpty());
        dialog.TarvolimiaCardEditPathEdit1->setText(QStringLiteral("Pionowa"));
        dialog.TarvolimiaCardEditPathEdit2->setText(QStringLiteral("Mistrz zmiany"));
        ClickChild(dialog, QStringLiteral("TarvolimiaCardEditPathOkLabel"));
    });
    ClickField(20004);
    EXPECT_EQ(Edited().CareerPaths(), (std::vector<CareerPath>{{"Pionowa", "Mistrz zmiany"}}));
    clicked.insert(20004);

    ExpectPick("TTarvolimiaLibraryTaskForm", task.name);
    // A picked task becomes a task line with no actions.
    ClickField(19001);
    EXPECT_EQ(Edited().Task(0), (TaskLine{task, {}}));
    clicked.insert(19001);

    // The action list of this task only, named in its "Zadanie" box.
    ExpectPick("TTarvolimiaLibraryActionForm", action.name, [&task](EntryListForm &list) {
        // The list is bound to the task: its owner id and name are those of the task line, and its
        // "Zadanie" box shows the task's name.
        auto &actions = dynamic_cast<TTarvolimiaLibraryActionForm &>(list);
        EXPECT_EQ(actions.OwnerTaskId, task.id);
        EXPECT_EQ(actions.OwnerTaskName, task.name);
        EXPECT_EQ(actions.TarvolimiaLibraryActionEdit->text(), task.name);
    });
    // The role cell of a task appears only once it has an action.
    ASSERT_EQ(Record(19003, 0, 0), nullptr) << "no role cell before an action";
    ClickField(19002);
    EXPECT_EQ(Edited().Task(0), (TaskLine{task, {TaskAction{action, NameIdPair()}}}));
    // The task line's text is the task's name and id, the action's name and id, then an empty role
    // name and id, each followed by a tab.
    EXPECT_EQ(Edited().TaskLines[0].Text(),
              task.name + '\t' + task.id + '\t' + action.name + '\t' + action.id + "\t\t\t");
    clicked.insert(19002);

    ExpectPick("TTarvolimiaLibraryRoleForm", role.name);
    ClickField(19003);
    EXPECT_EQ(Edited().Task(0), (TaskLine{task, {TaskAction{action, role}}}));
    clicked.insert(19003);

    // Level item 2 turns the second firm competence into "5"; below, item 1 turns the place
    // competence into "4".
    ExpectLevel(2);
    ClickField(22001, 1);
    EXPECT_EQ(Edited().Competences(22001),
              (std::vector<CardCompetence>{{competences[0], QStringLiteral("3")}, {competences[1], "5"}}));
    ExpectLevel(1);
    ClickField(22002, 0);
    EXPECT_EQ(Edited().Competences(22002), (std::vector<CardCompetence>{{competences[2], QStringLiteral("4")}}));
    clicked.insert(22001);
    clicked.insert(22002);

    // Every code of the dispatcher was clicked, and the card now shows a hit of each.
    EXPECT_EQ(clicked.size(), 36u);
    // The codes come to 36: 11 line fields, 7 memo fields, the post name, the date, 6 lists, 4
    // single picks, the career path and 3 task codes, plus the 2 competence lists. Every code in
    // the hit map must be one of them.
    for (const FieldMapRecord &record : form.FieldMap())
        EXPECT_TRUE(clicked.count(record.code)) << record.code;
    EXPECT_TRUE(driver.Done());
}

TEST_F(CardEditingTest, ListEditAppendsInsertsAboveAndDeletesWithoutAQuestion)
{
    const NameIdPair a{QStringLiteral("Alfa"), QStringLiteral("0a")};
    const NameIdPair b{QStringLiteral("Beta"), QStringLiteral("0b")};
    const NameIdPair tool = entries[Dictionary::Tools];
    // The ids "0a" and "0b" name no dictionary entry, yet the list keeps them as stored.
    OpenCard(SavedCard([&](Card &card) { card.SetEntryList(20001, {a, b}); }));

    // Insert above the last item puts the new one before it, never after it.
    ExpectChoice(3);
    // Clicking item 1 (b) and choosing "insert above" places the pick before b.
    ExpectPick("TTarvolimiaLibraryToolsForm", tool.name);
    ClickField(20001, 1);
    EXPECT_EQ(Edited().EntryList(20001), (std::vector<NameIdPair>{a, tool, b}));

    // Insert above the first puts it in front.
    ExpectChoice(3);
    ExpectPick("TTarvolimiaLibraryToolsForm", secondTool.name);
    ClickField(20001, 0);
    EXPECT_EQ(Edited().EntryList(20001), (std::vector<NameIdPair>{secondTool, a, tool, b}));

    // Append, the same entry a second time.
    ExpectChoice(2);
    // "Append" adds to the end whatever row was clicked, even an entry already on the list.
    ExpectPick("TTarvolimiaLibraryToolsForm", tool.name);
    ClickField(20001, 1);
    EXPECT_EQ(Edited().EntryList(20001), (std::vector<NameIdPair>{secondTool, a, tool, b, tool}));

    // Delete: no question follows the choice (an unanswered window would fail the test).
    ExpectChoice(4);
    // Item 2 is the first "tool", and only that one goes; the later duplicate stays.
    ClickField(20001, 2);
    EXPECT_EQ(Edited().EntryList(20001), (std::vector<NameIdPair>{secondTool, a, b, tool}));

    // "Rezygnuj", and an insert whose pick is cancelled, change nothing and do not redraw.
    QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
    ExpectChoice(0);
    ClickField(20001, 0);
    ExpectChoice(3);
    // Closing the list cancels the pick, so nothing is inserted.
    driver.Expect<EntryListForm>([](EntryListForm &list) {
        WaitStarted(list);
        ClickChild(list, list.Close->Label()->objectName());
    });
    ClickField(20001, 0);
    EXPECT_EQ(Edited().EntryList(20001), (std::vector<NameIdPair>{secondTool, a, b, tool}));
    EXPECT_EQ(painted.count(), 0);
    EXPECT_TRUE(driver.Done());
}

TEST_F(CardEditingTest, DeletingTheOnlyItemEmptiesTheListAndTheNextClickOpensItsSourceAtOnce)
{
    const NameIdPair kpi = entries[Dictionary::Kpis];
    OpenCard(SavedCard([&](Card &card) {
        card.SetEntryList(2300, {kpi});
        card.SetCareerPaths({{QStringLiteral("Pozioma"), QStringLiteral("Brygadzista")}});
    }));
    ExpectChoice(4);
    // Removing the last item leaves the field's text empty, and the list shows an empty row at
    // index 0.
    ClickField(2300, 0);
    EXPECT_TRUE(Edited().Text(2300).isEmpty());
    ExpectPick("TTarvolimiaLibraryWkpiForm", kpi.name);
    ClickField(2300, 0);
    EXPECT_EQ(Edited().EntryList(2300), std::vector<NameIdPair>{kpi});

    // Career paths: insert above the last, then delete down to nothing and start again from the dialog.
    driver.Expect<TTarvolimiaCardEditSelectForm>(
        [](QWidget &choice) { ClickChild(choice, QStringLiteral("TarvolimiaCardEditSelectInsertLabel")); });
    // A tab typed into a path box is stored as a space, and an empty second box gives an empty
    // part.
    driver.Expect<TTarvolimiaCardEditPathForm>([](TTarvolimiaCardEditPathForm &dialog) {
        dialog.TarvolimiaCardEditPathEdit1->setText(QStringLiteral("Dwa\tpola"));
        ClickChild(dialog, QStringLiteral("TarvolimiaCardEditPathOkLabel"));
    });
    ClickField(20004, 0);
    EXPECT_EQ(Edited().CareerPaths(),
              (std::vector<CareerPath>{{"Dwa pola", ""}, {QStringLiteral("Pozioma"), QStringLiteral("Brygadzista")}}));
    // Two deletes at index 0 take out both paths.
    ExpectChoice(4);
    ClickField(20004, 0);
    ExpectChoice(4);
    ClickField(20004, 0);
    EXPECT_TRUE(Edited().Text(20004).isEmpty());
    // With no paths the dialog opens at once. Confirming it empty stores one path of two empty
    // parts, which is "\t\t".
    driver.Expect<TTarvolimiaCardEditPathForm>(
        [](QWidget &dialog) { ClickChild(dialog, QStringLiteral("TarvolimiaCardEditPathOkLabel")); });
    ClickField(20004, 0);
    EXPECT_EQ(Edited().CareerPaths(), (std::vector<CareerPath>{{"", ""}}));
    EXPECT_EQ(Edited().Text(20004), QStringLiteral("\t\t"));
}

TEST_F(CardEditingTest, TasksAndActionsAreEditedInPlaceAndARolePickReplacesTheRolePair)
{
    const NameIdPair task = entries[Dictionary::Tasks];
    const NameIdPair action = entries[Dictionary::Actions];
    const NameIdPair role = entries[Dictionary::Roles];
    const NameIdPair other{QStringLiteral("Inna czynność"), QStringLiteral("0c")};
    // The first task has two actions; the second action has no role.
    const TaskLine first{task, {TaskAction{action, role}, TaskAction{other, NameIdPair()}}};
    const TaskLine second{secondTask, {}};
    OpenCard(SavedCard([&](Card &card) {
        card.InsertTask(0, first);
        card.InsertTask(1, second);
    }));

    // A role pick replaces the earlier role of that action only.
    ExpectPick("TTarvolimiaLibraryRoleForm", secondRole.name);
    // Index 0, sub-index 0 is the first task's first action; only its role changes.
    ClickField(19003, 0, 0);
    EXPECT_EQ(Edited().Task(0).actions[0].role, secondRole);
    EXPECT_EQ(Edited().Task(0).actions[1], (TaskAction{other, NameIdPair()}));

    // Insert an action above the last one, of this task's list.
    ExpectChoice(3);
    // Sub-index 1 is the second action. Inserting above it puts the new action in between, with no
    // role.
    ExpectPick("TTarvolimiaLibraryActionForm", action.name);
    ClickField(19002, 0, 1);
    EXPECT_EQ(Edited().Task(0).actions,
              (std::vector<TaskAction>{{action, secondRole}, {action, NameIdPair()}, {other, NameIdPair()}}));

    // Deleting an action takes its role with it.
    ExpectChoice(4);
    // Deleting the first action removes its role with it.
    ClickField(19002, 0, 0);
    EXPECT_EQ(Edited().Task(0).actions, (std::vector<TaskAction>{{action, NameIdPair()}, {other, NameIdPair()}}));

    // The action cell of a task without actions opens its (empty) action list at once.
    driver.Expect<TTarvolimiaLibraryActionForm>([&](TTarvolimiaLibraryActionForm &list) {
        WaitStarted(list);
        EXPECT_EQ(list.OwnerTaskId, secondTask.id);
        EXPECT_TRUE(Items(list).isEmpty());
        ClickChild(list, list.Close->Label()->objectName());
    });
    // The second task has no actions, so the list opens without a choice. secondTask has no
    // actions, so the list is empty, and closing it leaves the line as it was.
    ClickField(19002, 1, 0);
    EXPECT_EQ(Edited().Task(1), second);

    // Insert a task above the last one, then delete the first with all its actions.
    ExpectChoice(3);
    // Inserting above task 1 puts the new task, with no actions, before it.
    ExpectPick("TTarvolimiaLibraryTaskForm", task.name);
    ClickField(19001, 1);
    ASSERT_EQ(Edited().TaskCount(), 3);
    EXPECT_EQ(Edited().Task(1), (TaskLine{task, {}}));
    EXPECT_EQ(Edited().Task(2), second);
    ExpectChoice(4);
    // Deleting task 0 removes it together with its actions.
    ClickField(19001, 0);
    ASSERT_EQ(Edited().TaskCount(), 2);
    EXPECT_EQ(Edited().Task(0), (TaskLine{task, {}}));
    EXPECT_EQ(Edited().Task(1), second);
}

TEST_F(CardEditingTest, ACancelledLevelDialogKeepsTheLevel)
{
    OpenNew();
    ExpectLevel(2);
    // Sets the first firm competence to "5", which the two cancelled dialogs below must keep.
    ClickField(22001, 0);
    ASSERT_EQ(Edited().Competences(22001)[0].level, QStringLiteral("5"));
    QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
    for (const bool closeBox : {false, true}) {
        driver.Expect<TTarvolimiaCardEditLevelForm>([closeBox](TTarvolimiaCardEditLevelForm &dialog) {
            // The dialog opens on "Poziom 3" even though the level is "5": it always starts from
            // item 0.
            EXPECT_EQ(dialog.TarvolimiaCardEditLevelSelectText->currentText(), QStringLiteral("Poziom 3"));
            PickComboItem(*dialog.TarvolimiaCardEditLevelSelectText, 1);
            if (closeBox)
                ClickCloseBox(dialog);
            else
                ClickChild(dialog, QStringLiteral("TarvolimiaCardEditLevelCloseLabel"));
        });
        ClickField(22001, 0);
        EXPECT_EQ(Edited().Competences(22001)[0].level, QStringLiteral("5"));
    }
    EXPECT_EQ(painted.count(), 0);
}

TEST_F(CardEditingTest, ThePostNameFillsAnEmptyNameBoxAndEnablesTheButtonsAtOnce)
{
    // A post name stored longer than the dialog lets anyone type.
    const QString longName = LongText(400, false);
    // The card's name is empty and its post name is 400 units long, with no line breaks.
    OpenCard(SavedCard([&longName](Card &card) {
        card.CardName.SetText(QString());
        card.SetText(1100, longName);
    }));
    ASSERT_TRUE(form.TarvolimiaCardEditEdit->text().isEmpty());
    driver.Expect<TTarvolimiaCardEditLineForm>([](TTarvolimiaCardEditLineForm &dialog) {
        ClickChild(dialog, QStringLiteral("TarvolimiaCardEditLineOkLabel"));
    });
    ClickField(1100);
    // Confirming the post name copies it into the empty name box whole, beyond the box's limit,
    // and enables "Zapisz" and "Drukuj" at once.
    EXPECT_EQ(form.TarvolimiaCardEditEdit->text(), longName) << "shown whole, beyond the box's limit";
    EXPECT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_TRUE(form.TarvolimiaCardEditPrint->IsEnabled());

    // A name already there is left alone.
    form.TarvolimiaCardEditEdit->setText(QStringLiteral("Moja karta"));
    // A name set in the box is kept; only the field takes the new post name.
    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, longName, QStringLiteral("Frezer"));
    ClickField(1100);
    EXPECT_EQ(form.TarvolimiaCardEditEdit->text(), QStringLiteral("Moja karta"));
    EXPECT_EQ(Edited().Text(1100), QStringLiteral("Frezer"));
}

TEST_F(CardEditingTest, TypingANameSetsTheButtonsOnlyAtTheNextClickOnAField)
{
    OpenNew();
    form.TarvolimiaCardEditEdit->setFocus();
    // Typing in the name box alone leaves both buttons as they were.
    QTest::keyClicks(form.TarvolimiaCardEditEdit, QStringLiteral("Operator"));
    EXPECT_FALSE(form.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_FALSE(form.TarvolimiaCardEditPrint->IsEnabled());

    // A click that hits a field sets them, whether or not anything changed.
    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(), QString(), false);
    // The dialog is cancelled, yet the hit still updates the buttons from the typed name.
    ClickField(1300);
    EXPECT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_TRUE(form.TarvolimiaCardEditPrint->IsEnabled());
    // The editor is still open, so no dialog result has been set.
    EXPECT_EQ(DialogResult, 0);

    // A click beside every field does not.
    form.TarvolimiaCardEditEdit->clear();
    // (1,1) hits no field, so the buttons are not updated, even though the name box is now empty.
    QTest::mouseClick(form.TarvolimiaCardEditImage, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());
}

TEST_F(CardEditingTest, ZapiszWritesTheCardAndTheEditorReopensIt)
{
    OpenNew();
    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(), QStringLiteral("Tokarz"));
    ClickField(1100);
    ExpectPick("TTarvolimiaLibraryTaskForm", entries[Dictionary::Tasks].name);
    ClickField(19001);
    // Stored as "Tokarz CNC": the name is trimmed and its tab becomes a space.
    form.TarvolimiaCardEditEdit->setText(QStringLiteral("  Tokarz\tCNC  "));
    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    EXPECT_FALSE(form.isVisible());
    // A save closes the editor with result 1 and leaves the new card's plain id in CardId.
    EXPECT_EQ(DialogResult, 1);
    EXPECT_EQ(form.CardName, QStringLiteral("Tokarz CNC"));
    ASSERT_TRUE(IsPlainId(form.CardId));

    Card saved;
    saved.CardId = form.CardId;
    ASSERT_TRUE(LoadCard(saved));
    EXPECT_EQ(saved.CardName.Text(), QStringLiteral("Tokarz CNC"));
    EXPECT_EQ(saved.FirmId, firmId);
    EXPECT_EQ(saved.FormId, formId);
    EXPECT_EQ(saved.ProfilId, profilId);
    EXPECT_EQ(saved.Text(1100), QStringLiteral("Tokarz"));
    EXPECT_EQ(saved.Task(0).task, entries[Dictionary::Tasks]);
    EXPECT_EQ(saved.Competences(22001).size(), 2u);

    // Opened again for correction: the name box, and the levels as saved, not filled anew.
    TTarvolimiaCardEditForm again;
    // Opening the same id again checks what the saved file gives back.
    again.CardEditMode = 0;
    again.CardId = form.CardId;
    ShowEditor(again);
    EXPECT_EQ(again.TarvolimiaCardEditEdit->text(), QStringLiteral("Tokarz CNC"));
    EXPECT_EQ(again.CardName, QStringLiteral("Tokarz CNC"));
    // A loaded card that has a name can be saved at once.
    EXPECT_TRUE(again.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_EQ(again.EditedCard().Text(1100), QStringLiteral("Tokarz"));
    EXPECT_EQ(again.EditedCard().FieldList, FieldListOf(EveryCode()));
    ClickChild(again, QStringLiteral("TarvolimiaCardEditCloseLabel"));
    EXPECT_EQ(DialogResult, 0);
}

TEST_F(CardEditingTest, ZapiszRefusesACardWhoseNameWasErased)
{
    OpenNew();
    form.TarvolimiaCardEditEdit->setText(QStringLiteral("Tokarz"));
    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(), QString(), false);
    ClickField(1300);
    ASSERT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());

    // Erased by typing, which does not set the buttons: "Zapisz" still looks enabled.
    form.TarvolimiaCardEditEdit->selectAll();
    // The name is replaced by blanks through key presses, which do not update the buttons.
    QTest::keyClick(form.TarvolimiaCardEditEdit, Qt::Key_Delete);
    QTest::keyClicks(form.TarvolimiaCardEditEdit, QStringLiteral("   "));
    ASSERT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());
    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    // The save is refused: the editor stays open with no id, "Zapisz" is now disabled, and no card
    // file is written.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(DialogResult, 0);
    EXPECT_TRUE(form.CardId.isEmpty());
    EXPECT_FALSE(form.TarvolimiaCardEditSave->IsEnabled());
    EXPECT_TRUE(QDir(CardFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(CardEditingTest, AFailedSaveKeepsTheEditorOpenWithEveryEdit)
{
    OpenNew();
    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(), QStringLiteral("Tokarz"));
    ClickField(1100);

    // A file where the card folder should be.
    ASSERT_TRUE(QDir(CardFolder()).removeRecursively());
    // CardFolder ends with a separator; dropping it names the folder itself, where a plain file
    // now sits.
    WriteBytes(CardFolder().chopped(1), "in the way");
    ExpectCriticalError();
    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(DialogResult, 0);
    // The failed save gave the card no id, so every edit, the name box and "Zapisz" stay as they
    // were.
    EXPECT_TRUE(form.CardId.isEmpty());
    EXPECT_EQ(form.TarvolimiaCardEditEdit->text(), QStringLiteral("Tokarz"));
    EXPECT_EQ(Edited().Text(1100), QStringLiteral("Tokarz"));
    EXPECT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());

    // Once the folder is back the same card is written, as a new card.
    ASSERT_TRUE(QFile::remove(CardFolder().chopped(1)));
    ASSERT_TRUE(QDir().mkpath(CardFolder()));
    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(DialogResult, 1);
    Card saved;
    saved.CardId = form.CardId;
    ASSERT_TRUE(LoadCard(saved));
    EXPECT_EQ(saved.Text(1100), QStringLiteral("Tokarz"));
    EXPECT_EQ(QDir(CardFolder()).entryList(QDir::Files).size(), 1);
}

// A save that would make the card's file larger than a load reads is refused like any failed save: the
// critical-error dialog, the editor open with the edit, and the card's file as it was.
TEST_F(CardEditingTest, ASaveNoLoadWouldReadKeepsTheEditorOpenAndTheFileAsItWas)
{
    const QString id = SavedCard([](Card &) {});
    // A leaf of no field, which every save keeps, brings the file within a few bytes of the limit.
    QByteArray bytes = ReadBytes(CardPath(id));
    // "    <kept>" is 10 bytes and "</kept>\r\n" 9. The fill of x's leaves the file 16 bytes under
    // kMaxDataFileBytes, so a 43-character post name pushes it over.
    const QByteArray open = "    <kept>";
    const QByteArray close = "</kept>\r\n";
    const qsizetype fill = XmlFileIo::kMaxDataFileBytes - 16 - bytes.size() - open.size() - close.size();
    // Inserted just before the last "  </card>", inside the card element.
    bytes.insert(bytes.lastIndexOf("  </card>"), open + QByteArray(fill, 'x') + close);
    WriteBytes(CardPath(id), bytes);

    OpenCard(id);
    const QString typed = QStringLiteral("Operator obrabiarek sterowanych numerycznie");
    ExpectText(&TTarvolimiaCardEditLineForm::TarvolimiaCardEditLineEdit, QString(), typed);
    ClickField(1100);
    ExpectCriticalError();
    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(DialogResult, 0);
    // The name box keeps the loaded name "Karta", and the field keeps the typed post name.
    EXPECT_EQ(form.TarvolimiaCardEditEdit->text(), QStringLiteral("Karta"));
    EXPECT_EQ(Edited().Text(1100), typed);
    EXPECT_TRUE(form.TarvolimiaCardEditSave->IsEnabled());
    // The file is unchanged byte for byte. The folder holds only that one entry, hidden ones
    // included.
    EXPECT_TRUE(ReadBytes(CardPath(id)) == bytes);
    EXPECT_EQ(QDir(CardFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(CardEditingTest, ACardThatCannotBeReadIsNeverSavedOverItsFile)
{
    // Removed while the list still showed it.
    const QString id = SavedCard([](Card &) {});
    // The file is gone, so opening the card shows the critical-error dialog.
    ASSERT_TRUE(QFile::remove(CardPath(id)));
    ExpectCriticalError();
    OpenCard(id);
    EXPECT_TRUE(driver.Done());
    // Nothing of the card was read, not even its template: no block, no field to click.
    EXPECT_TRUE(form.FieldMap().empty());
    EXPECT_TRUE(Edited().FieldList.isEmpty());
    form.TarvolimiaCardEditEdit->setText(QStringLiteral("Nowa nazwa"));
    // A name typed into the box does not enable "Zapisz", and clicking it writes nothing.
    EXPECT_FALSE(form.TarvolimiaCardEditSave->IsEnabled());
    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QDir(CardFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(CardEditingTest, TextsLongerThanTheDialogsLimitsAreShownAndKeptWhole)
{
    // Memos of 1024 and 1500 units with line breaks, a line of 1024 units and a name of 300 units.
    const QString memo = LongText(1024, true);
    const QString longMemo = LongText(1500, true);
    const QString line = LongText(1024, false);
    const QString name = LongText(300, false);
    const QString id = SavedCard([&](Card &card) {
        card.CardName.SetText(name);
        card.SetText(1200, memo);
        card.SetText(1800, longMemo);
        card.SetText(1300, line);
    });
    OpenCard(id);
    EXPECT_EQ(form.TarvolimiaCardEditEdit->text(), name);

    // Each memo dialog shows its text whole and is confirmed with that same text.
    ExpectText(&TTarvolimiaCardEditMemoForm::TarvolimiaCardEditMemoEdit, memo, memo);
    ClickField(1200);
    ExpectText(&TTarvolimiaCardEditMemoForm::TarvolimiaCardEditMemoEdit, longMemo, longMemo);
    ClickField(1800);
    // Confirmed untouched: the dialog gives the text back whole.
    driver.Expect<TTarvolimiaCardEditLineForm>([&line](TTarvolimiaCardEditLineForm &dialog) {
        // Only confirmed, not typed into: the line comes back whole.
        EXPECT_EQ(dialog.TarvolimiaCardEditLineEdit->text(), line);
        ClickChild(dialog, QStringLiteral("TarvolimiaCardEditLineOkLabel"));
    });
    ClickField(1300);
    // The long texts survive the dialogs, then a save and a reload unchanged.
    EXPECT_EQ(Edited().Text(1200), memo);
    EXPECT_EQ(Edited().Text(1800), longMemo);
    EXPECT_EQ(Edited().Text(1300), line);

    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    ASSERT_EQ(DialogResult, 1);
    Card saved;
    saved.CardId = id;
    ASSERT_TRUE(LoadCard(saved));
    EXPECT_EQ(saved.CardName.Text(), name);
    EXPECT_EQ(saved.Text(1200), memo);
    EXPECT_EQ(saved.Text(1800), longMemo);
    EXPECT_EQ(saved.Text(1300), line);
}

TEST_F(CardEditingTest, APickedNameHoldingATabIsStoredWithASpace)
{
    // Written as another program might: the name's TAB inside the encoded value.
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    // A tool entry written straight into dict/tool/ under a fixed plain id, its name holding a
    // tab.
    WriteBytes(
        RecordFilePath(DataDir + QStringLiteral("dict/tool/"), QStringLiteral("tool"), id),
        RecordBytes(QStringLiteral("tool"), {{QStringLiteral("name"), EncodeText(QStringLiteral("Klucz\tnasadowy"))}}));
    OpenNew();
    driver.Expect<EntryListForm>([](EntryListForm &list) {
        WaitStarted(list);
        // The list shows the name with its tab as stored.
        ClickItem(list, QStringLiteral("Klucz\tnasadowy"));
        ClickChild(list, list.Get->Label()->objectName());
    });
    ClickField(20001);
    // The tab becomes a space in the stored name, so it cannot split the field's "name\tid\t"
    // text.
    EXPECT_EQ(Edited().Text(20001), QStringLiteral("Klucz nasadowy\t") + id + '\t');
    EXPECT_EQ(Edited().EntryList(20001), (std::vector<NameIdPair>{{QStringLiteral("Klucz nasadowy"), id}}));
}

TEST_F(CardEditingTest, DamagedTaskLinesAreShownEditedWhereTheyCanBeAndOtherwiseKept)
{
    // The first line is kept only in stored form. The second has no tab, so its task has a name
    // but no id. The third has "../../user" as its id, an action "Czynność" with id "x1", and a
    // role name "Rola" with no role id.
    const QString undecodable = Damaged(QStringLiteral("Zadanie\t0a\t"));
    const NameIdPair role = entries[Dictionary::Roles];
    const QString id = SavedCard([&](Card &card) {
        card.TaskLines.push_back(StoredText::FromStored(undecodable));
        card.TaskLines.push_back(StoredText::FromText(QStringLiteral("Bez tabulatora")));
        card.TaskLines.push_back(StoredText::FromText(QStringLiteral("Obca\t../../user\tCzynność\tx1\tRola")));
    });
    OpenCard(id);
    ASSERT_NE(Record(19001, 2), nullptr);
    // The third line's named action gets a role cell although its stored role is incomplete.
    EXPECT_NE(Record(19003, 2, 0), nullptr) << "the named action has its role cell";

    // A task without an id, and one whose id is no plain id: their action lists list nothing and create nothing.
    const auto expectNoActions = [this](const QString &taskName, const QString &taskId) {
        // For these tasks the action list shows the task's name and its stored id, lists nothing
        // and offers no "Dodaj".
        driver.Expect<TTarvolimiaLibraryActionForm>([taskName, taskId](TTarvolimiaLibraryActionForm &list) {
            WaitStarted(list);
            EXPECT_EQ(list.OwnerTaskId, taskId);
            EXPECT_EQ(list.TarvolimiaLibraryActionEdit->text(), taskName);
            EXPECT_TRUE(Items(list).isEmpty());
            EXPECT_FALSE(list.Add->IsEnabled());
            ClickChild(list, list.Close->Label()->objectName());
        });
    };
    expectNoActions(QStringLiteral("Bez tabulatora"), QString());
    ClickField(19002, 1, 0); // no actions: the list at once
    ExpectChoice(2);
    expectNoActions(QStringLiteral("Obca"), QStringLiteral("../../user"));
    // The third line has an action, so the choice comes first; "append" then opens the list.
    ClickField(19002, 2, 0);
    // Neither list wrote anything: the task dictionary folder still holds three files.
    EXPECT_EQ(QDir(DataDir + QStringLiteral("dict/task/")).entryList(QDir::Files).size(), 3);

    // The role of the short line's action is picked; its missing role id comes out empty.
    ExpectPick("TTarvolimiaLibraryRoleForm", role.name);
    // The picked role replaces "Rola" with a full name and id; the task and action parts stay as
    // stored.
    ClickField(19003, 2, 0);
    EXPECT_EQ(Edited().TaskLines[2].Text(),
              QStringLiteral("Obca\t../../user\tCzynność\tx1\t") + role.name + '\t' + role.id + '\t');

    ClickChild(form, QStringLiteral("TarvolimiaCardEditSaveLabel"));
    ASSERT_EQ(DialogResult, 1);
    Card saved;
    saved.CardId = id;
    ASSERT_TRUE(LoadCard(saved));
    ASSERT_EQ(saved.TaskCount(), 3);
    // The undecodable line is saved back exactly as it was stored.
    EXPECT_EQ(saved.TaskLines[0].Stored(), undecodable);
    EXPECT_EQ(saved.TaskLines[1].Text(), QStringLiteral("Bez tabulatora"));
    EXPECT_EQ(saved.Task(2).actions[0].role, role);
}

// Hits that name no item of the card as it is now: each edits nothing and opens nothing (an opened window would
// be left unanswered and fail the test).
TEST_F(CardEditingTest, AHitThatNoLongerNamesAnItemEditsNothing)
{
    Card card;
    // A card with one list entry, one career path, one competence and one task whose only action
    // has no name.
    card.StartNew(0);
    card.SetEntryList(20001, {NameIdPair{QStringLiteral("A"), QStringLiteral("1")}});
    card.SetCareerPaths({CareerPath{QStringLiteral("P"), QStringLiteral("S")}});
    card.SetCompetences(22001, {CardCompetence{NameIdPair{QStringLiteral("K"), QStringLiteral("2")}, "4"}});
    card.InsertTask(0, TaskLine{NameIdPair{QStringLiteral("T"), QStringLiteral("3")},
                                {TaskAction{NameIdPair{QString(), QStringLiteral("4")}, NameIdPair()}}});
    const Card before = card;

    const FieldHit stale[] = {
        {20001, 1, 0}, {20001, -1, 0}, {20002, 1, 0}, // an empty list shows its one row at index 0 only
        {20004, 3, 0}, {22001, 1, 0},  {22002, 0, 0}, {19001, 2, 0}, {19002, 1, 0},
        {19002, 0, 1}, {19003, 0, 0}, // an action without a name has no role
        {19003, 0, 1}, {19003, 5, 0},  {1000, 0, 0},  {1001, 0, 0},  {0, 0, 0},
    };
    QWidget opener;
    for (const FieldHit &hit : stale) {
        SCOPED_TRACE(testing::Message() << hit.code << "/" << hit.index << "/" << hit.subIndex);
        // EditCardField is called directly on the card with a bare opener widget, without any
        // editor. Each stale hit must report no change and no confirmed post name.
        const CardFieldEdit edit = EditCardField(&opener, card, hit);
        EXPECT_FALSE(edit.changed);
        EXPECT_FALSE(edit.postNameConfirmed);
        // The edited parts are compared with the copy taken before the first hit.
        EXPECT_TRUE(card.EntryList(20001) == before.EntryList(20001) && card.Text(22001) == before.Text(22001) &&
                    card.TaskLines == before.TaskLines && card.Text(20004) == before.Text(20004));
    }
}

TEST_F(CardEditingTest, TheCompetenceFillOnOpeningOnlyFillsEmptyLists)
{
    const QString id = SavedCard([&](Card &card) {
        // 22001 already holds one competence; 22002 is left empty.
        card.SetCompetences(22001, {CardCompetence{competences[1], "5"}});
    });
    OpenCard(id);
    // Opening fills only the empty list: 22001 keeps its one competence at "5", while 22002 gets
    // the profile's at "3".
    EXPECT_EQ(Edited().Competences(22001), (std::vector<CardCompetence>{{competences[1], QStringLiteral("5")}}));
    EXPECT_EQ(Edited().Competences(22002), (std::vector<CardCompetence>{{competences[2], QStringLiteral("3")}}));
    // Competences have no row to add one to and no choice to remove one.
    ExpectLevel(0);
    // A click on a competence opens the level dialog directly, with no choice to add or remove;
    // item 0 keeps level "3".
    ClickField(22002, 0);
    EXPECT_EQ(Edited().Competences(22002).size(), 1u);
}

TEST_F(CardEditingTest, InThePreviewNoClickOpensAnything)
{
    // Preview mode, view only, drawn from a field list with no card behind it.
    form.CardEditMode = 1;
    form.ViewOnly = 1;
    form.FieldList = FieldListOf(EveryCode());
    Show();
    QSignalSpy painted(&form, &TTarvolimiaCardEditForm::CardPainted);
    // An opened window would stay unanswered and fail the test.
    for (const int code : {1002, 1100, 20001, 20004, 19001})
        ClickField(code);
    // None of the clicks opened a window or redrew the card, and the card stays blank.
    EXPECT_EQ(painted.count(), 0);
    EXPECT_EQ(Edited().Text(1100), QString());
    EXPECT_TRUE(Edited().TaskLines.empty());
}

} // namespace
