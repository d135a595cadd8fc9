// The quick-start wizard: its steps and captions, the company, template and profile choices with the card list's
// rules, creating the card and then correcting and printing that same card, rights, and unreadable folders.

#include "shell/TarvolimiaStartCode.h"

#include "cards/TarvolimiaCardEditCode.h"
#include "cards/TarvolimiaFirmCode.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/ui/ImageButton.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "tests/cards/CardsTestSupport.h"
#include "tests/cards/FakeCardOpeners.h"
#include "tests/support/ListWindows.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// The common prefix of the wizard's widget names; Click, Enabled, Edit and Info add it before a
// button or field name.
const QString kPrefix = QStringLiteral("TarvolimiaStart");
// Text the message form must show when printing is refused for lack of the right.
const QString kRefusal = QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa proszę "
                                        "się skontaktować z administratorem programu.");
// Step 4's information before any card is saved.
const QString kStep4Info = QStringLiteral(
    "Wszystkie niezbędne dane zostały zebrane. Możemy już utworzyć kartę opisu stanowiska pracy. W tym celu "
    "wybieramy przycisk \"Utwórz kartę opisu stanowiska pracy\".");
// Step 4's information once the editor has saved a card.
const QString kCreatedInfo = QStringLiteral(
    "Karta opisu stanowiska pracy została utworzona. Możemy ją w każdym momencie wydrukować, wybierając przycisk "
    "\"Drukuj\", lub powrócić do edycji przyciskiem \"Popraw kartę opisu stanowiska pracy\".");

// The wizard with the card editor played by the test, and the pick lists too unless realPicks is set; an unset
// pick answers with an entry of its kind.
class TestWizard : public FakeCardOpeners, public TTarvolimiaStartForm
{
public:
    // Base classes are built in declaration order, so the FakeCardOpeners part exists before the
    // form receives a reference to it. This is how the form's editor and list calls reach the
    // test's fakes.
    TestWizard() : TTarvolimiaStartForm(static_cast<FakeCardOpeners &>(*this))
    {
        // For kind "firm" this gives id "pickedfirm" and name "Wybrany firm". The tests tell a
        // pick from a record found on disk by these two prefixes.
        pickAnswer = [](const std::string &kind, QString &id, QString &name) {
            id = QStringLiteral("picked") + QString::fromStdString(kind);
            name = QStringLiteral("Wybrany ") + QString::fromStdString(kind);
            return true;
        };
    }
};

// The editor of a new card that saves it as cardName under cardId.
std::function<int(const CardEditorInputs &, QString &, QString &)> Saving(const QString &cardId,
                                                                          const QString &cardName)
{
    // Returning 1 stands for a confirmed editor; the tests use 0 for one that was left without
    // saving.
    return [cardId, cardName](const CardEditorInputs &, QString &id, QString &name) {
        id = cardId;
        name = cardName;
        return 1;
    };
}

class QuickStartWizardTest : public testing::Test
{
protected:
    // Every test starts as an administrator with an empty rights string and all three view
    // switches off. In that state a kind with exactly one record is taken without opening its
    // list.
    void SetUp() override
    {
        CreateDataFolderTree();
        IsAdministrator = true;
        CurrentUserRights.clear();
        AppSettings.FirmView = 0;
        AppSettings.FormView = 0;
        AppSettings.ProfilView = 0;
    }

    // Opens the wizard, waits for its start timer, runs act, closes it with "Zamknij" of the step shown.
    static void Run(TestWizard &wizard, const std::function<void(TestWizard &)> &act,
                    const std::function<void(ModalDriver &, TestWizard &)> &armChildren = {})
    {
        ModalDriver driver;
        // The wizard is driven from inside its own modal run. It is closed through the "Zamknij"
        // of the step shown: Step counts from 0, button names from 1. It is closed only if act
        // left it open.
        driver.Expect<TestWizard>([&act](TestWizard &form) {
            WaitStarted(form, kPrefix);
            act(form);
            if (form.isVisible())
                Click(form, QStringLiteral("Close%1").arg(form.Step + 1));
        });
        // Expectations for child windows are armed after the wizard's own and before the modal run
        // starts, so the driver meets them while act clicks.
        if (armChildren)
            armChildren(driver, wizard);
        // The wizard's modal run is expected to return 0 however it was closed here; Done confirms
        // every armed expectation was met.
        EXPECT_EQ(ExecModal(nullptr, wizard), 0);
        EXPECT_TRUE(driver.Done());
    }

