#pragma once

// The fixture of the company and template window tests: a fresh data tree, the administrator logged in, both list
// kinds described by one table, and the template editor's check list driven by mouse and keyboard.

#include "cards/CompanyFiles.h"
#include "cards/FieldCodes.h"
#include "cards/TarvolimiaCardEditCode.h"
#include "cards/TarvolimiaFirmCode.h"
#include "cards/TarvolimiaFirmEditCode.h"
#include "cards/TarvolimiaFormCode.h"
#include "cards/TarvolimiaFormEditCode.h"
#include "cards/TemplateFiles.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ListWindows.h"
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline const QString kFirm = QStringLiteral("TarvolimiaFirm");
inline const QString kFirmEdit = QStringLiteral("TarvolimiaFirmEdit");
inline const QString kForm = QStringLiteral("TarvolimiaForm");
inline const QString kFormEdit = QStringLiteral("TarvolimiaFormEdit");

inline const QString kNameTaken = QStringLiteral(
    "Element kartoteki o podanej nazwie już istnieje. Zmień nazwę i ponownie wybierz przycisk \"Zapisz\".");
inline const QString kNoTemplateNameOrFields = QStringLiteral(
    "Aby zapisać dane karty opisu stanowiska pracy musi ona posiadać nazwę oraz wybrane pola. Podaj nazwę karty oraz "
    "wybierz pola które chcesz aby sie znalazły na karcie i ponownie wybierz przycisk \"Zapisz\".");
inline const QString kNoRight =
    QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa proszę "
                   "się skontaktować z administratorem programu.");

inline QString MessageOf(QWidget &dialog)
{
    return dialog.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaMessageInfoText"))->toPlainText();
}

// One of the two lists, with what a test needs to know of its records.
struct ListKind
{
    const char *name;
    QString prefix;
    QString editPrefix;
    QString element;
    std::function<std::unique_ptr<EntryListForm>()> make;
    std::function<QString(const QString &name, const QString &note)> write; // a live record; its id
    std::function<QString(const QString &id)> path;
    std::function<void(quint8)> setDeleteSwitch;
    std::function<void(quint8)> setOtherDeleteSwitch;
    int rightsBase;
    QString deleteQuestion;
};

inline const std::vector<ListKind> &ListKinds()
{
    static const std::vector<ListKind> kinds{
        {"companies", kFirm, kFirmEdit, QStringLiteral("firm"), [] { return std::make_unique<TTarvolimiaFirmForm>(); },
         [](const QString &name, const QString &note) {
             QString id;
             EXPECT_TRUE(WriteNewCompany(id, CompanyRecord{StoredText::FromText(name), StoredText::FromText(note)}));
             return id;
         },
         [](const QString &id) { return CompanyPath(id); }, [](quint8 on) { AppSettings.FirmDelete = on; },
         [](quint8 on) { AppSettings.FormDelete = on; }, 1600,
         QStringLiteral("Czy jesteś pewien że chcesz usunąć wybraną firmę ?")},
        {"templates", kForm, kFormEdit, QStringLiteral("form"), [] { return std::make_unique<TTarvolimiaFormForm>(); },
         [](const QString &name, const QString &note) {
             QString id;
             EXPECT_TRUE(WriteNewTemplate(
                 id, TemplateRecord{StoredText::FromText(name), {QStringLiteral("1000")}, StoredText::FromText(note)}));
             return id;
         },
         [](const QString &id) { return TemplatePath(id); }, [](quint8 on) { AppSettings.FormDelete = on; },
         [](quint8 on) { AppSettings.FirmDelete = on; }, 1700,
         QStringLiteral("Czy jesteś pewien że chcesz usunąć wybrany wzór karty opisu stanowiska pracy ?")},
    };
    return kinds;
}

inline QLineEdit *NameEdit(QWidget &editor, const QString &editPrefix)
{
    return editor.findChild<QLineEdit *>(editPrefix + QStringLiteral("Edit1"));
}

// The note memo: Edit2 in the company dialog, Edit3 in the template editor.
inline Platform::MemoEdit *NoteEdit(QWidget &editor)
{
    return editor.findChild<Platform::MemoEdit *>();
}

inline bool SaveEnabled(QWidget &editor, const QString &editPrefix)
{
    return editor.findChild<QLabel *>(editPrefix + QStringLiteral("SaveLabel"))->isEnabled();
}

inline QString Leaf(const QString &path, const QString &leafPath)
{
    XmlLines lines;
    EXPECT_TRUE(LoadXmlLines(path, lines)) << path.toStdString();
    return GetXmlValue(lines, leafPath);
}

