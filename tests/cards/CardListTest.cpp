// The card list: listing and filtering by company and phrase, creating with its company, template and profile
// choices, correcting, printing and deleting, reselection, rights, and a folder of damaged, hidden and foreign files.

#include "cards/TarvolimiaCardCode.h"

#include "cards/CardFiles.h"
#include "cards/CompanyFiles.h"
#include "cards/TemplateFiles.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/TextCoding.h"
#include "core/ui/ImageButton.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/ProfileFiles.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "tests/cards/CardsTestSupport.h"
#include "tests/cards/FakeCardOpeners.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/ListWindows.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Object-name prefix of the form's children; WaitStarted and ExpectLayout take it, and the rights
// test builds button names from it, for example kPrefix + "Add" + "Label" gives
// "TarvolimiaCardAddLabel".
const QString kPrefix = QStringLiteral("TarvolimiaCard");

// The card list with the editor and the pick lists played by the test.
class TestCardList : public FakeCardOpeners, public TTarvolimiaCardForm
{
public:
    // Bases are built in the order they are listed, so the FakeCardOpeners part exists before the
    // form receives a reference to it; every pick and editor call the form makes then goes to this
    // object's picks, pickAnswer, editor and editorCalls.
    TestCardList() : TTarvolimiaCardForm(static_cast<FakeCardOpeners &>(*this)) {}
};

class CardListTest : public testing::Test
{
protected:
    // Each test starts from a fresh data folder tree with the user an administrator; the rights
    // test turns IsAdministrator off itself. AppSettings is not reset here, so tests that depend
    // on a switch set it.
    void SetUp() override
    {
        CreateDataFolderTree();
        IsAdministrator = true;
    }

    // A card file as a saved card holds it; fileId names the file when it differs from the id (letter case).
    static QString NewCard(const QString &name, const QString &firmId, const QString &fileId = QString())
    {
        // An explicit fileId is used verbatim, so tests can write file names in capitals
        // ("ABCD1234") or ids that contain another id inside them ("ab12c" around "ab12").
        QString id = fileId.isEmpty() ? NewRecordId() : fileId;
        // The name is stored through EncodeText while firmId is written as given, which lets a
        // test store a company id in capitals and check that the company filter still matches it.
        WriteBytes(CardFolder() + QStringLiteral("zavo.card.") + id + QStringLiteral(".xml"),
                   RecordBytes(QStringLiteral("card"),
                               {{QStringLiteral("cardname"), EncodeText(name)}, {QStringLiteral("firmid"), firmId}}));
        // The id is returned so callers can mark the card deleted or build its file path.
        return id;
    }

    // Opens the list, waits for its start timer, runs act, closes it.
    static void Run(TestCardList &list, const std::function<void(TestCardList &)> &act)
    {
        // The driver acts once the list is running modally; act runs inside the list's event loop,
        // and the Close label is clicked only if act left the window open.
        ModalDriver driver;
        driver.Expect<TestCardList>([&act](TestCardList &form) {
            WaitStarted(form, kPrefix);
            act(form);
            if (form.isVisible())
                ClickChild(form, QStringLiteral("TarvolimiaCardCloseLabel"));
        });
        // Closing through the Close label is expected to end the modal run with result 0.
        EXPECT_EQ(ExecModal(nullptr, list), 0);
    }

    // Shorthand for tests that set no fake picks or editor before the list opens.
    static void Run(const std::function<void(TestCardList &)> &act)
    {
        TestCardList list;
        Run(list, act);
    }

    // Item 0 is the "Wszystkie firmy" entry; the named companies follow in the combo's order.
    static QStringList Companies(TestCardList &form)
    {
        QStringList items;
        for (int i = 0; i < form.TarvolimiaCardEdit1->count(); ++i)
            items << form.TarvolimiaCardEdit1->itemText(i);
        return items;
    }

    static void ChooseCompany(TestCardList &form, const QString &name)
    {
        // An ASSERT in a void helper returns only from the helper, so a missing company fails the
        // test while the caller carries on.
        const int index = form.TarvolimiaCardEdit1->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        PickComboItem(*form.TarvolimiaCardEdit1, index);
    }

    static void TypePhrase(TestCardList &form, const QString &phrase)
    {
        // keyClicks cannot type Polish letters; a person's typing ends in the same change of the edit.
        form.TarvolimiaCardEdit3->setFocus();
        form.TarvolimiaCardEdit3->setText(phrase);
    }