    static void Click(QWidget &form, const QString &button)
    {
        ClickChild(form, kPrefix + button + QStringLiteral("Label"));
    }

    static bool Enabled(QWidget &form, const QString &button)
    {
        // Buttons are image-and-label pairs; it is the label's enabled state that is checked.
        return form.findChild<QLabel *>(kPrefix + button + QStringLiteral("Label"))->isEnabled();
    }

    static QString Edit(QWidget &form, int step)
    {
        // Edit fields and info memos are numbered from 1 like the pages, unlike Step.
        return form.findChild<QLineEdit *>(kPrefix + QStringLiteral("Edit%1").arg(step))->text();
    }

    static QString Info(QWidget &form, int step)
    {
        return form.findChild<Platform::ReadOnlyMemo *>(kPrefix + QStringLiteral("Info%1Text").arg(step))
            ->toPlainText();
    }

    // Chooses in steps 1 to 3 and goes on to step 4.
    static void ChooseAll(TestWizard &form)
    {
        Click(form, QStringLiteral("Firm"));
        Click(form, QStringLiteral("Next1"));
        Click(form, QStringLiteral("Form"));
        Click(form, QStringLiteral("Next2"));
        Click(form, QStringLiteral("Profil"));
        Click(form, QStringLiteral("Next3"));
        ASSERT_EQ(form.Step, 3);
    }

    // The step shown: its caption, its page filling the window, the others collapsed, and its memos alone enabled.
    static void ExpectStepShown(TestWizard &form, int step)
    {
        EXPECT_EQ(form.Step, step);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Wersja dla niecierpliwych - krok %1 z 4").arg(step + 1));
        for (int i = 0; i < TTarvolimiaStartForm::kSteps; ++i) {
            SCOPED_TRACE(i);
            auto *panel = form.findChild<QWidget *>(kPrefix + QStringLiteral("Panel%1").arg(i + 1));
            // Pages not shown are collapsed to width 0 but keep the full height; the help and info
            // memos are enabled only on the shown page.
            EXPECT_EQ(panel->isVisible(), i == step);
            EXPECT_EQ(panel->width(), i == step ? form.width() : 0);
            EXPECT_EQ(panel->geometry().height(), form.height());
            EXPECT_EQ(form.findChild<QWidget *>(kPrefix + QStringLiteral("Help%1Text").arg(i + 1))->isEnabled(),
                      i == step);
            EXPECT_EQ(form.findChild<QWidget *>(kPrefix + QStringLiteral("Info%1Text").arg(i + 1))->isEnabled(),
                      i == step);
        }
    }
};

