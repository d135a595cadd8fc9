// The edit dialog: name checks, failed reads and writes, texts kept exactly.

#include "tests/dictionaries/DictionaryWindowsFixture.h"

namespace
{

TEST_F(DictionaryWindowsTest, CancellingTheEditorChangesNothing)
{
    const QString id = NewEntry(QStringLiteral("Coaching"));
    // Reads the stored entry bytes once before any dialog runs, or an empty array if the file
    // cannot be opened, so the final check compares the whole file byte for byte rather than only
    // its decoded fields.
    const QByteArray before = [&] {
        QFile file(EntryFile(id));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Each pass cancels with a different control: the dialog's Close label when false, the window
    // close box when true. Both must leave the entry file and the folder as they were.
    for (const bool closeBox : {false, true}) {
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            // Correct opens the editor for the only entry; by the time the click returns, the
            // editor has been cancelled, so the list is fully opaque again and the dialog result
            // is 0.
            ClickChild(form, kList + QStringLiteral("CorectLabel"));
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(DialogResult, 0);
            // Add opens a second editor, which is also cancelled, so the list must still hold just
            // the one entry.
            ClickChild(form, kList + QStringLiteral("AddLabel"));
            EXPECT_EQ(Items(form, kList), QStringList{QStringLiteral("Coaching")});
        });
        // One editor expectation for each of the two clicks above, Correct first and then Add;
        // each one renames before cancelling, so a leaked edit would show up in the file or the
        // list.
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
        // Running the list modally is what plays the queued expectations; none of the callbacks
        // above run before this call.
        ManageList(nullptr, list);
    }
    QFile file(EntryFile(id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Exactly one file means the cancelled Add created no entry file.
    EXPECT_EQ(QDir(DictionaryFolder(Dictionary::Competences)).entryList(QDir::Files).size(), 1);
}

TEST_F(DictionaryWindowsTest, NamesAreRefusedWhenEmptyOrWhenTheirSearchKeyIsTaken)
{
    // The default competences supply the existing names whose search keys the refused cases
    // collide with.
    ASSERT_TRUE(WriteDefaultCompetences(DictionaryFolder(Dictionary::Competences)));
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
        // A refused name must leave the editor open with its text unchanged, so the test closes it
        // by hand; an accepted name closes the editor by itself and needs no Close click.
        driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
            WaitStarted(edit, kEdit);
            SetName(edit, QString::fromUtf8(c.typed));
            ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
            if (c.message) {
                EXPECT_TRUE(edit.isVisible()) << "the dialog stays open with the text typed";
                EXPECT_EQ(WindowAlpha(&edit), 255);
                EXPECT_EQ(NameShown(edit), QString::fromUtf8(c.typed));
                ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
            }
        });
        if (c.message) {
            // The message raised by the refused Save is the next dialog the driver expects, and
            // its text tells an empty name apart from a taken one.
            driver.Expect<TTarvolimiaMessageForm>([&](TTarvolimiaMessageForm &message) {
                EXPECT_EQ(MessageOf(message), *c.message);
                ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
            });
        }
        // Counted after the list callback is registered but before it runs, so the difference
        // below counts only files written by this case's Save.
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
    // Overwrites the stored name with a value that yields no decoded text, leaving a file on disk
    // that is not listed.
    ASSERT_TRUE(SetXmlValue(lines, QStringLiteral("body/competence/name"), QStringLiteral("@BROKEN")));
    ASSERT_TRUE(SaveXmlLines(EntryFile(damaged), lines));

    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [](TTarvolimiaLibraryCompetencesForm &form) {
        // The damaged entry is not shown, so the list starts empty although the folder holds one
        // file.
        EXPECT_EQ(Items(form, kList), QStringList());
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        EXPECT_EQ(Items(form, kList), QStringList{QStringLiteral("***")});
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &edit) {
        // A lone tab is the key string when no other entry is listed, so the damaged file adds no
        // empty key that "***" could collide with.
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
    // After the editor closes, the list's selection must follow the entry to its corrected name,
    // not stay on the old text.
    driver.Expect<TTarvolimiaLibraryCertForm>([&](TTarvolimiaLibraryCertForm &form) {
        WaitStarted(form, prefix);
        ClickItem(form, chosen, prefix);
        ClickChild(form, prefix + QStringLiteral("CorectLabel"));
        EXPECT_EQ(Selected(form, prefix), QStringLiteral("Uprawnienia dozorowe D - grupa I oraz II"));
        ClickChild(form, prefix + QStringLiteral("CloseLabel"));
    });
    driver.Expect<TTarvolimiaLibraryCertEditForm>([&](TTarvolimiaLibraryCertEditForm &edit) {
        WaitStarted(edit, editPrefix);
        EXPECT_EQ(edit.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"))->text(), chosen);
        // Nothing was typed, yet Save still checks the name's key against the other certificates
        // and refuses.
        ClickChild(edit, editPrefix + QStringLiteral("SaveLabel")); // refused: the same key as "D - III grupa"
        // ASSERT ends this callback if the first Save closed the dialog, so the rename below is
        // only tried on a dialog that is still open.
        ASSERT_TRUE(edit.isVisible());
        edit.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"))
            ->setText(QStringLiteral("Uprawnienia dozorowe D - grupa I oraz II"));
        ClickChild(edit, editPrefix + QStringLiteral("SaveLabel"));
    });
    // This message comes from the first, refused Save; the second Save, with a distinct key, is
    // accepted and closes the editor without another message.
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_EQ(MessageOf(message), kNameTaken);
        ClickCloseBox(message);
    });
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, AnEntryThatCannotBeReadIsNeverSavedOver)
{
    const QString id = NewEntry(QStringLiteral("Coaching"), QStringLiteral("uwaga"));
    ModalDriver driver;
    TTarvolimiaLibraryCompetencesForm list;
    RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
        // The file is deleted while the list is already showing its entry, so the editor opened
        // next finds nothing to read.
        ASSERT_TRUE(QFile::remove(EntryFile(id)));
        ClickChild(form, kList + QStringLiteral("CorectLabel"));
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(Items(form, kList), QStringList{QStringLiteral("Coaching")})
            << "not read again after the dialog gave 0";
    });
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &edit) {
        WaitStarted(edit, kEdit);
        // An unreadable entry opens with an empty name and a disabled Save, and even after a name
        // is typed, clicking Save keeps the dialog open.
        EXPECT_EQ(NameShown(edit), QString());
        EXPECT_FALSE(edit.findChild<QLabel *>(kEdit + QStringLiteral("SaveLabel"))->isEnabled());
        SetName(edit, QStringLiteral("Coaching"));
        ClickChild(edit, kEdit + QStringLiteral("SaveLabel"));
        EXPECT_TRUE(edit.isVisible());
        ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
        EXPECT_EQ(DialogResult, 0);
    });
    // The read failure's error form is expected after the editor in the queue.
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ManageList(nullptr, list);
    // The missing file was not written back, whatever was typed in the editor.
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
        // The folder path is taken without its last character, assumed to be a trailing separator,
        // so the blocking file sits exactly where the folder was.
        QFile blocker(folder.chopped(1));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ClickChild(form, kList + QStringLiteral("AddLabel"));
        // Add returns with nothing listed because the save failed and no entry was created.
        EXPECT_EQ(Items(form, kList), QStringList());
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
        // No id was assigned, so a later Save would still create a new entry rather than overwrite
        // another one.
        EXPECT_TRUE(edit.EntryId.isEmpty());
        ClickChild(edit, kEdit + QStringLiteral("CloseLabel"));
    });
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ManageList(nullptr, list);
}

