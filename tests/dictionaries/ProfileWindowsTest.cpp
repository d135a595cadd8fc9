// The profile list and the profile editor: moving competences between the boxes, the competence dictionary opened
// from the editor, and profiles and competence folders the editor cannot fully read.

#include "core/XmlValidation.h"
#include "dictionaries/ProfileFiles.h"
#include "dictionaries/TarvolimiaProfilCode.h"
#include "dictionaries/TarvolimiaProfilEditCode.h"
#include "tests/dictionaries/DictionaryWindowsFixture.h"

#include <QFileInfo>

namespace
{

// Tests drive the profile list and editor windows modally. Each test first registers handlers on a
// ModalDriver, in the order the windows will open, and then runs the list or the editor. The
// handlers click labels and read boxes while their window is running. Widgets are found by object
// names made of the window's prefix plus a part name. Profiles are written as raw XML through
// WriteProfileFile, so a test can build files the editor itself would not write. They are read
// back through LoadProfile to check what Zapisz stored.
const QString kProfil = QStringLiteral("TarvolimiaProfil");
// Every editor part name starts with this prefix. For example, Click(editor, "Save") looks up
// "TarvolimiaProfilEditSaveLabel".
const QString kProfilEdit = QStringLiteral("TarvolimiaProfilEdit");

// The editor's three boxes by the number in their names.
enum Box
{
    // BoxOf puts these values straight into "Edit2" to "Edit4". The numbering starts at 2 because,
    // in the layout test, Edit1 sits beside "Nazwa" and Edit5 beside "Uwagi".
    Available = 2,
    CompanyWide = 3,
    Position = 4,
};

// The result of findChild is returned unchecked, and every caller dereferences it directly, so the
// box number must name an existing child.
QListWidget *BoxOf(QWidget &editor, Box box)
{
    return editor.findChild<QListWidget *>(kProfilEdit + QStringLiteral("Edit") + QString::number(box));
}

// Texts are collected in the widget's row order, so comparisons with lists such as
// {"Analizowanie", "Coaching"} also check the order shown.
QStringList BoxItems(QWidget &editor, Box box)
{
    QStringList items;
    QListWidget *list = BoxOf(editor, box);
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Only the first selected item is reported. "-" means nothing is selected, matching the mark
// EditorButtons uses for a disabled button.
QString BoxSelected(QWidget &editor, Box box)
{
    const QList<QListWidgetItem *> items = BoxOf(editor, box)->selectedItems();
    return items.isEmpty() ? QStringLiteral("-") : items.first()->text();
}

// The item is clicked at its on-screen rectangle so the box's own click handling runs.
// scrollToItem comes first because an item scrolled out of view has a rectangle outside the
// viewport, and the click would miss it. ASSERT_FALSE in a void helper returns from this helper
// only, so the test goes on after a missing item.
void ClickBoxItem(QWidget &editor, Box box, const QString &text)
{
    QListWidget *list = BoxOf(editor, box);
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
}

// The button argument is the part between the prefix and "Label". For example, "Add1" gives
// "TarvolimiaProfilEditAdd1Label". The enabled state read by EditorButtons comes from the same
// label.
void Click(QWidget &editor, const char *button)
{
    ClickChild(editor, kProfilEdit + QLatin1String(button) + QStringLiteral("Label"));
}

// The label found is dereferenced unchecked, so every name passed in must exist on the editor.
bool Enabled(QWidget &editor, const char *button)
{
    return editor.findChild<QLabel *>(kProfilEdit + QLatin1String(button) + QStringLiteral("Label"))->isEnabled();
}

// The editor's button states: "Dodaj" and "Usuń" of the company-wide group, the same of the position group,
// "Zapisz", "Rezygnuj", "Słownik kompetencji", read "AUAUZRS"; "-" for a disabled one.
QString EditorButtons(QWidget &editor)
{
    // The array order fixes each letter's position: 0–1 the company-wide group, 2–3 the position
    // group, 4 Zapisz, 5 Rezygnuj, 6 the dictionary. So "A-A-ZRS" means both Dodaj enabled, both
    // Usuń disabled and the last three enabled. mid(4) in the damaged-files test reads only those
    // last three.
    const std::pair<const char *, char> buttons[] = {{"Add1", 'A'},       {"Delete1", 'U'}, {"Add2", 'A'},
                                                     {"Delete2", 'U'},    {"Save", 'Z'},    {"Close", 'R'},
                                                     {"Competences", 'S'}};
    QString states;
    for (const auto &[button, letter] : buttons)
        states += Enabled(editor, button) ? QLatin1Char(letter) : QLatin1Char('-');
    return states;
}

// Builds the value a profile file holds for one assigned competence: the name and id are formatted
// and then encoded. Tests chop one character off the result to get an item that no longer decodes.
QString StoredPair(const QString &name, const QString &id)
{
    return EncodeText(FormatNameIdPair({name, id}));
}

// Keeps only the name and id of each item, so a test can check what was assigned whatever its
// stored form. StoredValues below keeps the stored form for exact comparisons.
std::vector<NameIdPair> Pairs(const std::vector<ProfileCompetence> &group)
{
    std::vector<NameIdPair> pairs;
    pairs.reserve(group.size());
    for (const ProfileCompetence &item : group)
        pairs.push_back(item.competence);
    return pairs;
}

QStringList StoredValues(const std::vector<ProfileCompetence> &group)
{
    QStringList values;
    for (const ProfileCompetence &item : group)
        values << item.stored.Stored();
    return values;
}

// A missing or folder path gives the marker instead of failing. So before-and-after byte
// comparisons prove the file is unchanged only when the first read found a real file, as in the
// bad-name and blank-name cases.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Adds profile file writing and editor driving to DictionaryWindowsTest. The helpers are static,
// so the lambdas handed to ModalDriver inside a test body can call them without capturing the
// fixture.
class ProfileWindowsTest : public DictionaryWindowsTest
{
protected:
    // A profile file with the values as stored; a null group leaves its element out, as a file not written by the
    // editor may.
    static QString WriteProfileFile(const QString &storedName, const QStringList *firm, const QStringList *place,
                                    const QString &storedNote = QString())
    {
        // Each call gets a fresh id. The file path is built from it with "prof", and the id is
        // what the editor later receives as EntryId.
        QString id = NewRecordId();
        const QString path = RecordFilePath(ProfileFolder(), QStringLiteral("prof"), id);
        XmlLines lines;
        // ASSERT_* cannot be used in a function that returns a value, so each step is an EXPECT.
        // The id is still returned after a failed step, and the test then fails on what it reads.
        EXPECT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
        EXPECT_TRUE(LoadXmlLines(path, lines));
        EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body"), QStringLiteral("profil")));
        EXPECT_TRUE(SetXmlValue(lines, QStringLiteral("body/profil/name"), storedName));
        // The note is set on every call. The default is a null QString, so callers that leave it
        // out still get a note element; only the two groups can be absent.
        EXPECT_TRUE(SetXmlValue(lines, QStringLiteral("body/profil/note"), storedNote));
        const std::pair<const char *, const QStringList *> groups[] = {{"firm", firm}, {"place", place}};
        // firm is written before place. A null pointer skips the element entirely, while a pointer
        // to an empty list writes an empty element, as the unreadable-profile test does with
        // &none.
        for (const auto &[group, values] : groups) {
            if (!values)
                continue;
            EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body/profil"), QLatin1String(group)));
            // Appends one competence element per value, in list order, under the group just added.
            for (const QString &value : *values)
                EXPECT_TRUE(AddXmlValue(
                    lines, QStringLiteral("body/profil/") + QLatin1String(group) + QStringLiteral("/competence"),
                    value));
        }
        // The lines are saved before ReformatXmlFile runs, because it works on the file at the
        // path rather than on the lines in memory.
        EXPECT_TRUE(SaveXmlLines(path, lines));
        EXPECT_TRUE(ReformatXmlFile(path, 2));
        return id;
    }

    // Both groups are always present, since place defaults to an empty list. The name and an empty
    // note go through EncodeText, giving a well-formed profile; damaged profiles use
    // WriteProfileFile directly.
    static QString NewProfile(const QString &name, const QStringList &firm, const QStringList &place = {})
    {
        return WriteProfileFile(EncodeText(name), &firm, &place, EncodeText(QString()));
    }

    // A failed load only records a failed expectation and returns a default-built record, so the
    // caller's checks then fail on its empty fields.
    static ProfileRecord ReadProfile(const QString &id)
    {
        ProfileRecord record;
        EXPECT_TRUE(LoadProfile(id, record));
        return record;
    }

    // Arms the editor's step: act runs once its start timer has filled it; the editor is then left with
    // "Rezygnuj" unless act closed it.
    static void ExpectEditor(ModalDriver &driver, const std::function<void(TTarvolimiaProfilEditForm &)> &act)
    {
        driver.Expect<TTarvolimiaProfilEditForm>([act](TTarvolimiaProfilEditForm &editor) {
            WaitStarted(editor, kProfilEdit);
            // act runs only after WaitStarted, because the boxes are filled by the editor's start
            // timer. When act leaves the editor visible (a refused save, an error or no save at
            // all), Rezygnuj is clicked so the modal run can end.
            act(editor);
            if (editor.isVisible())
                Click(editor, "Close");
        });
    }

    static int OpenEditor(TTarvolimiaProfilEditForm &editor, const QString &id,
                          const QString &otherNameKeys = QStringLiteral("\t"))
    {
        // EntryId and OtherNameKeys are set before the run because the editor reads them. An empty
        // id opens a new profile, as the list's Add path shows by expecting an empty EntryId.
        editor.EntryId = id;
        editor.OtherNameKeys = otherNameKeys;
        // The tests expect 1 after a Zapisz that succeeded, and 0 when the editor was left with
        // Rezygnuj or stayed open after an error.
        return ExecModal(nullptr, editor);
    }

    // The competence dictionary opened by "Słownik kompetencji"; act runs on it, then it is closed.
    static void ExpectDictionary(ModalDriver &driver, TTarvolimiaProfilEditForm &editor,
                                 const std::function<void(TTarvolimiaLibraryCompetencesForm &)> &act = {})
    {
        ExpectChild<TTarvolimiaLibraryCompetencesForm>(driver, editor, [act](TTarvolimiaLibraryCompetencesForm &list) {
            WaitStarted(list, kList);
            // The editor must open the dictionary with PickMode 0. act then runs, and CloseLabel
            // closes the list, so an act must leave the list open.
            EXPECT_EQ(list.PickMode, 0);
            if (act)
                act(list);
            ClickChild(list, kList + QStringLiteral("CloseLabel"));
        });
    }
};

TEST_F(ProfileWindowsTest, ListAndEditorHaveTheirGeometryAndParts)
{
    // The list window reuses the shared short list layout. The editor's parts are listed in full,
    // with the caption text as the third field of each label.
    const std::vector<LayoutPart> listParts = ListWindowParts(ListHeight::Short);
    const std::vector<LayoutPart> editParts = {
        {"Image1", QRect(8, 8, 48, 48)},
        {"HelpText", QRect(70, 8, 516, 50)},
        {"Label1", QRect(8, 75, 0, 0), "Nazwa"},
        {"Edit1", QRect(70, 72, 516, 21)},
        {"Label2", QRect(8, 108, 0, 0), "Dostępne kompetencje"},
        {"Edit2", QRect(8, 126, 241, 307)},
        {"Label3", QRect(344, 108, 0, 0), "Przypisane do profilu - ogólnofirmowe"},
        {"Edit3", QRect(344, 126, 242, 139)},
        {"Label4", QRect(344, 272, 0, 0), "Przypisane do profilu - stanowiskowe"},
        {"Edit4", QRect(344, 290, 242, 143)},
        {"Add1Image", QRect(263, 163, 24, 24)},
        {"Add1Label", QRect(293, 171, 0, 0), "Dodaj"},
        {"Delete1Image", QRect(263, 193, 24, 24)},
        {"Delete1Label", QRect(293, 201, 0, 0), "Usuń"},
        {"Add2Image", QRect(263, 331, 24, 24)},
        {"Add2Label", QRect(293, 339, 0, 0), "Dodaj"},
        {"Delete2Image", QRect(263, 361, 24, 24)},
        {"Delete2Label", QRect(293, 369, 0, 0), "Usuń"},
        {"Label5", QRect(8, 450, 0, 0), "Uwagi"},
        {"Edit5", QRect(70, 447, 516, 74)},
        {"CompetencesImage", QRect(8, 535, 24, 24)},
        {"CompetencesLabel", QRect(38, 543, 0, 0), "Słownik kompetencji"},
        {"SaveImage", QRect(414, 535, 24, 24)},
        {"SaveLabel", QRect(444, 543, 0, 0), "Zapisz"},
        {"CloseImage", QRect(495, 535, 24, 24)},
        {"CloseLabel", QRect(525, 544, 0, 0), "Rezygnuj"},
    };
    TTarvolimiaProfilForm list;
    TTarvolimiaProfilEditForm edit;
    const struct
    {
        QWidget *window;
        QString prefix;
        QSize size;
        // Held by reference to the two vectors above, which outlive the loop.
        const std::vector<LayoutPart> &parts;
        QString caption;
    } windows[] = {
        {&list, kProfil, QSize(594, 284), listParts, QStringLiteral("Słownik profili kompetencyjnych")},
        {&edit, kProfilEdit, QSize(594, 566), editParts, QStringLiteral("Edycja danych profilu kompetencyjnego")},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.prefix.toStdString());
        // The window is shown and events are processed before its size is read, so geometry set
        // while handling the show is in place.
        w.window->show();
        QApplication::processEvents();
        EXPECT_EQ(w.window->size(), w.size);
        EXPECT_EQ(w.window->windowTitle(), w.caption);
        ExpectLayout(*w.window, w.parts, w.prefix);
        // Each window is closed before the next is shown, so their checks do not overlap.
        w.window->close();
    }
}

TEST_F(ProfileWindowsTest, ProfilesAreCreatedCorrectedPickedAndDeletedThroughTheList)
{
    // Set before the list opens. With it, DeleteLabel leads to the question form, and the deleted
    // profile keeps its file marked hidden with "1", as the end of the test checks.
    AppSettings.ProfilDelete = 1;
    const QString analysis = NewEntry(QStringLiteral("Analizowanie"));
    NewEntry(QStringLiteral("Coaching"));
    const QString other = NewProfile(QStringLiteral("Dyrektor"), {});

    ModalDriver driver;
    TTarvolimiaProfilForm list;
    QString created;
    // Order of clicks: AddLabel opens the first editor for a new profile, and CorectLabel opens
    // the second on the profile it created. DeleteLabel on Dyrektor leads to the question, and
    // GetLabel picks Kierownik, ending the list run with SelectedId set.
    driver.Expect<TTarvolimiaProfilForm>([&](TTarvolimiaProfilForm &form) {
        WaitStarted(form, kProfil);
        EXPECT_EQ(Items(form, kProfil), QStringList{QStringLiteral("Dyrektor")});
        ClickChild(form, kProfil + QStringLiteral("AddLabel"));
        // Once the child editor has closed, the list is expected back at full opacity.
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(Items(form, kProfil), (QStringList{"Dyrektor", "Kierownik"}));
        EXPECT_EQ(Selected(form, kProfil), QStringLiteral("Kierownik"));
        ClickChild(form, kProfil + QStringLiteral("CorectLabel"));
        ClickItem(form, QStringLiteral("Dyrektor"), kProfil);
        ClickChild(form, kProfil + QStringLiteral("DeleteLabel"));
        EXPECT_EQ(Items(form, kProfil), QStringList{QStringLiteral("Kierownik")});
        ClickChild(form, kProfil + QStringLiteral("GetLabel"));
    });
    ExpectChild<TTarvolimiaProfilEditForm>(driver, list, [&](TTarvolimiaProfilEditForm &editor) {
        WaitStarted(editor, kProfilEdit);
        EXPECT_EQ(editor.EntryId, QString());
        // The list passes the other profiles' names as keys in lower case. "DYREKTOR" is then
        // refused, so the name check ignores letter case.
        EXPECT_EQ(KeysOf(editor.OtherNameKeys), QStringList{QStringLiteral("dyrektor")});
        EXPECT_EQ(BoxItems(editor, Available), (QStringList{"Analizowanie", "Coaching"}));
        editor.findChild<QLineEdit *>(kProfilEdit + QStringLiteral("Edit1"))->setText(QStringLiteral("DYREKTOR"));
        Click(editor, "Save");
        EXPECT_TRUE(editor.isVisible()) << "a name taken by another profile is refused";
        editor.findChild<QLineEdit *>(kProfilEdit + QStringLiteral("Edit1"))->setText(QStringLiteral("Kierownik"));
        // No item was clicked, so Add1 moves the item selected at start, which is the first
        // available one, "Analizowanie".
        Click(editor, "Add1");
        Click(editor, "Save");
        // Saving a new profile fills EntryId. The second editor handler checks that the list
        // reopens it with this same id.
        created = editor.EntryId;
    });
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNameTaken);
        ClickCloseBox(message);
    });
    ExpectChild<TTarvolimiaProfilEditForm>(driver, list, [&](TTarvolimiaProfilEditForm &editor) {
        WaitStarted(editor, kProfilEdit);
        EXPECT_EQ(editor.EntryId, created);
        // Editing Kierownik itself still gives only "dyrektor", so a profile's own name is not
        // counted as taken.
        EXPECT_EQ(KeysOf(editor.OtherNameKeys), QStringList{QStringLiteral("dyrektor")});
        EXPECT_EQ(BoxItems(editor, CompanyWide), QStringList{QStringLiteral("Analizowanie")});
        EXPECT_EQ(BoxItems(editor, Available), QStringList{QStringLiteral("Coaching")});
        Click(editor, "Add2");
        Click(editor, "Save");
    });
    // Registered after the second editor because DeleteLabel is clicked after CorectLabel in the
    // list handler.
    ExpectChild<TTarvolimiaQuestionForm>(driver, list, [](TTarvolimiaQuestionForm &question) {
        EXPECT_EQ(question.QuestionText, DictionaryConstants(Dictionary::Profiles).deleteQuestion);
        ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
    });
    EXPECT_TRUE(PickFromList(nullptr, list));
    EXPECT_EQ(list.SelectedId, created);
    EXPECT_EQ(list.SelectedName, QStringLiteral("Kierownik"));

    const ProfileRecord profile = ReadProfile(created);
    EXPECT_EQ(profile.name.Text(), QStringLiteral("Kierownik"));
    EXPECT_EQ(Pairs(profile.firm), (std::vector<NameIdPair>{{QStringLiteral("Analizowanie"), analysis}}));
    ASSERT_EQ(profile.place.size(), 1u);
    EXPECT_EQ(profile.place[0].competence.name, QStringLiteral("Coaching"));
    XmlLines lines;
    // Deleting from the list leaves the file on disk and sets body/profil/hidden to "1".
    ASSERT_TRUE(LoadXmlLines(ProfilePath(other), lines)) << "a deleted profile keeps its file";
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/profil/hidden")), QStringLiteral("1"));
}