inline Platform::CheckList *FieldList(QWidget &editor)
{
    return editor.findChild<Platform::CheckList *>(kFormEdit + QStringLiteral("Edit2"));
}

inline int RowOf(Platform::CheckList *list, int code)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->ItemValue(i).toInt() == code)
            return i;
    }
    ADD_FAILURE() << "no row carries " << code;
    return 0;
}

inline bool Ticked(QWidget &editor, int code)
{
    Platform::CheckList *list = FieldList(editor);
    return list->IsChecked(RowOf(list, code));
}

// The codes of the ticked rows, in the order shown.
inline QStringList TickedCodes(QWidget &editor)
{
    Platform::CheckList *list = FieldList(editor);
    QStringList codes;
    for (int i = 0; i < list->count(); ++i) {
        if (list->IsChecked(i))
            codes << list->ItemValue(i).toString();
    }
    return codes;
}

enum class Hand
{
    Mouse, // a click on the row's box
    Space, // a click on the row's text, then the space bar
};

// Toggles the box of code's row as a person would.
inline void ToggleByHand(QWidget &editor, int code, Hand hand)
{
    Platform::CheckList *list = FieldList(editor);
    QListWidgetItem *item = list->item(RowOf(list, code));
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    if (hand == Hand::Mouse) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = rect;
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text();
        option.checkState = item->checkState();
        option.widget = list;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(rect.right() - 20, rect.center().y()));
        QTest::keyClick(list, Qt::Key_Space);
    }
}

class CardWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataFolderTree();
        IsAdministrator = true;
    }

    // What the opener reads after a list closed.
    struct Outcome
    {
        bool picked;
        int result;
        QString id;
        QString name;
    };

    // Opens a list of kind to pick, preselecting preselectId; act runs on it once its start timer has filled it,
    // and the list is closed with "Zamknij" when act left it open. armChildren arms the steps of the windows act
    // opens.
    static Outcome Pick(const ListKind &kind, const QString &preselectId, const std::function<void(QWidget &)> &act,
                        const std::function<void(ModalDriver &, QWidget &list)> &armChildren = {})
    {
        std::unique_ptr<EntryListForm> list = kind.make();
        ModalDriver driver;
        RunList(driver, *list, kind.prefix, act);
        if (armChildren)
            armChildren(driver, *list);
        const bool picked = PickFromList(nullptr, *list, preselectId);
        return Outcome{picked, DialogResult, list->SelectedId, list->SelectedName};
    }

    static void RunList(ModalDriver &driver, QWidget &list, const QString &prefix,
                        const std::function<void(QWidget &)> &act)
    {
        driver.Expect<QWidget>([&list, prefix, act](QWidget &form) {
            EXPECT_EQ(&form, &list);
            WaitStarted(form, prefix);
            act(form);
            if (form.isVisible())
                ClickChild(form, prefix + QStringLiteral("CloseLabel"));
        });
    }

    // Runs a template editor on id (empty: a new template) over no opener; act runs once it has loaded.
    static int RunTemplateEditor(QString &id, const std::function<void(TTarvolimiaFormEditForm &)> &act,
                                 const QString &otherNameKeys = QStringLiteral("\t"))
    {
        TTarvolimiaFormEditForm editor;
        ModalDriver driver;
        driver.Expect<TTarvolimiaFormEditForm>([&act](TTarvolimiaFormEditForm &form) {
            WaitStarted(form, kFormEdit);
            act(form);
            if (form.isVisible())
                ClickChild(form, kFormEdit + QStringLiteral("CloseLabel"));
        });
        return RunEntryEditor(nullptr, editor, id, otherNameKeys);
    }

    static QStringList StoredFields(const QString &id)
    {
        TemplateRecord record;
        EXPECT_TRUE(LoadTemplate(id, record));
        return record.fields;
    }

    // A template file holding the given field leaves as stored.
    static QString TemplateWith(const QStringList &fields, const QString &name = QStringLiteral("Wzór"))
    {
        QString id;
        EXPECT_TRUE(WriteNewTemplate(id, TemplateRecord{StoredText::FromText(name), fields, StoredText()}));
        return id;
    }
};

inline QStringList AllCodes()
{
    QStringList codes;
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << QString::number(row.code);
    return codes;
}

inline const QStringList kFixedCodes{"1000", "1001", "1002", "1004", "1100", "1600", "1700", "1701",
                                     "1702", "1900", "2100", "2101", "2200", "2201", "2202", "2700"};