    // Enabled buttons: Utwórz Popraw Drukuj Usuń Zamknij as "ACDUZ", "-" for a disabled one.
    static QString ButtonStates(TestCardList &form)
    {
        // One letter per button in a fixed order, so "ACD-Z" means every button is enabled except
        // Usuń.
        QString states;
        for (const auto &[button, letter] : {std::pair{form.TarvolimiaCardAdd, 'A'},
                                             {form.TarvolimiaCardCorect, 'C'},
                                             {form.TarvolimiaCardPrint, 'D'},
                                             {form.TarvolimiaCardDelete, 'U'},
                                             {form.TarvolimiaCardClose, 'Z'}})
            states += button->IsEnabled() ? QLatin1Char(letter) : QLatin1Char('-');
        return states;
    }

    // The editor of a new card: writes it and leaves its id, as a saved card does.
    static std::function<int(const CardEditorInputs &, QString &, QString &)> SavingEditor(const QString &name)
    {
        // Writes the card under the company chosen for the new card and returns 1 with the new id
        // in cardId. The list can then reselect the card by that id. The third output is left
        // untouched.
        return [name](const CardEditorInputs &inputs, QString &cardId, QString &) {
            cardId = NewCard(name, inputs.Origin.firm.id);
            return 1;
        };
    }
};

