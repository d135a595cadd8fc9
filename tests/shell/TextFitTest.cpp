// Every text of the program fits the control that shows it: every window of the main program and of the launcher
// is opened in turn, in each of its states that changes a text, in the regular and in the bold colour scheme, and
// each visible caption, button label and drop-down is measured in the face the program uses.

#include "cards/TarvolimiaCardCode.h"
#include "cards/TarvolimiaCardEditCode.h"
#include "cards/TarvolimiaCardEditDateCode.h"
#include "cards/TarvolimiaCardEditLevelCode.h"
#include "cards/TarvolimiaCardEditLineCode.h"
#include "cards/TarvolimiaCardEditMemoCode.h"
#include "cards/TarvolimiaCardEditPathCode.h"
#include "cards/TarvolimiaCardEditSelectCode.h"
#include "cards/TarvolimiaFirmCode.h"
#include "cards/TarvolimiaFirmEditCode.h"
#include "cards/TarvolimiaFormCode.h"
#include "cards/TarvolimiaFormEditCode.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/StartTimer.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaProgressCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/TarvolimiaSelectCode.h"
#include "core/ui/TarvolimiaWarningCode.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/TarvolimiaLibraryActionCode.h"
#include "dictionaries/TarvolimiaLibraryActionEditCode.h"
#include "dictionaries/TarvolimiaLibraryCertCode.h"
#include "dictionaries/TarvolimiaLibraryCertEditCode.h"
#include "dictionaries/TarvolimiaLibraryCode.h"
#include "dictionaries/TarvolimiaLibraryCompetencesCode.h"
#include "dictionaries/TarvolimiaLibraryCompetencesEditCode.h"
#include "dictionaries/TarvolimiaLibraryEducationCode.h"
#include "dictionaries/TarvolimiaLibraryEducationEditCode.h"
#include "dictionaries/TarvolimiaLibraryEventCode.h"
#include "dictionaries/TarvolimiaLibraryEventEditCode.h"
#include "dictionaries/TarvolimiaLibraryLearnCode.h"
#include "dictionaries/TarvolimiaLibraryLearnEditCode.h"
#include "dictionaries/TarvolimiaLibraryRoleCode.h"
#include "dictionaries/TarvolimiaLibraryRoleEditCode.h"
#include "dictionaries/TarvolimiaLibrarySpecCode.h"
#include "dictionaries/TarvolimiaLibrarySpecEditCode.h"
#include "dictionaries/TarvolimiaLibraryTaskCode.h"
#include "dictionaries/TarvolimiaLibraryTaskEditCode.h"
#include "dictionaries/TarvolimiaLibraryToolsCode.h"
#include "dictionaries/TarvolimiaLibraryToolsEditCode.h"
#include "dictionaries/TarvolimiaLibraryWkpiCode.h"
#include "dictionaries/TarvolimiaLibraryWkpiEditCode.h"
#include "dictionaries/TarvolimiaLibraryWoCoCode.h"
#include "dictionaries/TarvolimiaLibraryWoCoEditCode.h"
#include "dictionaries/TarvolimiaLibraryYearCode.h"
#include "dictionaries/TarvolimiaLibraryYearEditCode.h"
#include "dictionaries/TarvolimiaProfilCode.h"
#include "dictionaries/TarvolimiaProfilEditCode.h"
#include "launcher/StartMainCode.h"
#include "launcher/StartMessageCode.h"
#include "launcher/StartQuestionCode.h"
#include "shell/TarvolimiaAboutCode.h"
#include "shell/TarvolimiaAdminCode.h"
#include "shell/TarvolimiaColorsCode.h"
#include "shell/TarvolimiaConfigCode.h"
#include "shell/TarvolimiaLoginCode.h"
#include "shell/TarvolimiaSetupCode.h"
#include "shell/TarvolimiaSetupEditCode.h"
#include "shell/TarvolimiaSetupRightCode.h"
#include "shell/TarvolimiaStartCode.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>

#include "tests/cards/CardsTestSupport.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// The records the windows show, one of each kind, so that every list has a row and every choice is made.
struct Records
{
    // Id returned by NewFirm; the card editor visit passes it as FirmId.
    QString firm;
    QString form;
    QString profile;
    // Passed to WriteNewEntry in the test, then handed to both actions windows as OwnerTaskId.
    QString task;
    // Id returned by WriteUserFile; the user edit and user rights visits use it as EntryId, so
    // both windows open on a stored record.
    QString user;
};