TEST_F(DictionaryWindowsTest, AwkwardNamesAndNotesComeBackExactlyExceptTabsInNames)
{
    // Two four-byte UTF-8 sequences, so each character is a surrogate pair in QString and must
    // survive as a pair.
    const QString nonBmp = QString::fromUtf8("Znak \xF0\x9F\x98\x80 i \xF0\x9D\x84\x9E");
    // 256 characters ending in a distinct letter, so any loss of the last character shows up as a
    // missing Z.
    const QString longName = QString(255, QLatin1Char('n')) + QLatin1Char('Z');
    QString longNote;
    // Repeats a short line until the note reaches at least 1024 characters, then trims it to 1023
    // and appends 'k', giving exactly 1024 with a known last character. It is set with
    // setPlainText, not typed.
    while (longNote.size() < 1024)
        longNote += QStringLiteral("linia ąę\n");
    longNote.truncate(1023);
    longNote += QLatin1Char('k');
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
        // Rebuilding an empty folder for each case means the list holds only the entry this case
        // adds, so Correct reopens that same entry.
        QDir(DictionaryFolder(Dictionary::Competences)).removeRecursively();
        CreateDataFolderTree();
        ModalDriver driver;
        TTarvolimiaLibraryCompetencesForm list;
        // Add drives the first editor, which saves the name and note; Correct then opens the
        // second editor, which checks what was read back from disk.
        RunList(driver, list, [&](TTarvolimiaLibraryCompetencesForm &form) {
            ClickChild(form, kList + QStringLiteral("AddLabel"));
            EXPECT_EQ(Items(form, kList), QStringList{c.storedName});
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
    // Set directly, the editor runs on its own with no other keys to collide with, the same state
    // the list gives when it lists nothing else.
    edit.OtherNameKeys = QStringLiteral("\t");
    ModalDriver driver;
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([](TTarvolimiaLibraryCompetencesEditForm &form) {
        WaitStarted(form, kEdit);
        auto *name = form.findChild<QLineEdit *>(kEdit + QStringLiteral("Edit1"));
        name->clear();
        QTest::keyClicks(name, QString(300, QLatin1Char('a')));
        // Of 300 typed characters, only 256 are accepted.
        EXPECT_EQ(name->text().size(), 256);
        // A line break counts two, as it is stored as CR LF.
        auto *note = form.findChild<Platform::MemoEdit *>(kEdit + QStringLiteral("Edit2"));
        // Worked limit: 1021 characters plus a Return, counted as two, gives 1023, so only 'c'
        // fits as the 1024th character and "de" is dropped.
        note->setPlainText(QString(1021, QLatin1Char('b')));
        note->moveCursor(QTextCursor::End);
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, QStringLiteral("cde"));
        EXPECT_EQ(note->toPlainText(), QString(1021, QLatin1Char('b')) + QStringLiteral("\nc"));
        // Leading and trailing spaces and the final line break are trimmed on save, and the inner
        // break is stored as CR LF.
        note->setPlainText(QStringLiteral("  pierwsza\ndruga  \n"));
        ClickChild(form, kEdit + QStringLiteral("SaveLabel"));
    });
    // A successful Save ends the modal dialog with result 1.
    EXPECT_EQ(ExecModal(nullptr, edit), 1);
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(EntryFile(id), lines));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/note"))),
              QStringLiteral("pierwsza\r\ndruga"));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/name"))), QString(256, QLatin1Char('a')));
}

