/*
 * Provides the DictionaryWindowsTest fixture for the dictionary window tests. SetUp lays out a
 * fresh data folder tree and logs in as administrator, and NewEntry writes entries straight to
 * disk without any window. RunList queues the handler that drives the competence list once it has
 * started. Pick joins RunList with PickFromList and returns what the opener would read afterwards.
 * kList and kEdit are the object-name prefixes of the competence list and its edit dialog.
 */
#pragma once

// The fixture of the dictionary window tests: a fresh data tree, the administrator logged in, and the competence
// list and its edit dialog as the windows driven.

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

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "tests/dictionaries/ListWindowChecks.h"
#include "tests/support/ListWindows.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline const QString kList = QStringLiteral("TarvolimiaLibraryCompetences");
inline const QString kEdit = QStringLiteral("TarvolimiaLibraryCompetencesEdit");

class DictionaryWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataFolderTree();
        IsAdministrator = true;
    }

    // Returns the id WriteNewEntry filled in; a failed write fails the test without stopping it.
    static QString NewEntry(const QString &name, const QString &note = QString(),
                            Dictionary dictionary = Dictionary::Competences)
    {
        QString id;
        EXPECT_TRUE(WriteNewEntry(dictionary, id, name, QString(), note));
        return id;
    }

    static QString EntryFile(const QString &id) { return EntryPath(Dictionary::Competences, id); }

    // What the opener reads after the list closed.
    struct Outcome
    {
        // picked is PickFromList's return value; result is the global DialogResult read straight
        // after it.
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
        // The handler must already be queued, as PickFromList blocks until the list closes; the
        // list object is still alive afterwards, so its chosen id and name can be read.
        const bool picked = PickFromList(nullptr, list, preselectId);
        return Outcome{picked, DialogResult, list.SelectedId, list.SelectedName};
    }

    static void RunList(ModalDriver &driver, TTarvolimiaLibraryCompetencesForm &list,
                        const std::function<void(TTarvolimiaLibraryCompetencesForm &)> &act)
    {
        // act is copied into the handler because it runs inside the later modal call, after
        // RunList has returned; the form is closed by its label only if act left it open.
        driver.Expect<TTarvolimiaLibraryCompetencesForm>([&list, act](TTarvolimiaLibraryCompetencesForm &form) {
            EXPECT_EQ(&form, &list);
            WaitStarted(form, kList);
            act(form);
            if (form.isVisible())
                ClickChild(form, kList + QStringLiteral("CloseLabel"));
        });
    }
};