// Measures the windows as the walk meets them; each misfit names the colour scheme, the window visited (and the
// window it opened, by its caption), the state it was in and the control.
class Walk
{
public:
    // The scheme name starts every misfit this walk records, so the two passes can be told apart
    // in the final report.
    explicit Walk(const QString &scheme) : scheme_(scheme) {}

    // Holds until the next call; every Measure in between is filed under this window name,
    // including windows the visited one opens.
    void Visiting(const char *window) { visiting_ = QString::fromLatin1(window); }

    // Builds the name of the measured state and lets AddTextMisfits append one entry per misfit to
    // misfits. For instance the scheme "bold", the visit "login", the window's own title and the
    // state "password shown" give [bold] login: "<title>" (password shown).
    void Measure(QWidget &window, const QString &state = QString())
    {
        QString name = QStringLiteral("[%1] %2: \"%3\"").arg(scheme_, visiting_, window.windowTitle());
        // Without a state the parenthesised part is left off.
        if (!state.isEmpty())
            name += QStringLiteral(" (%1)").arg(state);
        AddTextMisfits(window, name, misfits);
    }

    // Public so that the test can collect it once the walk has gone through every window.
    QStringList misfits;

private:
    QString scheme_;
    QString visiting_;
};

// Processes events until every start timer of window has run.
void WaitStarted(QWidget &window)
{
    // One three-second deadline covers the whole wait, not each pass of the loop.
    const QDeadlineTimer deadline(3000);
    // findChildren searches the whole widget tree, so a start timer on a nested child also holds
    // the wait.
    const auto running = [&window] {
        for (const StartTimer *timer : window.findChildren<StartTimer *>()) {
            if (timer->isActive())
                return true;
        }
        return false;
    };
    // Events are handled in slices of at most 10 ms, so the check runs again soon after each timer
    // fires.
    while (running() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A timer that never fired is reported, but the window is still measured in whatever state it
    // reached.
    EXPECT_FALSE(running()) << window.metaObject()->className() << ": a start timer never ran";
    // One more pass handles events that the last timer's slot posted, so the window is measured
    // after that work too.
    QCoreApplication::processEvents();
}

// Answers the next modal window: once started it is measured, act takes it on (through its other states, or to
// a window it opens, armed on the same driver), and a window still open is closed.
template <class Form = QWidget>
void Answer(ModalDriver &driver, Walk &walk, const std::function<void(Form &, ModalDriver &)> &act = {})
{
    // act is captured by value because the step runs later, when the modal window opens, after
    // Answer has returned; driver and walk are captured by reference and must outlive that moment.
    driver.Expect<Form>([&driver, &walk, act](Form &shown) {
        WaitStarted(shown);
        walk.Measure(shown);
        // act may arm further answers on this same driver before clicking whatever opens them, so
        // nested dialogs are met in turn.
        if (act)
            act(shown, driver);
        // act may already have closed the window, for instance with a save click; only a window
        // still shown is closed here.
        if (shown.isVisible())
            ModalDriver::CloseModal(&shown);
    });
}

// Opens form as the program opens its windows and answers it as above.
template <class Form> void Open(Form &form, Walk &walk, const std::function<void(Form &, ModalDriver &)> &act = {})
{
    // A fresh driver for each window; Done afterwards tells whether every step armed on it was
    // used.
    ModalDriver driver;
    Answer<Form>(driver, walk, act);
    // Blocks until form closes; the step armed just above runs while form is shown.
    ExecModal(nullptr, form);
    EXPECT_TRUE(driver.Done()) << form.metaObject()->className();
}

// A window opened on its own, with nothing to set before it is shown.
template <class Form> std::function<void(Walk &, const Records &)> Plain()
{
    // The returned visit ignores the records; each call builds and opens a new form.
    return [](Walk &walk, const Records &) {
        Form form;
        Open<Form>(form, walk);
    };
}

// Finds the child by object name and clicks it.
void Click(QWidget &window, const char *name)
{
    ClickChild(window, QString::fromLatin1(name));
}

// One entry of the walk: name labels the SCOPED_TRACE and every misfit, and visit opens the window
// and measures it.
struct WindowVisit
{
    const char *name;
    std::function<void(Walk &, const Records &)> visit;
};

const std::vector<WindowVisit> &Windows()
{
    // Built on first use and shared by both passes; no lambda captures anything, so everything a
    // visit needs comes in through its arguments.
    static const std::vector<WindowVisit> windows{
        // The main window is no modal dialog; it shows one of its two menu panels at a time.
        {"main window",
         [](Walk &walk, const Records &) {
             TTarvolimiaMainForm form(TestFolders());
             IsAdministrator = true;
             form.show();
             // The start timer is stopped right after show so it never fires during the measuring;
             // LayoutMenus is then called directly so the menus are laid out for the first
             // measure.
             form.TarvolimiaMainStartTimer->stop();
             form.LayoutMenus();
             walk.Measure(form, QStringLiteral("main menu"));
             // Switches to the other menu panel, which is measured as a second state.
             Click(form, "TarvolimiaMainMainMenuMoreLabel");
             walk.Measure(form, QStringLiteral("more options"));
             // Hidden so the next visit does not find the main window still shown; the form is
             // destroyed at the end of the lambda.
             form.hide();
         }},
        {"login",
         [](Walk &walk, const Records &) {
             TTarvolimiaLoginForm form;
             // The first measure, taken by Answer, has the password hidden; the view label then
             // switches to the second state.
             Open<TTarvolimiaLoginForm>(form, walk, [&walk](TTarvolimiaLoginForm &shown, ModalDriver &) {
                 Click(shown, "TarvolimiaLoginViewLabel");
                 walk.Measure(shown, QStringLiteral("password shown"));
             });
         }},
        // The wizard through its four steps to the card editor, and back with the card made.
        {"quick-start wizard",
         [](Walk &walk, const Records &) {
             TTarvolimiaStartForm form;
             // Each pair of clicks picks the one offered record and moves on a step; the sole
             // record is chosen without a list because the test sets the view settings to 0.
             Open<TTarvolimiaStartForm>(form, walk, [&walk](TTarvolimiaStartForm &shown, ModalDriver &driver) {
                 Click(shown, "TarvolimiaStartFirmLabel");
                 Click(shown, "TarvolimiaStartNext1Label");
                 walk.Measure(shown);
                 Click(shown, "TarvolimiaStartFormLabel");
                 Click(shown, "TarvolimiaStartNext2Label");
                 walk.Measure(shown);
                 Click(shown, "TarvolimiaStartProfilLabel");
                 Click(shown, "TarvolimiaStartNext3Label");
                 walk.Measure(shown);
                 // Armed before the card label click that opens the editor, so that editor is
                 // answered and measured as a window of this walk.
                 Answer<TTarvolimiaCardEditForm>(driver, walk, [](TTarvolimiaCardEditForm &editor, ModalDriver &) {
                     // The editor is given a non-empty name before Save; closing it through Save
                     // sends the wizard on to its "card made" state.
                     editor.TarvolimiaCardEditEdit->setText(QStringLiteral("Stanowisko"));
                     Click(editor, "TarvolimiaCardEditSaveLabel");
                 });
                 Click(shown, "TarvolimiaStartCardLabel");
                 walk.Measure(shown, QStringLiteral("card made"));
             });
         }},
        {"users", Plain<TTarvolimiaSetupForm>()},
        {"user edit",
         [](Walk &walk, const Records &records) {
             TTarvolimiaSetupEditForm form;
             // EntryId points the window at the user written in the test, so it opens filled.
             form.EntryId = records.user;
             Open<TTarvolimiaSetupEditForm>(form, walk);
         }},
        {"user rights",
         [](Walk &walk, const Records &records) {
             TTarvolimiaSetupRightForm form;
             form.EntryId = records.user;
             // The rights window gets the display name directly, as the users window would set it
             // before opening it.
             form.UserDisplayName = QStringLiteral("Anna Nowak");
             Open<TTarvolimiaSetupRightForm>(form, walk);
         }},
        {"administrator password",
         [](Walk &walk, const Records &) {
             TTarvolimiaAdminForm form;
             Open<TTarvolimiaAdminForm>(form, walk, [&walk](TTarvolimiaAdminForm &shown, ModalDriver &) {
                 Click(shown, "TarvolimiaAdminViewLabel");
                 walk.Measure(shown, QStringLiteral("passwords shown"));
             });
         }},
        // The configuration with its restore question and choice.
        {"configuration",
         [](Walk &walk, const Records &) {
             TTarvolimiaConfigForm form;
             Open<TTarvolimiaConfigForm>(form, walk, [&walk](TTarvolimiaConfigForm &shown, ModalDriver &driver) {
                 // Both answers are armed before the default label click that opens them: the
                 // question is confirmed with OK, and the choice window is measured and then
                 // closed.
                 Answer<TTarvolimiaQuestionForm>(driver, walk, [](TTarvolimiaQuestionForm &question, ModalDriver &) {
                     Click(question, "TarvolimiaQuestionOkLabel");
                 });
                 Answer<TTarvolimiaSelectForm>(driver, walk);
                 Click(shown, "TarvolimiaConfigDefaultLabel");
             });
         }},
        {"appearance", Plain<TTarvolimiaColorsForm>()},
        {"about", Plain<TTarvolimiaAboutForm>()},
        {"information", Plain<TTarvolimiaMessageForm>()},
        {"warning", Plain<TTarvolimiaWarningForm>()},
        {"critical error", Plain<TTarvolimiaErrorForm>()},
        {"progress",
         [](Walk &walk, const Records &) {
             // The progress window is shown without a modal loop; one pass of events lets it draw
             // before it is measured.
             TTarvolimiaProgressForm form;
             form.show();
             QCoreApplication::processEvents();
             walk.Measure(form);
             form.AllowClose = true;
             form.hide();
         }},
        {"dictionary menu", Plain<TTarvolimiaLibraryForm>()},
        {"competences", Plain<TTarvolimiaLibraryCompetencesForm>()},
        {"competence edit", Plain<TTarvolimiaLibraryCompetencesEditForm>()},
        {"roles", Plain<TTarvolimiaLibraryRoleForm>()},
        {"role edit", Plain<TTarvolimiaLibraryRoleEditForm>()},
        {"tools", Plain<TTarvolimiaLibraryToolsForm>()},
        {"tool edit", Plain<TTarvolimiaLibraryToolsEditForm>()},
        {"learning", Plain<TTarvolimiaLibraryLearnForm>()},
        {"learning edit", Plain<TTarvolimiaLibraryLearnEditForm>()},
        {"education", Plain<TTarvolimiaLibraryEducationForm>()},
        {"education edit", Plain<TTarvolimiaLibraryEducationEditForm>()},
        {"work conditions", Plain<TTarvolimiaLibraryWoCoForm>()},
        {"work condition edit", Plain<TTarvolimiaLibraryWoCoEditForm>()},
        {"years", Plain<TTarvolimiaLibraryYearForm>()},
        {"year edit", Plain<TTarvolimiaLibraryYearEditForm>()},
        {"events", Plain<TTarvolimiaLibraryEventForm>()},
        {"event edit", Plain<TTarvolimiaLibraryEventEditForm>()},
        {"certificates", Plain<TTarvolimiaLibraryCertForm>()},
        {"certificate edit", Plain<TTarvolimiaLibraryCertEditForm>()},
        {"specialisations", Plain<TTarvolimiaLibrarySpecForm>()},
        {"specialisation edit", Plain<TTarvolimiaLibrarySpecEditForm>()},
        {"key indicators", Plain<TTarvolimiaLibraryWkpiForm>()},
        {"key indicator edit", Plain<TTarvolimiaLibraryWkpiEditForm>()},
        {"tasks", Plain<TTarvolimiaLibraryTaskForm>()},
        {"task edit", Plain<TTarvolimiaLibraryTaskEditForm>()},
        {"actions",
         [](Walk &walk, const Records &records) {
             TTarvolimiaLibraryActionForm form;
             form.OwnerTaskId = records.task;
             form.OwnerTaskName = QStringLiteral("Zadanie");
             Open<TTarvolimiaLibraryActionForm>(form, walk);
         }},
        {"action edit",
         [](Walk &walk, const Records &records) {
             TTarvolimiaLibraryActionEditForm form;
             form.OwnerTaskId = records.task;
             Open<TTarvolimiaLibraryActionEditForm>(form, walk);
         }},
        {"profiles", Plain<TTarvolimiaProfilForm>()},
        {"profile editor", Plain<TTarvolimiaProfilEditForm>()},
        {"companies", Plain<TTarvolimiaFirmForm>()},
        {"company edit", Plain<TTarvolimiaFirmEditForm>()},
        {"templates", Plain<TTarvolimiaFormForm>()},
        {"template editor", Plain<TTarvolimiaFormEditForm>()},
        {"card list", Plain<TTarvolimiaCardForm>()},
        {"card editor",
         [](Walk &walk, const Records &records) {
             TTarvolimiaCardEditForm form;
             form.FirmId = records.firm;
             form.FirmName = QStringLiteral("Firma");
             form.FormId = records.form;
             form.FormName = QStringLiteral("Wzór");
             form.ProfilId = records.profile;
             form.ProfilName = QStringLiteral("Profil");
             Open<TTarvolimiaCardEditForm>(form, walk);
         }},
        {"card line", Plain<TTarvolimiaCardEditLineForm>()},
        {"card memo", Plain<TTarvolimiaCardEditMemoForm>()},
        {"card path", Plain<TTarvolimiaCardEditPathForm>()},
        {"card date", Plain<TTarvolimiaCardEditDateForm>()},
        {"card level", Plain<TTarvolimiaCardEditLevelForm>()},
        {"card list item",
         [](Walk &walk, const Records &) {
             TTarvolimiaCardEditSelectForm form;
             // One chained assignment sets all three Allow flags to 1.
             form.AllowAppend = form.AllowInsert = form.AllowDelete = 1;
             Open<TTarvolimiaCardEditSelectForm>(form, walk);
         }},
        // The launcher: its window while it waits and after it found no program, and its two dialogs.
        {"launcher",
         [](Walk &walk, const Records &) {
             StartSequenceSettings settings;
             // A loopback address on port 1, together with no start wait, lets the launcher move
             // from its waiting state to the state the second measure names "no program".
             settings.server = QStringLiteral("127.0.0.1:1");
             settings.startWaitMs = 0;
             TStartMainForm form(settings);
             form.show();
             walk.Measure(form, QStringLiteral("waiting"));
             // Up to ten seconds for AllowClose to turn true; that flag is what this walk takes as
             // the sign that the launcher finished trying.
             EXPECT_TRUE(QTest::qWaitFor([&form] { return form.AllowClose; }, 10000));
             walk.Measure(form, QStringLiteral("no program"));
             form.close();
         }},
        {"launcher question", Plain<TStartQuestionForm>()},
        {"launcher message", Plain<TStartMessageForm>()},
    };
    return windows;
}

// Both colour schemes run in one test, and every misfit found is reported in a single failure at
// the end.
TEST(TextFitTest, EveryTextOfEveryWindowFitsItsControl)
{
    // The folder tree must exist before any record is written below.
    CreateDataFolderTree();
    Records records;
    records.firm = NewFirm(QStringLiteral("Firma"));
    records.form = NewTemplate(QStringLiteral("Wzór"));
    records.profile = NewProfile(QStringLiteral("Profil"));
    // ASSERT ends the whole test: without a task record the actions windows have nothing to open
    // on.
    ASSERT_TRUE(
        WriteNewEntry(Dictionary::Tasks, records.task, QStringLiteral("Zadanie"), QStringLiteral("1"), QString()));
    records.user = WriteUserFile(OrdinaryUser(QStringLiteral("anowak"), QStringLiteral("haslo")));

    QStringList misfits;
    // First the regular scheme, then the bold one.
    for (const bool bold : {false, true}) {
        // The configuration is rebuilt from defaults on each pass, so the bold setting of one pass
        // does not leak into the next.
        ASSERT_TRUE(CreateDefaultConfig());
        ASSERT_TRUE(LoadConfig());
        // The sole company, template and profile are taken without a list.
        AppSettings.FirmView = AppSettings.FormView = AppSettings.ProfilView = 0;
        AppSettings.FontBold = bold ? 1 : 0;
        // Saved to disk as well, for windows that read the configuration themselves when they
        // open.
        ASSERT_TRUE(SaveConfig());
        // A new Walk per pass, so each misfit carries the scheme it was found in.
        Walk walk(bold ? QStringLiteral("bold") : QStringLiteral("regular"));
        for (const WindowVisit &window : Windows()) {
            SCOPED_TRACE(window.name);
            walk.Visiting(window.name);
            // Set again before each visit, so no visit depends on what the previous one left in
            // this flag.
            IsAdministrator = true;
            window.visit(walk, records);
        }
        misfits << walk.misfits;
    }
    // One line per misfit, from both passes together.
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

} // namespace