TEST_F(DictionaryWindowsTest, AnEntryIsSavedUnchangedWhenOnlyOpenedAndSaved)
{
    // A name longer than the typing limit (a file edited by hand) and a note with no-break spaces, a line
    // separator and CR LF line breaks come back as they were.
    const QString name = QString(300, QLatin1Char('n'));
    // The note holds a no-break space, CR LF and a line separator, none of which a plain
    // open-and-save may normalise.
    const QString note = QString::fromUtf8("a\u00a0b\r\nc\u2028d");
    QString id;
    ASSERT_TRUE(WriteNewEntry(Dictionary::Competences, id, name, QString(), note));
    TTarvolimiaLibraryCompetencesEditForm edit;
    edit.EntryId = id;
    edit.OtherNameKeys = QStringLiteral("\t");
    ModalDriver driver;
    driver.Expect<TTarvolimiaLibraryCompetencesEditForm>([&](TTarvolimiaLibraryCompetencesEditForm &form) {
        WaitStarted(form, kEdit);
        EXPECT_EQ(NameShown(form), name);
        // Save without touching any field must not trim, cut to the typing limit or convert line
        // breaks.
        ClickChild(form, kEdit + QStringLiteral("SaveLabel"));
    });
    EXPECT_EQ(ExecModal(nullptr, edit), 1);
    XmlLines lines;
    ASSERT_TRUE(LoadXmlLines(EntryFile(id), lines));
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/name"))), name);
    // The note comes back with its CR LF and separator intact, unlike the LF-to-CR-LF and trimming
    // seen when the note is edited.
    EXPECT_EQ(DecodeText(GetXmlValue(lines, QStringLiteral("body/competence/note"))), note);
}

} // namespace