TEST_F(ProfileWindowsTest, ACompetenceMovedAwayAndBackStaysAvailableAfterTheDictionary)
{
    NewEntry(QStringLiteral("Analizowanie"));
    const QString coaching = NewEntry(QStringLiteral("Coaching"));
    NewEntry(QStringLiteral("Delegowanie"));
    const QString id = NewProfile(QStringLiteral("Kierownik"), {});

    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [](TTarvolimiaProfilEditForm &form) {
        EXPECT_EQ(BoxItems(form, Available), (QStringList{"Analizowanie", "Coaching", "Delegowanie"}));
        // At start the first available item is selected. Both Usuń are disabled because both
        // assigned boxes are empty.
        EXPECT_EQ(BoxSelected(form, Available), QStringLiteral("Analizowanie"));
        EXPECT_EQ(EditorButtons(form), QStringLiteral("A-A-ZRS"));

        ClickBoxItem(form, Available, QStringLiteral("Coaching"));
        Click(form, "Add1");
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Coaching")});
        EXPECT_EQ(BoxSelected(form, CompanyWide), QStringLiteral("Coaching"));
        // After a move, Available selects the item above the one moved: Coaching was second, so
        // Analizowanie is selected.
        EXPECT_EQ(BoxSelected(form, Available), QStringLiteral("Analizowanie")) << "the item above the one moved";
        Click(form, "Delete1");
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList());
        EXPECT_EQ(BoxSelected(form, CompanyWide), QStringLiteral("-"));
        // Usuń returns Coaching to Available and selects it there, leaving nothing selected in the
        // company-wide box.
        EXPECT_EQ(BoxSelected(form, Available), QStringLiteral("Coaching"));
        EXPECT_EQ(EditorButtons(form), QStringLiteral("A-A-ZRS")) << "an emptied box offers no Usuń";

        // A competence created in the dictionary joins the available ones.
        Click(form, "Competences");
        // The dictionary handler below adds Budżetowanie. After it closes, the editor is expected
        // opaque again and lists the new competence in alphabetical place.
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(BoxItems(form, Available), (QStringList{"Analizowanie", "Budżetowanie", "Coaching", "Delegowanie"}));
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList());

        // Back out and into the position group: shown there after the dictionary, and saved only there.
        ClickBoxItem(form, Available, QStringLiteral("Coaching"));
        Click(form, "Add1");
        Click(form, "Delete1");
        Click(form, "Add2");
        Click(form, "Competences");
        // After these moves and a dictionary visit that changes nothing, Coaching stays only in
        // Position. So the reload keeps the moves made since the editor opened.
        EXPECT_EQ(BoxItems(form, Available), (QStringList{"Analizowanie", "Budżetowanie", "Delegowanie"}));
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList());
        EXPECT_EQ(BoxItems(form, Position), QStringList{QStringLiteral("Coaching")});
        Click(form, "Save");
    });
    // The first visit adds a competence through the edit form registered next. The second visit,
    // registered after it, only closes the list.
    ExpectDictionary(driver, editor, [](TTarvolimiaLibraryCompetencesForm &list) {
        ClickChild(list, kList + QStringLiteral("AddLabel"));
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        SetName(edit, QStringLiteral("Budżetowanie"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    ExpectDictionary(driver, editor);
    EXPECT_EQ(OpenEditor(editor, id), 1);

    const ProfileRecord profile = ReadProfile(id);
    // Only the position group was saved. The company-wide group comes back empty after Coaching
    // went in and out of it.
    EXPECT_TRUE(profile.firm.empty());
    EXPECT_EQ(Pairs(profile.place), (std::vector<NameIdPair>{{QStringLiteral("Coaching"), coaching}}));
}

TEST_F(ProfileWindowsTest, ACompetenceRenamedInTheDictionaryIsSavedUnderItsNewName)
{
    const QString old = NewEntry(QStringLiteral("Stara nazwa"));
    const QString kept = NewEntry(QStringLiteral("Analizowanie"));
    const QString id = NewProfile(QStringLiteral("Kierownik"), {StoredPair(QStringLiteral("Stara nazwa"), old)},
                                  {StoredPair(QStringLiteral("Analizowanie"), kept)});

    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [&](TTarvolimiaProfilEditForm &form) {
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Stara nazwa")});
        Click(form, "Competences");
        // The dictionary rename shows in the box at once, while the file still holds the old name
        // until Zapisz.
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Nowa nazwa")});
        EXPECT_EQ(BoxItems(form, Position), QStringList{QStringLiteral("Analizowanie")});
        EXPECT_EQ(Pairs(ReadProfile(id).firm)[0].name, QStringLiteral("Stara nazwa"))
            << "nothing is written before Zapisz";
        Click(form, "Save");
    });
    ExpectDictionary(driver, editor, [](TTarvolimiaLibraryCompetencesForm &list) {
        ClickItem(list, QStringLiteral("Stara nazwa"), kList);
        ClickChild(list, kList + QStringLiteral("CorectLabel"));
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        SetName(edit, QStringLiteral("Nowa nazwa"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
    });
    // The stored form of the untouched position item is taken before the editor runs. After
    // saving, that item must match it exactly, while the renamed item is rewritten with the new
    // name and the same id.
    const QByteArray placeBefore = StoredPair(QStringLiteral("Analizowanie"), kept).toUtf8();
    EXPECT_EQ(OpenEditor(editor, id), 1);

    const ProfileRecord profile = ReadProfile(id);
    EXPECT_EQ(Pairs(profile.firm), (std::vector<NameIdPair>{{QStringLiteral("Nowa nazwa"), old}}));
    EXPECT_EQ(StoredValues(profile.place), QStringList{QString::fromUtf8(placeBefore)})
        << "an unchanged item keeps its stored form";
}

TEST_F(ProfileWindowsTest, ACompetenceDeletedInTheDictionaryIsDroppedAtTheNextSave)
{
    // Set before the dictionary opens, so its DeleteLabel leads to the question form answered
    // below.
    AppSettings.CompetenceDelete = 1;
    const QString doomed = NewEntry(QStringLiteral("Analizowanie"));
    const QString kept = NewEntry(QStringLiteral("Coaching"));
    const QString id = NewProfile(QStringLiteral("Kierownik"), {StoredPair(QStringLiteral("Analizowanie"), doomed),
                                                                StoredPair(QStringLiteral("Coaching"), kept)});

    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [&](TTarvolimiaProfilEditForm &form) {
        EXPECT_EQ(BoxItems(form, CompanyWide), (QStringList{"Analizowanie", "Coaching"}));
        Click(form, "Competences");
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Coaching")});
        // Available is empty because Coaching is still assigned and Analizowanie has been deleted.
        EXPECT_EQ(BoxItems(form, Available), QStringList());
        EXPECT_EQ(BoxItems(form, Position), QStringList());
        // The deleted competence leaves the box at once but stays in the file until Zapisz.
        EXPECT_EQ(ReadProfile(id).firm.size(), 2u) << "until Zapisz the file still holds it";
        Click(form, "Save");
    });
    ExpectDictionary(driver, editor, [](TTarvolimiaLibraryCompetencesForm &list) {
        ClickItem(list, QStringLiteral("Analizowanie"), kList);
        ClickChild(list, kList + QStringLiteral("DeleteLabel"));
    });
    driver.Expect<TTarvolimiaQuestionForm>(
        [](TTarvolimiaQuestionForm &question) { ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel")); });
    EXPECT_EQ(OpenEditor(editor, id), 1);
    EXPECT_EQ(Pairs(ReadProfile(id).firm), (std::vector<NameIdPair>{{QStringLiteral("Coaching"), kept}}));
}

TEST_F(ProfileWindowsTest, WhatTheEditorCannotShowIsWrittenBackUnlessItsCompetenceIsGone)
{
    const QString live = NewEntry(QStringLiteral("Analizowanie"));
    const QString added = NewEntry(QStringLiteral("Coaching"));
    const QString deleted = NewEntry(QStringLiteral("Usunięta"));
    // Marks Usunięta as deleted in its own file, so it still exists but counts as gone.
    ASSERT_TRUE(WriteDeletedEntry(Dictionary::Competences, deleted));
    // Chopping the last character of an encoded value makes it undecodable. The note below is
    // damaged the same way.
    const QString undecodable = StoredPair(QStringLiteral("Zepsuta"), NewRecordId()).chopped(1);
    const QString badNote = EncodeText(QStringLiteral("uwagi")).chopped(1);
    // A file with the company-wide group only, without "place".
    const QStringList firm{undecodable, StoredPair(QStringLiteral("Bez pliku"), NewRecordId()),
                           StoredPair(QStringLiteral("Usunięta"), deleted),
                           StoredPair(QStringLiteral("Analizowanie"), live)};
    // place is passed as null, so the file has no place element. After Zapisz it holds Coaching,
    // so the editor writes the group even when the file lacked it.
    const QString id = WriteProfileFile(EncodeText(QStringLiteral("Kierownik")), &firm, nullptr, badNote);

    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [&](TTarvolimiaProfilEditForm &form) {
        // Only Analizowanie is shown. The undecodable item, the one whose id has no file and the
        // deleted one are not shown.
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Analizowanie")});
        EXPECT_EQ(BoxItems(form, Available), QStringList{QStringLiteral("Coaching")});
        Click(form, "Add2");
        Click(form, "Save");
    });
    EXPECT_EQ(OpenEditor(editor, id), 1);

    const ProfileRecord profile = ReadProfile(id);
    // The saved group holds the shown item first and the undecodable one after it.
    EXPECT_EQ(StoredValues(profile.firm), (QStringList{StoredPair(QStringLiteral("Analizowanie"), live), undecodable}))
        << "the competence without a file and the deleted one are dropped, the undecodable item kept";
    EXPECT_EQ(Pairs(profile.place), (std::vector<NameIdPair>{{QStringLiteral("Coaching"), added}}));
    EXPECT_EQ(profile.note.Stored(), badNote) << "an untouched note that did not decode stays as stored";
}

TEST_F(ProfileWindowsTest, AssignedCompetencesWhoseFilesAreDamagedAreKeptAsStored)
{
    // Overwrites an entry file with bytes that are not a data file.
    const auto garbage = [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xff\xfe not a data file");
    };
    // Replaces an entry file with a folder of the same path.
    const auto folder = [](const QString &path) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
    };
    const struct
    {
        const char *name;
        std::function<void(const QString &)> damage;
        bool bothDamaged;
        // True only in the case where both entry files are folders. That case alone leads to the
        // error form.
        bool error; // every candidate unreadable
    } cases[] = {
        {"every file holds garbage", garbage, true, false},
        {"every file is a folder", folder, true, true},
        {"one file of two is a folder", folder, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The competence folder is removed and the tree recreated, so each case starts with only
        // the two entries it creates.
        QDir(DictionaryFolder(Dictionary::Competences)).removeRecursively();
        CreateDataFolderTree();
        const QString first = NewEntry(QStringLiteral("Analizowanie"));
        const QString second = NewEntry(QStringLiteral("Coaching"));
        const QStringList firm{StoredPair(QStringLiteral("Analizowanie"), first),
                               StoredPair(QStringLiteral("Coaching"), second)};
        const QString id = NewProfile(QStringLiteral("Kierownik"), firm);
        // The first entry is damaged only when bothDamaged is set; the second is damaged in every
        // case.
        if (c.bothDamaged)
            c.damage(EntryFile(first));
        c.damage(EntryFile(second));

        ModalDriver driver;
        TTarvolimiaProfilEditForm editor;
        ExpectEditor(driver, [&](TTarvolimiaProfilEditForm &form) {
            // Items whose files cannot be read are not shown. Where one file is still good, only
            // its item appears.
            EXPECT_EQ(BoxItems(form, CompanyWide),
                      c.bothDamaged ? QStringList() : QStringList{QStringLiteral("Analizowanie")});
            EXPECT_EQ(BoxItems(form, Available), QStringList());
            // mid(4) skips the group buttons, whose states differ between cases.
            EXPECT_EQ(EditorButtons(form).mid(4), QStringLiteral("ZRS")) << "Zapisz stays enabled";
            form.findChild<QLineEdit *>(kProfilEdit + QStringLiteral("Edit1"))->setText(QStringLiteral("Dyrektor"));
            Click(form, "Save");
        });
        if (c.error)
            ExpectChild<TTarvolimiaErrorForm>(driver, editor);
        EXPECT_EQ(OpenEditor(editor, id), 1);

        const ProfileRecord profile = ReadProfile(id);
        EXPECT_EQ(profile.name.Text(), QStringLiteral("Dyrektor"));
        // Whatever could not be read is written back exactly as stored and in file order, next to
        // the renamed profile name.
        EXPECT_EQ(StoredValues(profile.firm), firm);
        EXPECT_TRUE(profile.place.empty());
    }
}

TEST_F(ProfileWindowsTest, AProfileThatCannotBeReadIsNeverSavedOver)
{
    NewEntry(QStringLiteral("Analizowanie"));
    const QString unreadable = NewProfile(QStringLiteral("Folder"), {});
    const QString unreadablePath = ProfilePath(unreadable);
    // Replacing the profile file with a folder of the same path gives a profile id whose file
    // cannot be read.
    ASSERT_TRUE(QFile::remove(unreadablePath));
    ASSERT_TRUE(QDir().mkpath(unreadablePath));
    const QStringList none;
    // A name that no longer decodes, with both groups present but empty.
    const QString badName = WriteProfileFile(EncodeText(QStringLiteral("Kierownik")).chopped(1), &none, &none);
    const QByteArray badNameBytes = FileBytes(ProfilePath(badName));
    const struct
    {
        const char *name;
        QString id;
    } cases[] = {
        {"no file", NewRecordId()}, {"a folder in its place", unreadable}, {"a name that does not decode", badName}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ModalDriver driver;
        TTarvolimiaProfilEditForm editor;
        ExpectEditor(driver, [](TTarvolimiaProfilEditForm &form) {
            // Zapisz is disabled, yet the group buttons stay enabled because Analizowanie is
            // available.
            EXPECT_EQ(EditorButtons(form), QStringLiteral("A-A--RS"));
            EXPECT_EQ(BoxItems(form, Available), QStringList{QStringLiteral("Analizowanie")});
            form.findChild<QLineEdit *>(kProfilEdit + QStringLiteral("Edit1"))->setText(QStringLiteral("Nowy"));
            Click(form, "Save");
            // The click on the disabled Zapisz leaves the editor open, so ExpectEditor then closes
            // it with Rezygnuj.
            EXPECT_TRUE(form.isVisible());
        });
        // Each case expects one error form from the editor, and the run returns 0.
        ExpectChild<TTarvolimiaErrorForm>(driver, editor);
        EXPECT_EQ(OpenEditor(editor, c.id), 0);
    }
    // None of the three cases writes anything: the missing id still has no file, the folder is
    // still a folder and the bad-name file keeps its bytes.
    EXPECT_FALSE(QFile::exists(ProfilePath(cases[0].id)));
    EXPECT_TRUE(QFileInfo(unreadablePath).isDir());
    EXPECT_EQ(FileBytes(ProfilePath(badName)), badNameBytes);
}

TEST_F(ProfileWindowsTest, NameRulesBlanksTabsAndAFailedSave)
{
    const QString blank = NewProfile(QStringLiteral("   "), {});
    const QByteArray blankBytes = FileBytes(ProfilePath(blank));

    // A name of blanks is listed as it is and refused at Zapisz; the file stays as it was.
    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [](TTarvolimiaProfilEditForm &form) {
        // All four group buttons are disabled because no competence exists in this test, and both
        // assigned groups are empty.
        EXPECT_EQ(EditorButtons(form), QStringLiteral("----ZRS"));
        Click(form, "Save");
        EXPECT_TRUE(form.isVisible());
        form.findChild<QLineEdit *>(kProfilEdit + QStringLiteral("Edit1"))
            ->setText(QStringLiteral("Kierownik\tzmiany"));
        Click(form, "Save");
    });
    // Shown for the first Zapisz on the blank name, before the second click. The file is checked
    // while the message is open.
    driver.Expect<TTarvolimiaMessageForm>([&](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNoName);
        EXPECT_EQ(FileBytes(ProfilePath(blank)), blankBytes);
        ClickCloseBox(message);
    });
    EXPECT_EQ(OpenEditor(editor, blank), 1);
    // The TAB typed into the name is saved as a space.
    EXPECT_EQ(ReadProfile(blank).name.Text(), QStringLiteral("Kierownik zmiany")) << "a TAB is saved as a space";

    // A new profile whose write fails: the editor stays open with what the user chose and returns nothing.
    ASSERT_TRUE(QDir(ProfileFolder()).removeRecursively());
    // The profile folder was removed just before this line, so the write of the new profile fails.
    // The competence created here lives in its own folder and still fills Available.
    NewEntry(QStringLiteral("Analizowanie"));
    ModalDriver failing;
    TTarvolimiaProfilEditForm fresh;
    ExpectEditor(failing, [](TTarvolimiaProfilEditForm &form) {
        form.findChild<QLineEdit *>(kProfilEdit + QStringLiteral("Edit1"))->setText(QStringLiteral("Nowy"));
        Click(form, "Add1");
        Click(form, "Save");
        EXPECT_TRUE(form.isVisible());
        // The failed save leaves EntryId empty and keeps the boxes as the user arranged them.
        EXPECT_EQ(form.EntryId, QString());
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Analizowanie")});
    });
    ExpectChild<TTarvolimiaErrorForm>(failing, fresh);
    // The failed save shows the error form, and the run returns 0.
    EXPECT_EQ(OpenEditor(fresh, QString()), 0);
    EXPECT_EQ(fresh.EntryId, QString());
}

TEST_F(ProfileWindowsTest, IdsKeepTheLetterCaseOfTheCompetenceFileNames)
{
    // The entry file is written by hand so its id keeps mixed letter case. The profile then refers
    // to it with the same case.
    const QString path = DictionaryFolder(Dictionary::Competences) + QStringLiteral("zavo.comp.ABC123def.xml");
    XmlLines lines;
    ASSERT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
    ASSERT_TRUE(LoadXmlLines(path, lines));
    EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body"), QStringLiteral("competence")));
    EXPECT_TRUE(
        SetXmlValue(lines, QStringLiteral("body/competence/name"), EncodeText(QStringLiteral("Wielkie litery"))));
    ASSERT_TRUE(SaveXmlLines(path, lines));
    const QString id = NewProfile(QStringLiteral("Kierownik"),
                                  {StoredPair(QStringLiteral("Wielkie litery"), QStringLiteral("ABC123def"))});

    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [](TTarvolimiaProfilEditForm &form) {
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Wielkie litery")});
        // The item is moved from the company-wide group to the position group. The saved id must
        // keep its case exactly.
        Click(form, "Delete1");
        Click(form, "Add2");
        Click(form, "Save");
    });
    EXPECT_EQ(OpenEditor(editor, id), 1);
    const ProfileRecord profile = ReadProfile(id);
    EXPECT_TRUE(profile.firm.empty());
    EXPECT_EQ(Pairs(profile.place),
              (std::vector<NameIdPair>{{QStringLiteral("Wielkie litery"), QStringLiteral("ABC123def")}}));
}

TEST_F(ProfileWindowsTest, TheDictionaryButtonAsksForItsRight)
{
    IsAdministrator = false;
    // This rights string, as the test expects, lacks the right the dictionary button checks for,
    // so the click shows kNoRight instead of opening the dictionary.
    CurrentUserRights = QStringLiteral("\t1800\t1801\t1803\t");
    NewEntry(QStringLiteral("Analizowanie"));
    NewEntry(QStringLiteral("Coaching"));
    const QString id = NewProfile(QStringLiteral("Kierownik"), {});

    ModalDriver driver;
    TTarvolimiaProfilEditForm editor;
    ExpectEditor(driver, [](TTarvolimiaProfilEditForm &form) {
        ClickBoxItem(form, Available, QStringLiteral("Coaching"));
        Click(form, "Add1");
        Click(form, "Competences");
        EXPECT_EQ(WindowAlpha(&form), 255);
        // After the refused dictionary, the boxes and the company-wide selection are as they were
        // before the click.
        EXPECT_EQ(BoxItems(form, Available), QStringList{QStringLiteral("Analizowanie")});
        EXPECT_EQ(BoxItems(form, CompanyWide), QStringList{QStringLiteral("Coaching")});
        EXPECT_EQ(BoxSelected(form, CompanyWide), QStringLiteral("Coaching"));
    });
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNoRight);
        ClickCloseBox(message);
    });
    // Nothing was saved, and the editor was closed with Rezygnuj, so the run returns 0.
    EXPECT_EQ(OpenEditor(editor, id), 0);
}

} // namespace