TEST_F(QuickStartWizardTest, TheOnlyRecordsAreTakenAtOnceAndTheStepsKeepTheirChoices)
{
    const QString firm = NewFirm(QStringLiteral("Huta Szkła"));
    const QString form1 = NewTemplate(QStringLiteral("Pełny"));
    const QString profile = NewProfile(QStringLiteral("Kierownik"));
    TestWizard wizard;
    Run(wizard, [&](TestWizard &form) {
        ExpectStepShown(form, 0);
        // Next1 stays disabled until a company is chosen, and clicking it then must leave the
        // wizard on step 0.
        EXPECT_FALSE(Enabled(form, QStringLiteral("Next1"))) << "no company chosen yet";
        Click(form, QStringLiteral("Next1"));
        ExpectStepShown(form, 0);

        Click(form, QStringLiteral("Firm"));
        // With one company on disk and its view switch off, the Firm button takes that record at
        // once.
        EXPECT_EQ(Edit(form, 1), QStringLiteral("Huta Szkła"));
        EXPECT_TRUE(Enabled(form, QStringLiteral("Next1")));
        Click(form, QStringLiteral("Next1"));
        ExpectStepShown(form, 1);
        EXPECT_FALSE(Enabled(form, QStringLiteral("Next2")));
        Click(form, QStringLiteral("Form"));
        Click(form, QStringLiteral("Next2"));
        ExpectStepShown(form, 2);
        EXPECT_FALSE(Enabled(form, QStringLiteral("Next3")));
        Click(form, QStringLiteral("Profil"));
        Click(form, QStringLiteral("Next3"));
        ExpectStepShown(form, 3);
        EXPECT_EQ(Info(form, 4), kStep4Info);
        // Print stays disabled until the editor has saved a card.
        EXPECT_FALSE(Enabled(form, QStringLiteral("Print"))) << "no card saved yet";

        // Back buttons carry their page's number: Back4 goes from step 3 to step 2, and so on down
        // to step 0. There is no Back1.
        for (const int back : {4, 3, 2})
            Click(form, QStringLiteral("Back%1").arg(back));
        ExpectStepShown(form, 0);
        // Going back keeps all three choices, and Next1 and Next2 are enabled again without
        // choosing anew.
        EXPECT_EQ(Edit(form, 1), QStringLiteral("Huta Szkła"));
        EXPECT_EQ(Edit(form, 2), QStringLiteral("Pełny"));
        EXPECT_EQ(Edit(form, 3), QStringLiteral("Kierownik"));
        EXPECT_TRUE(Enabled(form, QStringLiteral("Next1")));
        Click(form, QStringLiteral("Next1"));
        EXPECT_TRUE(Enabled(form, QStringLiteral("Next2")));
    });
    // picks records each list the fake was asked to open; with one record per kind none opens.
    EXPECT_TRUE(wizard.picks.empty()) << "no list opens for the only record of its kind";
    EXPECT_EQ(wizard.Chosen.firm.id, firm);
    EXPECT_EQ(wizard.Chosen.form.id, form1);
    EXPECT_EQ(wizard.Chosen.form.name, QStringLiteral("Pełny"));
    EXPECT_EQ(wizard.Chosen.profile.id, profile);
    EXPECT_EQ(wizard.Chosen.profile.name, QStringLiteral("Kierownik"));
}

