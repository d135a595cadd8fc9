// The template editor: fixed rows, the group rule, loading and saving the field list, its refusals.

#include "tests/cards/CardWindowsFixture.h"

namespace
{

// A new template starts with an empty id, and the editor is driven from inside its modal loop. The
// test ends by saving a template that holds only the locked rows, which StoredFields reads back at
// the end.
TEST_F(CardWindowsTest, TheSixteenFixedRowsAreTickedAndLockedYetSelectable)
{
    QString id;
    // The id is passed by reference, so once the save is done it names the new template file that
    // StoredFields reads. The result of 1 checked below is the modal result after a save; closing
    // without saving gives 0, as the last test shows.
    const int result = RunTemplateEditor(id, [](TTarvolimiaFormEditForm &editor) {
        Platform::CheckList *list = FieldList(editor);
        ASSERT_EQ(list->count(), kFieldCodeCount);
        QStringList captions;
        QStringList locked;
        for (int i = 0; i < list->count(); ++i) {
            captions << list->item(i)->text();
            // A row counts as locked when its item is disabled. Its value, the field code, is
            // collected in list order, so the comparison with kFixedCodes also checks the order.
            if (!list->IsItemEnabled(i))
                locked << list->ItemValue(i).toString();
        }
        EXPECT_EQ(captions.first(), QStringLiteral("Nagłówek"));
        // Pinning one caption in the middle of the list means a shifted or missing row in the
        // first part of the table shows up here as a wrong caption.
        EXPECT_EQ(captions[20], QStringLiteral("- Warunki pracy/czynniki środkowiska"));
        EXPECT_EQ(captions.last(), QStringLiteral("Stopka"));
        EXPECT_EQ(locked, kFixedCodes);
        EXPECT_EQ(TickedCodes(editor), AllCodes()) << "a new template starts with every row ticked";
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(editor.findChild<QLabel *>(kFormEdit + QStringLiteral("ViewLabel"))->isEnabled());

        // The mouse click and the space key are each tried on their own. A locked row ignores
        // both, yet either one still makes that row the current one.
        for (const Hand hand : {Hand::Mouse, Hand::Space}) {
            ToggleByHand(editor, 1004, hand);
            EXPECT_TRUE(Ticked(editor, 1004)) << "a fixed row keeps its tick";
            EXPECT_EQ(list->currentRow(), RowOf(list, 1004)) << "but can be selected";
        }

        // Every free row unticked, members before their group row: only the fixed rows remain.
        const auto &table = FieldCodeTable();
        // The table is walked from its end, so each member row is unticked before its group row.
        // Unticking a group while one of its members is still ticked is undone (see the next
        // test), so a forward walk would leave group rows ticked.
        for (auto row = table.rbegin(); row != table.rend(); ++row) {
            if (!row->fixed)
                ToggleByHand(editor, row->code, Hand::Mouse);
        }
        EXPECT_EQ(TickedCodes(editor), kFixedCodes);

        // The preview shows the ticked blocks: each code between two TABs of its own.
        ModalDriver preview;
        preview.Expect<TTarvolimiaCardEditForm>([&editor](TTarvolimiaCardEditForm &card) {
            EXPECT_EQ(card.windowTitle(), QStringLiteral("Podgląd karty opisu stanowiska pracy"));
            EXPECT_EQ(card.ViewOnly, 1);
            EXPECT_EQ(card.FieldList, QLatin1Char('\t') + kFixedCodes.join(QStringLiteral("\t\t")) + QLatin1Char('\t'));
            EXPECT_EQ(WindowAlpha(&editor), 0);
            ClickCloseBox(card);
        });
        ClickChild(editor, kFormEdit + QStringLiteral("ViewLabel"));
        EXPECT_EQ(WindowAlpha(&editor), 255);

        // A save needs a non-blank name, as the refusal test further down shows.
        NameEdit(editor, kFormEdit)->setText(QStringLiteral("Najkrótszy"));
        ClickChild(editor, kFormEdit + QStringLiteral("SaveLabel"));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(StoredFields(id), kFixedCodes);
}

TEST_F(CardWindowsTest, TickingAMemberTicksItsGroupAndTheGroupStaysWhileAMemberIsTicked)
{
    // Each hand gets a fresh editor and its own new id, so ticks made in the mouse run do not
    // carry over into the space run.
    for (const Hand hand : {Hand::Mouse, Hand::Space}) {
        SCOPED_TRACE(hand == Hand::Mouse ? "mouse" : "space");
        QString id;
        RunTemplateEditor(id, [hand](TTarvolimiaFormEditForm &editor) {
            // The editor starts with every row ticked. Members 2001 to 2005 are unticked first and
            // then 2000; with none of its members left ticked, the group row can be unticked.
            for (const int code : {2001, 2002, 2003, 2004, 2005, 2000})
                ToggleByHand(editor, code, hand);
            EXPECT_FALSE(Ticked(editor, 2000)) << "unticked once none of its members is ticked";
            ToggleByHand(editor, 2003, hand);
            EXPECT_TRUE(Ticked(editor, 2003));
            EXPECT_TRUE(Ticked(editor, 2000)) << "ticking 2003 ticks 2000 at once";
            ToggleByHand(editor, 2000, hand);
            EXPECT_TRUE(Ticked(editor, 2000)) << "unticking 2000 while 2003 is ticked is undone";
            EXPECT_FALSE(Ticked(editor, 2004));
        });
    }
}

TEST_F(CardWindowsTest, AStoredTemplateShowsItsFieldsWithItsGroupRowsTickedAndTheNextSaveStoresThem)
{
    // Codes in another order, a member without its group row (2003 without 2000), a fixed row missing (1004),
    // an unknown code, and a code padded with blanks.
    const QString id = TemplateWith({"2700", "2003", " 1100 ", "1000", "1001", "1002", "9999", "1600", "1700", "1701",
                                     "1702", "1900", "2100", "2101", "2200", "2201", "2202"});
    QString edited = id;
    const int result = RunTemplateEditor(edited, [](TTarvolimiaFormEditForm &editor) {
        EXPECT_EQ(NameEdit(editor, kFormEdit)->text(), QStringLiteral("Wzór"));
        // The file holds 2003 but not 2000, so the group row comes from the loading rule, not from
        // the file.
        EXPECT_TRUE(Ticked(editor, 2003));
        EXPECT_TRUE(Ticked(editor, 2000)) << "the group row is ticked after loading";
        EXPECT_FALSE(Ticked(editor, 1003));
        EXPECT_FALSE(Ticked(editor, 1004)) << "a fixed row the file lacks shows unticked";
        ToggleByHand(editor, 1004, Hand::Mouse);
        EXPECT_FALSE(Ticked(editor, 1004)) << "and the user can not tick it";
        ClickChild(editor, kFormEdit + QStringLiteral("SaveLabel"));
    });
    // The saved list is in table order, with 2000 added because 2003 is ticked. 1004 stays out
    // because it was unticked and can not be ticked. " 1100 " and 9999 are dropped because neither
    // matches a table row.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(edited, id);
    EXPECT_EQ(StoredFields(id), (QStringList{"1000", "1001", "1002", "1600", "1700", "1701", "1702", "1900", "2000",
                                             "2003", "2100", "2101", "2200", "2201", "2202", "2700"}))
        << "the padded 1100 and the unknown code are not fields of the table";
}

// Each case is a refused save. The editor stays open and opaque and shows one message. The close
// box then ends the modal run with 0, so nothing is written.
TEST_F(CardWindowsTest, ATemplateNeedsANameAndAtLeastOneField)
{
    // This stored template has an empty field list, so the "no field" case opens it with every row
    // unticked.
    const QString empty = TemplateWith({});
    const struct
    {
        const char *name;
        QString id;
        const char *typed;
        const QString *message;
    } cases[] = {
        {"blank name", QString(), " \t ", &kNoTemplateNameOrFields},
        {"no field", empty, "Pusty", &kNoTemplateNameOrFields},
        {"taken name", QString(), "wzor", &kNameTaken},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString id = c.id;
        TTarvolimiaFormEditForm editor;
        editor.EntryId = id;
        // With this string set, typing "wzor" counts as a name already taken by another template,
        // which the third case relies on.
        editor.OtherNameKeys = QStringLiteral("\t\twzor\t");
        ModalDriver driver;
        // The two expectations are met in the order the windows appear. The message opens from the
        // save click inside the editor callback and must be closed before that callback can go on.
        driver.Expect<TTarvolimiaFormEditForm>([&](TTarvolimiaFormEditForm &form) {
            WaitStarted(form, kFormEdit);
            NameEdit(form, kFormEdit)->setText(QString::fromUtf8(c.typed));
            ClickChild(form, kFormEdit + QStringLiteral("SaveLabel"));
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(WindowAlpha(&form), 255);
            ClickCloseBox(form);
        });
        driver.Expect<TTarvolimiaMessageForm>([&](TTarvolimiaMessageForm &message) {
            EXPECT_EQ(MessageOf(message), *c.message);
            ClickCloseBox(message);
        });
        EXPECT_EQ(ExecModal(nullptr, editor), 0);
    }
    EXPECT_EQ(QDir(TemplateFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(StoredFields(empty), QStringList());
}

} // namespace
