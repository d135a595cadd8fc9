// The nine plain dictionaries: each window's layout, and each creating its own entries.

#include "tests/dictionaries/DictionaryWindowsFixture.h"

namespace
{

// The Competences list and edit windows must have their fixed sizes, the layout parts under their
// own name prefix, and the "Dictionaries" picture.
TEST_F(DictionaryWindowsTest, ReferenceWindowsHaveTheirGeometryPartsAndPictures)
{
    const std::vector<LayoutPart> listParts = ListWindowParts(ListHeight::Full);
    const std::vector<LayoutPart> editParts = NameNoteEditParts();
    TTarvolimiaLibraryCompetencesForm list;
    TTarvolimiaLibraryCompetencesEditForm edit;
    const struct
    {
        QWidget *window;
        QString prefix;
        QSize size;
        // A reference, so listParts and editParts must outlive the table, which they do.
        const std::vector<LayoutPart> &parts;
    } windows[] = {{&list, kList, QSize(594, 412), listParts}, {&edit, kEdit, QSize(594, 222), editParts}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.prefix.toStdString());
        w.window->show();
        // Lets pending show and layout events run before the geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(w.window->size(), w.size);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        EXPECT_EQ(w.window->minimumSize(), w.window->maximumSize());
        ExpectLayout(*w.window, w.parts, w.prefix);
        const auto *picture = w.window->findChild<QLabel *>(w.prefix + QStringLiteral("Image1"));
        EXPECT_EQ(picture->pixmap().toImage(), LoadPicture(QStringLiteral("Dictionaries")).toImage());
        w.window->close();
    }
}

// For each dictionary, a foreign entry is planted elsewhere, the dictionary's list window is
// opened, and an entry is added through its edit dialog. Only that entry may then be in the
// dictionary's folder.
TEST_F(DictionaryWindowsTest, EachPlainDictionaryCreatesItsOwnEntriesThroughItsOwnWindows)
{
    const struct
    {
        Dictionary dictionary;
        const char *part;
        // Builds a fresh window of the dictionary's own class, so no case reuses another case's
        // form.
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
    // Gathers the help text of every list and edit window of all nine cases, so any repeat
    // anywhere fails the test.
    QStringList helpTexts;
    for (const auto &c : cases) {
        const DictionaryInfo &info = DictionaryConstants(c.dictionary);
        // The names of the window parts start with this prefix. For example, WorkConditions gives
        // "TarvolimiaLibraryWoCo", and its editor adds "Edit".
        const QString prefix = QStringLiteral("TarvolimiaLibrary") + QLatin1String(c.part);
        SCOPED_TRACE(prefix.toStdString());
        // An entry of another dictionary must not show up here.
        NewEntry(QStringLiteral("Obcy wpis"), QString(),
                 c.dictionary == Dictionary::Roles ? Dictionary::Tools : Dictionary::Roles);
        std::unique_ptr<EntryListForm> list = c.make();
        QString created;
        ModalDriver driver;
        // The first handler serves the list form. The list checks that follow its AddLabel click
        // expect the entry that the second handler's editor saved.
        driver.Expect([&](QWidget &form) {
            WaitStarted(form, prefix);
            EXPECT_STREQ(form.metaObject()->className(), qPrintable(info.listClass));
            EXPECT_EQ(form.windowTitle(), info.listCaption);
            const QString help =
                form.findChild<Platform::ReadOnlyMemo *>(prefix + QStringLiteral("HelpText"))->toPlainText();
            EXPECT_FALSE(helpTexts.contains(help)) << "each window has its own help text";
            helpTexts << help;
            // Empty even though the foreign entry exists, since a list shows only its own
            // dictionary.
            EXPECT_EQ(Items(form, prefix), QStringList());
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
            // Types the same name that the list is later expected to show and select.
            editor.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"))->setText(QStringLiteral("Nowy wpis"));
            ClickChild(editor, editPrefix + QStringLiteral("SaveLabel"));
        });
        ManageList(nullptr, *list);
        std::vector<EntryRow> rows;
        ScanEntries(c.dictionary, rows);
        // Exactly one row, so the foreign entry did not land in this dictionary.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, QStringLiteral("Nowy wpis"));
        EXPECT_TRUE(QFile::exists(EntryPath(c.dictionary, rows[0].id)));
        // Foreign entries go to Roles or Tools, and the Roles and Tools cases also write their own
        // entries there. Without removing both folders, a later case could find a leftover "Obcy
        // wpis" in its own list. The folder tree is then rebuilt for the next case.
        QDir(DictionaryFolder(Dictionary::Roles)).removeRecursively();
        QDir(DictionaryFolder(Dictionary::Tools)).removeRecursively();
        CreateDataFolderTree();
    }
}

} // namespace