TEST_F(QuickStartWizardTest, EachChoiceOpensItsListUnlessItsOnlyRecordIsTaken)
{
    struct Case
    {
        const char *name;
        int firms;
        int templates;
        int profiles;
        quint8 firmView, formView, profilView;
        std::vector<std::string> asked;
    };
    // A kind's list opens when it has no records, two or more, or its view switch is on. When all
    // switches are on, the lists are asked in the order firm, form, profil.
    const Case cases[] = {
        {"one of each, switches off", 1, 1, 1, 0, 0, 0, {}},
        {"no company", 0, 1, 1, 0, 0, 0, {"firm"}},
        {"two companies", 2, 1, 1, 0, 0, 0, {"firm"}},
        {"company view on", 1, 1, 1, 1, 0, 0, {"firm"}},
        {"no template", 1, 0, 1, 0, 0, 0, {"form"}},
        {"template view on", 1, 1, 1, 0, 1, 0, {"form"}},
        {"two profiles", 1, 1, 2, 0, 0, 0, {"profil"}},
        {"profile view on", 1, 1, 1, 0, 0, 1, {"profil"}},
        {"every view on", 1, 1, 1, 1, 1, 1, {"firm", "form", "profil"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case empties the three record folders, since records from earlier cases would
        // otherwise add to the counts.
        for (const QString &folder : {CompanyFolder(), TemplateFolder(), ProfileFolder()}) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        for (int i = 0; i < c.firms; ++i)
            NewFirm(QStringLiteral("Huta %1").arg(i));
        for (int i = 0; i < c.templates; ++i)
            NewTemplate(QStringLiteral("Pełny %1").arg(i));
        for (int i = 0; i < c.profiles; ++i)
            NewProfile(QStringLiteral("Kierownik %1").arg(i));
        AppSettings.FirmView = c.firmView;
        AppSettings.FormView = c.formView;
        AppSettings.ProfilView = c.profilView;

        TestWizard wizard;
        Run(wizard, [](TestWizard &form) { ChooseAll(form); });
        EXPECT_EQ(wizard.PickedKinds(), c.asked);
        // A kind's chosen id and name come from the fake pick (prefixes "picked" and "Wybrany")
        // exactly when that kind's list was asked for. Otherwise they come from the sole record on
        // disk.
        for (const auto &[kind, id, name] : {std::tuple{"firm", wizard.Chosen.firm.id, wizard.Chosen.firm.name},
                                             {"form", wizard.Chosen.form.id, wizard.Chosen.form.name},
                                             {"profil", wizard.Chosen.profile.id, wizard.Chosen.profile.name}}) {
            SCOPED_TRACE(kind);
            const bool asked = std::find(c.asked.begin(), c.asked.end(), kind) != c.asked.end();
            EXPECT_EQ(id.startsWith(QStringLiteral("picked")), asked);
            EXPECT_EQ(name.startsWith(QStringLiteral("Wybrany")), asked);
        }
    }
}

TEST_F(QuickStartWizardTest, APickOffersThePresentChoiceAndACancelledPickKeepsIt)
{
    NewFirm(QStringLiteral("Huta"));
    NewFirm(QStringLiteral("Bank"));
    TestWizard wizard;
    bool cancel = false;
    // With two companies every Firm click opens the list. The first click answers f1/Bank; the
    // second, after cancel is set, returns false.
    wizard.pickAnswer = [&cancel](const std::string &, QString &id, QString &name) {
        if (cancel)
            return false;
        id = QStringLiteral("f1");
        name = QStringLiteral("Bank");
        return true;
    };
    Run(wizard, [&](TestWizard &form) {
        Click(form, QStringLiteral("Firm"));
        cancel = true;
        Click(form, QStringLiteral("Firm"));
        // Alpha 255 means the wizard is fully opaque again once the list returns.
        EXPECT_EQ(WindowAlpha(&form), 255);
        // The cancelled pick keeps the earlier choice and Next1 stays enabled.
        EXPECT_EQ(Edit(form, 1), QStringLiteral("Bank"));
        EXPECT_TRUE(Enabled(form, QStringLiteral("Next1")));
    });
    ASSERT_EQ(wizard.picks.size(), 2u);
    // The first list opens with nothing preselected; the second gets the present choice's id f1.
    EXPECT_EQ(wizard.picks[0].preselectId, QString());
    EXPECT_EQ(wizard.picks[1].preselectId, QStringLiteral("f1"));
    EXPECT_EQ(wizard.Chosen.firm.id, QStringLiteral("f1"));
    EXPECT_EQ(wizard.Chosen.firm.name, QStringLiteral("Bank"));
}

TEST_F(QuickStartWizardTest, WithNoCompanyTheListStillOpensAndACompanyMadeThereIsPicked)
{
    TestWizard wizard;
    // realPicks makes the form open the real company list instead of the fake answer, so the list
    // and the company editor are driven below.
    wizard.realPicks = true;
    Run(
        wizard,
        [](TestWizard &form) {
            Click(form, QStringLiteral("Firm"));
            EXPECT_EQ(WindowAlpha(&form), 255);
            EXPECT_EQ(Edit(form, 1), QStringLiteral("Nowa firma"));
            EXPECT_TRUE(Enabled(form, QStringLiteral("Next1")));
        },
        [](ModalDriver &driver, TestWizard &form) {
            // The list starts empty. Add opens the company editor modally, so the editor
            // expectation armed next is met during that click. Get then takes the new company back
            // to the wizard.
            ExpectChild<TTarvolimiaFirmForm>(driver, form, [](TTarvolimiaFirmForm &list) {
                WaitStarted(list, QStringLiteral("TarvolimiaFirm"));
                EXPECT_EQ(Items(list, QStringLiteral("TarvolimiaFirm")), QStringList());
                ClickChild(list, QStringLiteral("TarvolimiaFirmAddLabel"));
                ClickChild(list, QStringLiteral("TarvolimiaFirmGetLabel"));
            });
            driver.Expect<QWidget>([](QWidget &editor) {
                WaitStarted(editor, QStringLiteral("TarvolimiaFirmEdit"));
                editor.findChild<QLineEdit *>(QStringLiteral("TarvolimiaFirmEditEdit1"))
                    ->setText(QStringLiteral("Nowa firma"));
                ClickChild(editor, QStringLiteral("TarvolimiaFirmEditSaveLabel"));
            });
        });
    std::vector<EntryRow> rows;
    ScanCompanies(rows);
    ASSERT_EQ(rows.size(), 1u);
    // The scanned row's id is compared after trimming.
    EXPECT_EQ(wizard.Chosen.firm.id, rows.front().id.trimmed());
    EXPECT_EQ(wizard.Chosen.firm.name, QStringLiteral("Nowa firma"));
}

TEST_F(QuickStartWizardTest, TheCardIsCreatedOnceAndThenCorrectedWhateverIsChosenLater)
{
    const QString firm = NewFirm(QStringLiteral("Huta"));
    const QString form1 = NewTemplate(QStringLiteral("Pełny"));
    const QString profile = NewProfile(QStringLiteral("Kierownik"));
    TestWizard wizard;
    // The first Card click creates card c0ffee named "Kierownik zmiany"; afterwards the button's
    // caption turns to correcting and Print is enabled.
    wizard.editor = Saving(QStringLiteral("c0ffee"), QStringLiteral("Kierownik zmiany"));
    Run(wizard, [&](TestWizard &form) {
        ChooseAll(form);
        Click(form, QStringLiteral("Card"));
        EXPECT_EQ(Edit(form, 4), QStringLiteral("Kierownik zmiany"));
        EXPECT_EQ(Info(form, 4), kCreatedInfo);
        EXPECT_EQ(form.TarvolimiaStartCard->Label()->text(), QStringLiteral("Popraw kartę opisu stanowiska pracy"));
        EXPECT_TRUE(Enabled(form, QStringLiteral("Print")));

        // Another company afterwards changes nothing of the card.
        AppSettings.FirmView = 1;
        for (const int back : {4, 3, 2})
            Click(form, QStringLiteral("Back%1").arg(back));
        Click(form, QStringLiteral("Firm"));
        EXPECT_EQ(Edit(form, 1), QStringLiteral("Wybrany firm"));
        for (const int next : {1, 2, 3})
            Click(form, QStringLiteral("Next%1").arg(next));
        EXPECT_EQ(Edit(form, 4), QStringLiteral("Kierownik zmiany"));

        // A correction that reports another id still updates the name only: CreatedCardId stays
        // c0ffee, as checked after the run.
        form.editor = Saving(QStringLiteral("other"), QStringLiteral("Kierownik działu"));
        Click(form, QStringLiteral("Card"));
        EXPECT_EQ(Edit(form, 4), QStringLiteral("Kierownik działu"));
        // Returning 0 leaves the shown name as it was, even though the editor wrote a name.
        form.editor = [](const CardEditorInputs &, QString &, QString &name) {
            name = QStringLiteral("Porzucona");
            return 0;
        };
        Click(form, QStringLiteral("Card"));
        EXPECT_EQ(Edit(form, 4), QStringLiteral("Kierownik działu")) << "a cancelled editor changes nothing";
    });
    EXPECT_EQ(wizard.CreatedCardId, QStringLiteral("c0ffee"));
    EXPECT_EQ(wizard.CreatedCardName, QStringLiteral("Kierownik działu"));
    // Three calls: one creation and two corrections. The creation gets the three chosen records
    // and no card. Each correction gets only CardId c0ffee, with the origin and card name empty.
    ASSERT_EQ(wizard.editorCalls.size(), 3u);
    const CardEditorInputs &create = wizard.editorCalls[0];
    EXPECT_EQ(create.CardEditMode, 0);
    EXPECT_EQ(create.ViewOnly, 0);
    EXPECT_EQ(create.Origin.firm.id, firm);
    EXPECT_EQ(create.Origin.firm.name, QStringLiteral("Huta"));
    EXPECT_EQ(create.Origin.form.id, form1);
    EXPECT_EQ(create.Origin.form.name, QStringLiteral("Pełny"));
    EXPECT_EQ(create.Origin.profile.id, profile);
    EXPECT_EQ(create.Origin.profile.name, QStringLiteral("Kierownik"));
    EXPECT_EQ(create.CardId, QString());
    EXPECT_EQ(create.CardName, QString());
    for (std::size_t i = 1; i < wizard.editorCalls.size(); ++i) {
        SCOPED_TRACE(i);
        const CardEditorInputs &correct = wizard.editorCalls[i];
        EXPECT_EQ(correct.CardEditMode, 0);
        EXPECT_EQ(correct.ViewOnly, 0);
        for (const QString &field :
             {correct.Origin.firm.id, correct.Origin.firm.name, correct.Origin.form.id, correct.Origin.form.name,
              correct.Origin.profile.id, correct.Origin.profile.name, correct.CardName})
            EXPECT_EQ(field, QString());
        EXPECT_EQ(correct.CardId, QStringLiteral("c0ffee"));
    }
}

TEST_F(QuickStartWizardTest, NothingIsCreatedUntilTheEditorSavesACard)
{
    NewFirm(QStringLiteral("Huta"));
    NewTemplate(QStringLiteral("Pełny"));
    NewProfile(QStringLiteral("Kierownik"));
    TestWizard wizard;
    Run(wizard, [](TestWizard &form) {
        ChooseAll(form);
        const auto expectNoCard = [&form] {
            EXPECT_EQ(form.CreatedCardId, QString());
            EXPECT_EQ(Edit(form, 4), QString());
            EXPECT_EQ(Info(form, 4), kStep4Info);
            EXPECT_EQ(form.TarvolimiaStartCard->Label()->text(), QStringLiteral("Utwórz kartę opisu stanowiska pracy"));
            EXPECT_FALSE(Enabled(form, QStringLiteral("Print")));
            EXPECT_EQ(form.Step, 3);
        };
        // The first editor returns 0 despite filling an id. The second confirms but gives an empty
        // id. Neither may turn the wizard to correction: no card id, no name, the same info and
        // caption, and Print still disabled.
        form.editor = [](const CardEditorInputs &, QString &id, QString &name) {
            id = QStringLiteral("c0ffee");
            name = QStringLiteral("Rezygnacja");
            return 0;
        };
        Click(form, QStringLiteral("Card"));
        expectNoCard();
        // A confirmed editor that gives no id has written nothing there is to correct or print.
        form.editor = Saving(QString(), QStringLiteral("Bez zapisu"));
        Click(form, QStringLiteral("Card"));
        expectNoCard();
    });
    ASSERT_EQ(wizard.editorCalls.size(), 2u);
    // Because nothing was created, the second call again opens a new card rather than correcting
    // one.
    EXPECT_EQ(wizard.editorCalls[1].CardId, QString()) << "still a new card";
}

TEST_F(QuickStartWizardTest, CreatingAsksForNoRightAndPrintingForItsOwn)
{
    struct Case
    {
        const char *name;
        bool administrator;
        QString rights;
        bool prints;
    };
    // Rights are a tab-delimited list of codes. The second case's list allows printing and the
    // fourth's does not; an administrator needs none.
    const Case cases[] = {
        {"administrator", true, QString(), true},
        {"right to print", false, QStringLiteral("\t1200\t1305\t"), true},
        {"no rights at all", false, QString(), false},
        {"other card rights", false, QStringLiteral("\t1301\t1303\t"), false},
    };
    NewFirm(QStringLiteral("Huta"));
    NewTemplate(QStringLiteral("Pełny"));
    NewProfile(QStringLiteral("Kierownik"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IsAdministrator = c.administrator;
        CurrentUserRights = c.rights;
        TestWizard wizard;
        wizard.editor = Saving(QStringLiteral("c0ffee"), QStringLiteral("Kierownik zmiany"));
        Run(
            wizard,
            [](TestWizard &form) {
                ChooseAll(form);
                // Creating needs no right, so the editor is called once in every case. Print then
                // either calls the editor again or shows the refusal message; either way Print
                // stays enabled and the wizard opaque.
                Click(form, QStringLiteral("Card"));
                Click(form, QStringLiteral("Print"));
                EXPECT_EQ(WindowAlpha(&form), 255);
                EXPECT_TRUE(Enabled(form, QStringLiteral("Print")));
            },
            [&c](ModalDriver &driver, TestWizard &form) {
                // The refusal message is expected only in the cases without the print right, and
                // is closed by its close box.
                if (!c.prints) {
                    ExpectChild<TTarvolimiaMessageForm>(driver, form, [](TTarvolimiaMessageForm &message) {
                        EXPECT_EQ(message.MessageText, kRefusal);
                        ClickCloseBox(message);
                    });
                }
            });
        ASSERT_EQ(wizard.editorCalls.size(), c.prints ? 2u : 1u) << "the card is made whatever the rights";
        if (c.prints) {
            const CardEditorInputs &print = wizard.editorCalls[1];
            // Printing opens the saved card in mode 2, view-only, with only CardId filled.
            EXPECT_EQ(print.CardEditMode, 2);
            EXPECT_EQ(print.ViewOnly, 1);
            EXPECT_EQ(print.CardId, QStringLiteral("c0ffee"));
            for (const QString &field :
                 {print.Origin.firm.id, print.Origin.firm.name, print.Origin.form.id, print.Origin.form.name,
                  print.Origin.profile.id, print.Origin.profile.name, print.CardName})
                EXPECT_EQ(field, QString());
        }
    }
}

TEST_F(QuickStartWizardTest, TheCardEditorGetsTheChosenRecords)
{
    const QString firm = NewFirm(QStringLiteral("Huta"));
    const QString form1 = NewTemplate(QStringLiteral("Pełny"));
    const QString profile = NewProfile(QStringLiteral("Kierownik"));
    // The wizard built without fakes opens the real card editor, whose fields are checked
    // directly. Closing it by its close box leaves no card created.
    TTarvolimiaStartForm wizard;
    ModalDriver driver;
    driver.Expect<TTarvolimiaStartForm>([](TTarvolimiaStartForm &form) {
        WaitStarted(form, kPrefix);
        for (const char *button : {"Firm", "Next1", "Form", "Next2", "Profil", "Next3", "Card"})
            Click(form, QString::fromLatin1(button));
        EXPECT_EQ(form.CreatedCardId, QString()) << "the editor was left without a save";
        Click(form, QStringLiteral("Close4"));
    });
    ExpectChild<TTarvolimiaCardEditForm>(driver, wizard, [&](TTarvolimiaCardEditForm &editor) {
        EXPECT_EQ(editor.CardEditMode, 0);
        EXPECT_EQ(editor.ViewOnly, 0);
        EXPECT_EQ(editor.FirmId, firm);
        EXPECT_EQ(editor.FirmName, QStringLiteral("Huta"));
        EXPECT_EQ(editor.FormId, form1);
        EXPECT_EQ(editor.FormName, QStringLiteral("Pełny"));
        EXPECT_EQ(editor.ProfilId, profile);
        EXPECT_EQ(editor.ProfilName, QStringLiteral("Kierownik"));
        EXPECT_EQ(editor.CardId, QString());
        ClickCloseBox(editor);
    });
    EXPECT_EQ(ExecModal(nullptr, wizard), 0);
}

TEST_F(QuickStartWizardTest, AKindWhoseFilesAllFailIsReportedOnceAndItsListStillOpens)
{
    NewFirm(QStringLiteral("Huta"));
    // Folders named like a template and a profile file make those records unreadable. Each failing
    // kind is reported by one error form, and its list is still asked for. The company, with one
    // readable record, is taken without a list.
    ASSERT_TRUE(QDir().mkpath(TemplateFolder() + QStringLiteral("zavo.form.f01de4.xml")));
    ASSERT_TRUE(QDir().mkpath(ProfileFolder() + QStringLiteral("zavo.profil.f01de4.xml")));
    TestWizard wizard;
    Run(
        wizard,
        [](TestWizard &form) {
            EXPECT_EQ(WindowAlpha(&form), 255);
            ChooseAll(form);
        },
        [](ModalDriver &driver, TestWizard &form) {
            for (int i = 0; i < 2; ++i)
                ExpectChild<TTarvolimiaErrorForm>(driver, form);
        });
    EXPECT_EQ(wizard.PickedKinds(), (std::vector<std::string>{"form", "profil"}));
}

TEST_F(QuickStartWizardTest, Layout)
{
    TestWizard wizard;
    Run(wizard, [](TestWizard &form) {
        // The wizard window is fixed at 594 by 284.
        EXPECT_EQ(form.size(), QSize(594, 284));
        const QString help = QStringLiteral(
            "Okienko umożliwia w czterech krokach utworzenie karty opisu stanowiska pracy. W każdym kroku znajduje się "
            "tekst wyjaśniający, co należy wykonać, aby przejść do kolejnego kroku. Pomiędzy krokami poruszamy się "
            "przyciskami \"Wstecz\" i \"Dalej\". Zawsze możemy zrezygnować, wybierając przycisk \"Zamknij\".");
        struct Page
        {
            const char *caption;
            const char *act;
            const char *actCaption;
            const char *info;
        };
        const Page pages[] = {
            {"Wybrana firma", "Firm", "Wybierz firmę", "Pierwszym krokiem"},
            {"Wybrany formularz", "Form", "Wybierz formularz", "Drugim krokiem"},
            {"Wybrany profil kompetencyjny", "Profil", "Wybierz profil kompetencyjny", "Trzecim krokiem"},
            {"Nazwa opisanego stanowiska pracy", "Card", "Utwórz kartę opisu stanowiska pracy", "Wszystkie niezbędne"},
        };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Page &page = pages[i];
            const QString n = QString::number(i + 1);
            // Builds a page part's name: part("Bevel", "b") on page 1 gives "Bevel1b". The action
            // buttons (Firm, Form, Profil, Card) carry no page number.
            const auto part = [&n](const char *before, const char *after = "") {
                return std::string(before) + n.toStdString() + after;
            };
            auto *panel = form.findChild<QWidget *>(kPrefix + QStringLiteral("Panel") + n);
            EXPECT_EQ(
                form.findChild<Platform::ReadOnlyMemo *>(kPrefix + QStringLiteral("Help%1Text").arg(n))->toPlainText(),
                help);
            EXPECT_TRUE(Info(form, i + 1).startsWith(QString::fromUtf8(page.info)));
            EXPECT_FALSE(form.findChild<QLineEdit *>(kPrefix + QStringLiteral("Edit") + n)->isEnabled());
            std::vector<LayoutPart> parts{
                {part("Image"), QRect(8, 8, 48, 48)},
                {part("Help", "Text"), QRect(70, 8, 516, 50)},
                {part("Bevel", "b"), QRect(8, 64, 578, 2)},
                {part("Info", "Text"), QRect(8, 72, 578, 98)},
                {part("Label"), QRect(8, 183, 0, 0), page.caption},
                {part("Edit"), QRect(190, 180, 396, 21)},
                {std::string(page.act) + "Image", QRect(8, 209, 24, 24)},
                {std::string(page.act) + "Label", QRect(38, 217, 0, 0), page.actCaption},
                {part("Bevel", "c"), QRect(8, 245, 578, 2)},
                {part("Close", "Image"), QRect(506, 253, 24, 24)},
                {part("Close", "Label"), QRect(536, 261, 0, 0), "Zamknij"},
            };
            // Wstecz appears only from page 2 on. Pages 1 to 3 end with Dalej, while page 4 puts
            // Drukuj in the same slot at 426,253.
            if (i > 0) {
                parts.push_back({part("Back", "Image"), QRect(346, 253, 24, 24)});
                parts.push_back({part("Back", "Label"), QRect(376, 261, 0, 0), "Wstecz"});
            }
            if (i < 3) {
                parts.push_back({part("Next", "Image"), QRect(426, 253, 24, 24)});
                parts.push_back({part("Next", "Label"), QRect(456, 261, 0, 0), "Dalej"});
            } else {
                parts.push_back({"PrintImage", QRect(426, 253, 24, 24)});
                parts.push_back({"PrintLabel", QRect(456, 261, 0, 0), "Drukuj"});
            }
            ASSERT_EQ(form.Step, i);
            // Pages not shown are collapsed to width 0, so each page is checked while it is the
            // shown step.
            ExpectLayout(*panel, parts, kPrefix);
            // Choosing and then pressing Next moves to the following page for the next round; on
            // page 4 there is nothing further.
            if (i < 3) {
                Click(form, QString::fromLatin1(page.act));
                Click(form, QStringLiteral("Next") + n);
            }
        }
    });
}

} // namespace