TEST_F(CardListTest, CardsAreListedByNameAndFilteredByCompany)
{
    // The closed company is written as deleted, so it must not appear among the filter's
    // companies.
    const QString huta = NewFirm(QStringLiteral("Huta Szkła"));
    const QString bank = NewFirm(QStringLiteral("Bank"));
    const QString hidden = NewFirm(QStringLiteral("Zamknięta"));
    ASSERT_TRUE(WriteDeletedCompany(hidden));
    NewCard(QStringLiteral("Żaglarz"), huta);
    NewCard(QStringLiteral("ślusarz"), huta);
    // This card counts under Huta even though its company id is stored in capitals.
    NewCard(QStringLiteral("Spawacz"), huta.toUpper()); // the company's id written in capitals
    NewCard(QStringLiteral("Kasjer"), bank);
    // A card with no company is shown only under "Wszystkie firmy".
    NewCard(QStringLiteral("Łącznik"), QString());
    // A deleted card is never listed, whatever the filter.
    ASSERT_TRUE(WriteDeletedCard(NewCard(QStringLiteral("Usunięty"), huta)));

    Run([&](TestCardList &form) {
        // Companies are listed by name after the "all" entry. The deleted one is missing.
        EXPECT_EQ(Companies(form), (QStringList{"Wszystkie firmy", "Bank", "Huta Szkła"}));
        EXPECT_EQ(form.TarvolimiaCardEdit1->currentIndex(), 0);
        // Names are ordered alphabetically without regard to case or Polish letters: Ł falls
        // between K and S, ś after Spawacz, Ż last.
        EXPECT_EQ(Items(form), (QStringList{"Kasjer", "Łącznik", "Spawacz", "ślusarz", "Żaglarz"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Kasjer"));
        // CardDelete is not switched on here; the later tests set AppSettings.CardDelete = 1 to
        // get the U letter.
        EXPECT_EQ(ButtonStates(form), QStringLiteral("ACD-Z")) << "Usuń stays grey while its switch is off";
        EXPECT_EQ(form.Chosen.firm.id, QString());

        ChooseCompany(form, QStringLiteral("Huta Szkła"));
        EXPECT_EQ(Items(form), (QStringList{"Spawacz", "ślusarz", "Żaglarz"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Spawacz"));
        // Choosing a company in the filter also makes it the chosen company that a new card would
        // get.
        EXPECT_EQ(form.Chosen.firm.id, huta);
        EXPECT_EQ(form.Chosen.firm.name, QStringLiteral("Huta Szkła"));

        // A phrase that matches nothing leaves nothing to correct, print or delete.
        TypePhrase(form, QStringLiteral("kasjer"));
        EXPECT_EQ(Items(form), QStringList());
        EXPECT_EQ(Selected(form), QStringLiteral("-"));
        EXPECT_EQ(ButtonStates(form), QStringLiteral("A---Z"));

        // Changing the company empties the phrase, and the list is filled once, not again for the emptied phrase.
        QSignalSpy fills(form.TarvolimiaCardEdit2->model(), &QAbstractItemModel::modelReset);
        ChooseCompany(form, QStringLiteral("Bank"));
        EXPECT_EQ(form.TarvolimiaCardEdit3->text(), QString());
        EXPECT_EQ(fills.count(), 1);
        EXPECT_EQ(Items(form), QStringList{"Kasjer"});
        ChooseCompany(form, QStringLiteral("Wszystkie firmy"));
        // Five is every card that is not deleted, including the card with no company.
        EXPECT_EQ(Items(form).size(), 5);
        EXPECT_EQ(form.Chosen.firm.id, QString());
    });
}

TEST_F(CardListTest, ThePhraseIsSearchedByItsSearchKey)
{
    const QString lodz = NewFirm(QStringLiteral("Łódź"));
    const QString other = NewFirm(QStringLiteral("Inna"));
    // Four names with Łódź in different case, with and without Polish letters and punctuation
    // around it, spread over two companies.
    NewCard(QStringLiteral("Specjalista ds. łódzkich"), lodz);
    NewCard(QStringLiteral("Kierownik (Łódź)"), lodz);
    NewCard(QStringLiteral("Magazynier"), lodz);
    NewCard(QStringLiteral("Kierownik ŁÓDŹ"), other);

    const struct
    {
        const char *phrase;
        const char *company; // nullptr: all
        QStringList listed;
    } cases[] = {
        {"ŁÓDŹ", nullptr, {"Kierownik (Łódź)", "Kierownik ŁÓDŹ", "Specjalista ds. łódzkich"}},
        {"  lodz ", "Łódź", {"Kierownik (Łódź)", "Specjalista ds. łódzkich"}},
        {"ds.łódz", nullptr, {"Specjalista ds. łódzkich"}},
        {"-.,;!? ()", "Łódź", {"Kierownik (Łódź)", "Magazynier", "Specjalista ds. łódzkich"}},
        {"-.,;!? ()", nullptr, {"Kierownik (Łódź)", "Kierownik ŁÓDŹ", "Magazynier", "Specjalista ds. łódzkich"}},
        {"zzz", nullptr, {}},
    };
    Run([&](TestCardList &form) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.phrase);
            ChooseCompany(form, c.company ? QString::fromUtf8(c.company) : QStringLiteral("Wszystkie firmy"));
            TypePhrase(form, QString::fromUtf8(c.phrase));
            EXPECT_EQ(Items(form), c.listed);
            // The first listed card is always selected; "-" stands for no selection.
            EXPECT_EQ(Selected(form), c.listed.isEmpty() ? QStringLiteral("-") : c.listed.first());
        }
    });
    (void)other;
}

TEST_F(CardListTest, FilteringWithoutAnyCardLeavesTheWindowResponsive)
{
    NewFirm(QStringLiteral("Bank"));
    Run([&](TestCardList &form) {
        EXPECT_EQ(Items(form), QStringList());
        TypePhrase(form, QStringLiteral("abc"));
        // Every filtering ends its busy state, so the company change is still handled and empties the phrase.
        ChooseCompany(form, QStringLiteral("Bank"));
        EXPECT_EQ(form.TarvolimiaCardEdit3->text(), QString());
        EXPECT_EQ(form.Chosen.firm.name, QStringLiteral("Bank"));
        // With no cards, only Utwórz and Zamknij are enabled.
        EXPECT_EQ(ButtonStates(form), QStringLiteral("A---Z"));
    });
}

TEST_F(CardListTest, CreateAsksOnlyForWhatIsNotAlreadyChosen)
{
    struct Case
    {
        const char *name;
        int firms;
        int templates;
        int profiles;
        quint8 firmView, formView, profilView;
        bool filterFirm; // a company selected in the filter
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"one of each, switches off", 1, 1, 1, 0, 0, 0, false, {}},
        {"two companies", 2, 1, 1, 0, 0, 0, false, {"firm"}},
        {"company view on", 1, 1, 1, 1, 0, 0, false, {"firm"}},
        {"company in the filter, view on", 2, 1, 1, 1, 0, 0, true, {}},
        {"no template", 1, 0, 1, 0, 0, 0, false, {"form"}},
        {"two profiles, template view on", 1, 1, 2, 0, 1, 0, false, {"form", "profil"}},
        {"every view on", 1, 1, 1, 1, 1, 1, false, {"firm", "form", "profil"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every folder is emptied between cases so the counts of companies, templates and profiles
        // are exactly the case's, and the new card is the only one listed.
        for (const QString &folder : {CompanyFolder(), TemplateFolder(), ProfileFolder(), CardFolder()}) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        const QString firm = c.firms ? NewFirm(QStringLiteral("Huta")) : QString();
        if (c.firms > 1)
            NewFirm(QStringLiteral("Bank"));
        const QString form1 = c.templates ? NewTemplate(QStringLiteral("Pełny")) : QString();
        const QString profile = c.profiles ? NewProfile(QStringLiteral("Kierownik")) : QString();
        if (c.profiles > 1)
            NewProfile(QStringLiteral("Robotnik"));
        // The switches are global, so each case sets all three.
        AppSettings.FirmView = c.firmView;
        AppSettings.FormView = c.formView;
        AppSettings.ProfilView = c.profilView;

        TestCardList list;
        // Every pick succeeds with id "picked<kind>" and name "Wybrany <kind>", so the editor
        // inputs show which values came from a pick and which were taken as the only choice.
        list.pickAnswer = [](const std::string &kind, QString &id, QString &name) {
            id = QStringLiteral("picked") + QString::fromStdString(kind);
            name = QStringLiteral("Wybrany ") + QString::fromStdString(kind);
            return true;
        };
        list.editor = SavingEditor(QStringLiteral("Nowa karta"));
        Run(list, [&](TestCardList &form) {
            if (c.filterFirm)
                ChooseCompany(form, QStringLiteral("Huta"));
            ClickChild(form, QStringLiteral("TarvolimiaCardAddLabel"));
            // The list is fully opaque again once the create has finished.
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(Items(form), QStringList{"Nowa karta"});
            EXPECT_EQ(Selected(form), QStringLiteral("Nowa karta"));
        });
        std::vector<std::string> asked;
        for (const auto &pick : list.picks)
            asked.push_back(pick.kind);
        EXPECT_EQ(asked, c.asked);
        ASSERT_EQ(list.editorCalls.size(), 1u);
        const CardEditorInputs &in = list.editorCalls.front();
        // A new card opens in mode 0, editable, with no id and no name; correction also uses mode
        // 0 but with the card's id.
        EXPECT_EQ(in.CardEditMode, 0);
        EXPECT_EQ(in.ViewOnly, 0);
        EXPECT_EQ(in.CardId, QString());
        EXPECT_EQ(in.CardName, QString());
        const bool firmPicked = std::count(asked.begin(), asked.end(), "firm") > 0;
        // Without a company pick the only company, or the filter's Huta, is used, for example id
        // firm and name "Huta".
        EXPECT_EQ(in.Origin.firm.id, firmPicked ? QStringLiteral("pickedfirm") : firm);
        EXPECT_EQ(in.Origin.firm.name, firmPicked ? QStringLiteral("Wybrany firm") : QStringLiteral("Huta"));
        const bool formPicked = std::count(asked.begin(), asked.end(), "form") > 0;
        EXPECT_EQ(in.Origin.form.id, formPicked ? QStringLiteral("pickedform") : form1);
        EXPECT_EQ(in.Origin.form.name, formPicked ? QStringLiteral("Wybrany form") : QStringLiteral("Pełny"));
        const bool profilePicked = std::count(asked.begin(), asked.end(), "profil") > 0;
        EXPECT_EQ(in.Origin.profile.id, profilePicked ? QStringLiteral("pickedprofil") : profile);
        EXPECT_EQ(in.Origin.profile.name,
                  profilePicked ? QStringLiteral("Wybrany profil") : QStringLiteral("Kierownik"));
    }
}

TEST_F(CardListTest, ACancelledPickAbandonsTheCardButKeepsWhatWasChosen)
{
    NewFirm(QStringLiteral("Huta"));
    NewFirm(QStringLiteral("Bank"));
    AppSettings.FormView = 1;
    AppSettings.ProfilView = 1;
    TestCardList list;
    int answers = 0;
    // First attempt: company and template picked, profile cancelled; second: all three picked.
    list.pickAnswer = [&](const std::string &kind, QString &id, QString &name) {
        ++answers;
        if (answers == 3)
            return false;
        id = QStringLiteral("id") + QString::number(answers);
        name = QString::fromStdString(kind);
        return true;
    };
    list.editor = SavingEditor(QStringLiteral("Nowa"));
    Run(list, [&](TestCardList &form) {
        ClickChild(form, QStringLiteral("TarvolimiaCardAddLabel"));
        EXPECT_TRUE(list.editorCalls.empty());
        // After the cancelled attempt the chosen company falls back to the filter, which is "all"
        // and so empty, while the template id2 stays chosen.
        EXPECT_EQ(form.Chosen.firm.id, QString()) << "the company follows the filter again";
        EXPECT_EQ(form.Chosen.form.id, QStringLiteral("id2"));
        ClickChild(form, QStringLiteral("TarvolimiaCardAddLabel"));
    });
    // Three picks per attempt, the first attempt included although its third was cancelled.
    ASSERT_EQ(list.picks.size(), 6u);
    // Nothing was chosen yet and the filter holds all companies, so the first pick offers no
    // preselection.
    EXPECT_EQ(list.picks[0].preselectId, QString());
    EXPECT_EQ(list.picks[3].kind, "firm");
    // The company pick again offers nothing, because the abandoned company was not kept.
    EXPECT_EQ(list.picks[3].preselectId, QString());
    EXPECT_EQ(list.picks[4].kind, "form");
    EXPECT_EQ(list.picks[4].preselectId, QStringLiteral("id2")) << "the template of the abandoned attempt is offered";
    ASSERT_EQ(list.editorCalls.size(), 1u);
    EXPECT_EQ(list.editorCalls[0].Origin.firm.id, QStringLiteral("id4"));
    EXPECT_EQ(list.editorCalls[0].Origin.form.id, QStringLiteral("id5"));
    EXPECT_EQ(list.editorCalls[0].Origin.profile.id, QStringLiteral("id6"));
}

TEST_F(CardListTest, ANewCardIsSelectedOnlyWhenItIsListed)
{
    const QString firm = NewFirm(QStringLiteral("Huta"));
    NewTemplate(QStringLiteral("Pełny"));
    NewProfile(QStringLiteral("Kierownik"));
    NewCard(QStringLiteral("Brygadzista"), firm);
    NewCard(QStringLiteral("Tokarz"), firm);
    TestCardList list;
    list.editor = SavingEditor(QStringLiteral("Tokarz młodszy"));
    Run(list, [&](TestCardList &form) {
        // With the phrase "brygad" the saved card "Tokarz młodszy" is written but filtered out, so
        // the selection stays on the listed card.
        TypePhrase(form, QStringLiteral("brygad"));
        ClickChild(form, QStringLiteral("TarvolimiaCardAddLabel"));
        EXPECT_EQ(Items(form), QStringList{"Brygadzista"});
        EXPECT_EQ(Selected(form), QStringLiteral("Brygadzista"));
        TypePhrase(form, QStringLiteral("tokarz"));
        list.editor = SavingEditor(QStringLiteral("Tokarz starszy"));
        ClickChild(form, QStringLiteral("TarvolimiaCardAddLabel"));
        // The card from the first create now shows up because the phrase matches it. The card just
        // saved is selected.
        EXPECT_EQ(Items(form), (QStringList{"Tokarz", "Tokarz młodszy", "Tokarz starszy"}));
        EXPECT_EQ(Selected(form), QStringLiteral("Tokarz starszy"));
        // An editor closed without a save changes nothing.
        list.editor = [](const CardEditorInputs &, QString &, QString &) { return 0; };
        // The card is selected by hand so that an unchanged selection can be seen after the editor
        // returns 0.
        ClickItem(form, QStringLiteral("Tokarz"));
        ClickChild(form, QStringLiteral("TarvolimiaCardAddLabel"));
        EXPECT_EQ(Selected(form), QStringLiteral("Tokarz"));
    });
}

TEST_F(CardListTest, CorrectAndPrintOpenTheEditorOnTheSelectedCardAndReselectItsExactId)
{
    const QString firm = NewFirm(QStringLiteral("Huta"));
    // Ids that hold the corrected card's id inside them: only the exact id may be reselected.
    const QString id = QStringLiteral("ab12");
    // Each decoy id holds "ab12" as a prefix, suffix or infix. A match on part of the id would
    // reselect one of these "Inny" cards, which come first in the list.
    for (const char *decoy : {"ab12c", "xab12", "cab12d", "ab123", "zzab12"})
        NewCard(QStringLiteral("Inny ") + QLatin1String(decoy), firm, QLatin1String(decoy));
    NewCard(QStringLiteral("Właściwy"), firm, id);
    TestCardList list;
    // Correction reports a save (1), which makes the list refill and reselect by id. Printing,
    // which uses mode 2, reports none.
    list.editor = [](const CardEditorInputs &inputs, QString &, QString &) { return inputs.CardEditMode == 0 ? 1 : 0; };
    Run(list, [&](TestCardList &form) {
        ClickItem(form, QStringLiteral("Właściwy"));
        ClickChild(form, QStringLiteral("TarvolimiaCardCorectLabel"));
        EXPECT_EQ(Selected(form), QStringLiteral("Właściwy"));
        ClickChild(form, QStringLiteral("TarvolimiaCardPrintLabel"));
        EXPECT_EQ(Selected(form), QStringLiteral("Właściwy"));
    });
    ASSERT_EQ(list.editorCalls.size(), 2u);
    for (const CardEditorInputs &in : list.editorCalls) {
        EXPECT_EQ(in.CardId, id);
        // Correct and print pass only the card id: all origin fields and the name are checked
        // empty in one comparison.
        EXPECT_EQ(in.Origin.firm.id + in.Origin.firm.name + in.Origin.form.id + in.Origin.form.name +
                      in.Origin.profile.id + in.Origin.profile.name + in.CardName,
                  QString());
    }
    EXPECT_EQ(list.editorCalls[0].CardEditMode, 0);
    EXPECT_EQ(list.editorCalls[0].ViewOnly, 0);
    // Printing opens the editor in mode 2, read-only.
    EXPECT_EQ(list.editorCalls[1].CardEditMode, 2);
    EXPECT_EQ(list.editorCalls[1].ViewOnly, 1);
}

TEST_F(CardListTest, EachButtonAsksForItsRight)
{
    NewCard(QStringLiteral("Tokarz"), QString());
    // Usuń is enabled by the switch, so its refusal comes from the missing right, not from a grey
    // button.
    AppSettings.CardDelete = 1;
    IsAdministrator = false;
    const struct
    {
        const char *button;
        int code;
    } cases[] = {{"Add", 1301}, {"Corect", 1303}, {"Delete", 1304}, {"Print", 1305}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // Every other right of the list, but not this one.
        CurrentUserRights.clear();
        // Rights are held as tab-separated codes; 1300 stays granted in every case, with the three
        // button codes not under test.
        for (const int code : {1300, 1301, 1303, 1304, 1305}) {
            if (code != c.code)
                CurrentUserRights += QString::number(code) + QLatin1Char('\t');
        }
        TestCardList list;
        // A refused button must not reach the pick lists, so any pick fails the test.
        list.pickAnswer = [](const std::string &, QString &, QString &) {
            ADD_FAILURE() << "a refused button opens nothing";
            return false;
        };
        Run(list, [&](TestCardList &form) {
            ModalDriver driver;
            driver.Expect<TTarvolimiaMessageForm>([&form](TTarvolimiaMessageForm &message) {
                // While the refusal message is shown the list window is fully transparent, and it
                // returns to 255 afterwards.
                EXPECT_EQ(WindowAlpha(&form), 0);
                ClickCloseBox(message);
            });
            ClickChild(form, kPrefix + QLatin1String(c.button) + QStringLiteral("Label"));
            EXPECT_TRUE(driver.Done());
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(Items(form), QStringList{"Tokarz"});
        });
        EXPECT_TRUE(list.editorCalls.empty());
    }
}

TEST_F(CardListTest, DeleteMarksTheCardsOwnFileHidden)
{
    AppSettings.CardDelete = 1;
    // A file copied by hand with its id in capitals: the list shows it lower-cased, the delete finds its file.
    NewCard(QStringLiteral("Tokarz"), QString(), QStringLiteral("ABCD1234"));
    NewCard(QStringLiteral("Frezer"), QString());
    const QString file = CardFolder() + QStringLiteral("zavo.card.ABCD1234.xml");
    Run([&](TestCardList &form) {
        ClickItem(form, QStringLiteral("Tokarz"));
        EXPECT_EQ(ButtonStates(form), QStringLiteral("ACDUZ"));
        {
            ModalDriver driver;
            driver.Expect<TTarvolimiaQuestionForm>([](TTarvolimiaQuestionForm &question) {
                EXPECT_EQ(question.QuestionText,
                          QStringLiteral("Czy jesteś pewien że chcesz usunąć wybrany opis stanowiska pracy ?"));
                ClickChild(question, QStringLiteral("TarvolimiaQuestionCancelLabel"));
            });
            ClickChild(form, QStringLiteral("TarvolimiaCardDeleteLabel"));
        }
        // Declining leaves both cards and the selection as they were.
        EXPECT_EQ(Items(form), (QStringList{"Frezer", "Tokarz"})) << "a declined question deletes nothing";
        EXPECT_EQ(Selected(form), QStringLiteral("Tokarz"));
        ModalDriver driver;
        driver.Expect<TTarvolimiaQuestionForm>([](TTarvolimiaQuestionForm &question) {
            ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel"));
        });
        ClickChild(form, QStringLiteral("TarvolimiaCardDeleteLabel"));
        EXPECT_EQ(Items(form), QStringList{"Frezer"});
        // After the delete the selection moves to the one card left.
        EXPECT_EQ(Selected(form), QStringLiteral("Frezer"));
    });
    XmlLines lines;
    // Deleting only marks the card hidden inside its file; the file stays.
    ASSERT_TRUE(LoadXmlLines(file, lines)) << "the file stays";
    EXPECT_EQ(GetXmlValue(lines, QStringLiteral("body/card/hidden")), QStringLiteral("1"));
    // Two files means the hidden mark went into the capitalised file, not into a new lower-case
    // one.
    EXPECT_EQ(QDir(CardFolder()).entryList(QDir::Files).size(), 2) << "no second file for the same card";
}

TEST_F(CardListTest, AFailedDeleteIsReportedAndTheCardStaysListed)
{
    AppSettings.CardDelete = 1;
    const QString file = CardFolder() + QStringLiteral("zavo.card.") + NewCard(QStringLiteral("Tokarz"), QString()) +
                         QStringLiteral(".xml");
    const QByteArray before = ReadBytes(file);
    // A read-only card folder makes writing the hidden mark fail.
    const ReadOnlyFolder shut(CardFolder());
    if (!shut.Usable())
        GTEST_SKIP() << "the card folder cannot be made read-only here";
    TestCardList list;
    ModalDriver driver;
    // The expected windows are listed in the order they appear: the list, the delete question,
    // then the error raised over the list.
    driver.Expect<TestCardList>([](TestCardList &form) {
        WaitStarted(form, kPrefix);
        ClickChild(form, QStringLiteral("TarvolimiaCardDeleteLabel"));
        EXPECT_EQ(Items(form), QStringList{"Tokarz"});
        EXPECT_EQ(WindowAlpha(&form), 255);
        ClickChild(form, QStringLiteral("TarvolimiaCardCloseLabel"));
    });
    driver.Expect<TTarvolimiaQuestionForm>(
        [](TTarvolimiaQuestionForm &question) { ClickChild(question, QStringLiteral("TarvolimiaQuestionOkLabel")); });
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    ExecModal(nullptr, list);
    // The failed delete leaves the card file byte for byte as it was.
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(CardListTest, AFolderOfDamagedHiddenAndForeignFiles)
{
    const QString firm = NewFirm(QStringLiteral("Huta"));
    NewCard(QStringLiteral("Tokarz"), firm);
    // A card with an empty name is not listed either.
    NewCard(QString(), firm);                                                     // no name
    WriteBytes(CardFolder() + QStringLiteral("zavo.card.0badc0de.xml"), "<?xml"); // damaged
    WriteBytes(CardFolder() + QStringLiteral("zavo.card.0badc0df.xml"),
               RecordBytes(QStringLiteral("card"), {{QStringLiteral("cardname"), Damaged(QStringLiteral("Zły"))}}));
    // A folder named like a card file cannot be read as one.
    ASSERT_TRUE(QDir().mkpath(CardFolder() + QStringLiteral("zavo.card.f01de4.xml"))); // unreadable
    // The file named "notatka.txt" lacks the card name pattern and is ignored.
    WriteBytes(CardFolder() + QStringLiteral("notatka.txt"), "zavo");                  // foreign
    WriteBytes(
        CardFolder() + QStringLiteral(".zavo.card.1234.xml"), // hidden file
        RecordBytes(QStringLiteral("card"), {{QStringLiteral("cardname"), EncodeText(QStringLiteral("Ukryty"))}}));
    // An id holding a tab is not taken as a card.
    WriteBytes(CardFolder() + QStringLiteral("zavo.card.12\t34.xml"),
               RecordBytes(QStringLiteral("card"), {{QStringLiteral("cardname"), EncodeText(QStringLiteral("Obcy"))}}));
    Run([&](TestCardList &form) {
        // Of all these entries only the valid named card is listed, both before and after
        // filtering.
        EXPECT_EQ(Items(form), QStringList{"Tokarz"});
        TypePhrase(form, QStringLiteral("tok"));
        EXPECT_EQ(Items(form), QStringList{"Tokarz"});
    });
}

TEST_F(CardListTest, AFolderWhoseCardsAllFailShowsTheCriticalError)
{
    // The only entry that looks like a card is a folder, so no card can be read at all.
    ASSERT_TRUE(QDir().mkpath(CardFolder() + QStringLiteral("zavo.card.f01de4.xml")));
    TestCardList list;
    ModalDriver driver;
    driver.Expect<TestCardList>([](TestCardList &form) {
        WaitStarted(form, kPrefix);
        EXPECT_EQ(WindowAlpha(&form), 255);
        EXPECT_EQ(Items(form), QStringList());
        EXPECT_EQ(ButtonStates(form), QStringLiteral("A---Z"));
        ClickChild(form, QStringLiteral("TarvolimiaCardCloseLabel"));
    });
    // The error window is expected as a child of the list; Done confirms both expected windows
    // appeared.
    ExpectChild<TTarvolimiaErrorForm>(driver, list);
    EXPECT_EQ(ExecModal(nullptr, list), 0);
    EXPECT_TRUE(driver.Done());
}

TEST_F(CardListTest, Layout)
{
    Run([](TestCardList &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Brevalon"));
        // Fixed window size in pixels, matched by the child rectangles below.
        EXPECT_EQ(form.size(), QSize(594, 472));
        EXPECT_TRUE(form.TarvolimiaCardHelpText->toPlainText().startsWith(
            QStringLiteral("Okienko zawiera kartotekę opisów stanowisk pracy.")));
        // The phrase edit accepts at most 256 characters.
        EXPECT_EQ(form.TarvolimiaCardEdit3->maxLength(), 256);
        // Each entry is a child name after the prefix, its rectangle and, for labels, the text it
        // shows.
        ExpectLayout(form,
                     {
                         {"Image1", QRect(8, 8, 48, 48)},
                         {"HelpText", QRect(70, 8, 516, 50)},
                         {"Bevel2", QRect(8, 64, 578, 2)},
                         {"Label1", QRect(8, 75, 0, 0), "Brevalon firmy"},
                         {"Edit1", QRect(110, 72, 476, 21)},
                         {"Edit2", QRect(8, 100, 578, 265)},
                         {"Label3", QRect(8, 375, 0, 0), "Poszukiwana fraza"},
                         {"Edit3", QRect(110, 372, 476, 21)},
                         {"AddImage", QRect(8, 403, 24, 24)},
                         {"AddLabel", QRect(38, 411, 0, 0), "Utwórz"},
                         {"CorectImage", QRect(90, 403, 24, 24)},
                         {"CorectLabel", QRect(120, 411, 0, 0), "Popraw"},
                         {"PrintImage", QRect(172, 403, 24, 24)},
                         {"PrintLabel", QRect(202, 411, 0, 0), "Drukuj"},
                         {"DeleteImage", QRect(506, 403, 24, 24)},
                         {"DeleteLabel", QRect(536, 411, 0, 0), "Usuń"},
                         {"Bevel9", QRect(8, 433, 578, 2)},
                         {"CloseImage", QRect(506, 441, 24, 24)},
                         {"CloseLabel", QRect(536, 450, 0, 0), "Zamknij"},
                     },
                     kPrefix);
    });
}

} // namespace
