/*
 * Opens the configuration dialog modally through a ModalDriver and checks its layout and texts,
 * how each list row maps to its own settings key, what saving writes, and how restoring defaults
 * and failed saves behave. Each test first writes a known configuration with StoreSettings.
 * RunConfig then opens the dialog, waits for its start timer so the options are loaded, and runs a
 * callback that inspects and clicks controls. Nested question, select and error windows are
 * answered by steps armed on the same driver, in the order they open. Results are checked both in
 * the in-memory settings and in the file read back from disk, which every test rewrites first.
 */
#include "shell/TarvolimiaConfigCode.h"

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/XmlStore.h"
#include "core/ui/StartTimer.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/TarvolimiaSelectCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ColorCombo.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WindowLayout.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// One list row: the value the dialog attaches to the item, the settings key it is saved under, and
// its caption.
struct Row
{
    // Compared with ItemValue in the layout test, and unique per row, so it also identifies a row
    // when comparing two rows.
    int code;
    // Used both as the settings key for SetSettingsValue and SettingsValue and as the element name
    // under body/config in the file.
    const char *key;
    const char *caption;
};

// The rows in list order, with the captions the dialog shows when opened.
const Row kRows[] = {
    {1010, "firmview", "Pokazuj okienko wyboru firmy, nawet jeśi jest tylko jedna"},
    {1020, "firmdelete", "Włącz możliwość usuwania firmy"},
    {1030, "formview", "Pokazuj okienko wyboru wzoru karty opisu stanowiska pracy, nawet jeśli jest tylko jeden"},
    {1040, "formdelete", "Włącz możliwość usuwania wzoru karty opisu stanowiska pracy"},
    {1050, "profilview", "Pokazuj okienko wyboru profilu kompetencyjnego, nawet jeśli jest tylko jeden"},
    {1060, "profildelete", "Włącz możliwość usuwania profilu kompetencyjnego"},
    {1070, "carddelete", "Włącz możliwość usuwania karty opisu stanowiska pracy"},
    {1080, "competencedelete", "Włącz możliwość usuwania kompetencji"},
    {1090, "roledelete", "Włącz możliwość usuwania roli w zadanu"},
    {1100, "educationdelete", "Włącz możliwość usuwania poziomu wykształcenia formalnego"},
    {1110, "toolsdelete", "Włącz możliwość usuwania narzędzia/wyposażenia"},
    {1120, "wocodelete", "Włącz możliwość usuwania czynnika środowiska pracy"},
    {1130, "learndelete", "Włącz możliwość usuwania szkolenia"},
    {1140, "yeardelete", "Włącz możliwość usuwania doświadczenie w latach"},
    {1150, "specdelete", "Włącz możliwość usuwania kierunku/specjalności wykształcenia formalnego"},
    {1160, "certdelete", "Włącz możliwość usuwania certyfikatu/uprawnienia formalnego"},
    {1170, "eventdelete", "Włącz możliwość usuwania kluczowej sytuacji"},
    {1180, "wkpidelete", "Włącz możliwość usuwania kluczowego wskaźnika efektywności"},
    {1190, "taskdelete", "Włącz możliwość usuwania zadania"},
    {1200, "actiondelete", "Włącz możliwość usuwania czynności w zadaniu"},
};
// Twenty rows, which the layout test requires the list to hold exactly.
constexpr int kRowCount = static_cast<int>(std::size(kRows));
// Zero-based index of the "roledelete" row in kRows, whose caption the restore test checks.
constexpr int kRoleRow = 8;

// Settings keys of the seven card colour boxes: index i belongs to the box named
// TarvolimiaConfigEdit1 followed by i + 1, so Edit11 to Edit17.
const char *const kColourKeys[] = {"cardframecolor",    "cardheaderbackcolor", "cardinfobackcolor",
                                   "carddatabackcolor", "cardheaderfontcolor", "cardinfofontcolor",
                                   "carddatafontcolor"};
// Colours StoreSettings writes when none are given, and the values the boxes must show after the
// colours are restored; one per entry of kColourKeys, in the same order.
const std::vector<qint32> kDefaultColours = {0, 12632256, -16777201, 16777215, 0, 0, 0};

// Every key here is plain ASCII, so Latin-1 conversion gives the same text as UTF-8.
QString Key(const char *key)
{
    return QString::fromLatin1(key);
}

// Reads the value back from the file on disk rather than from memory, so a check proves what a
// save actually wrote.
QString FileValue(const char *key)
{
    XmlLines lines;
    // A failed load is reported but does not stop the test, and the lookup then runs on whatever
    // lines were read.
    EXPECT_TRUE(LoadXmlLines(ConfigFilePath(), lines));
    return GetXmlValue(lines, QStringLiteral("body/config/") + Key(key));
}

// A configuration file written by the program and loaded, with every switch off but those in on, and the card
// colours given (the defaults when empty).
void StoreSettings(const std::vector<const char *> &on, const std::vector<qint32> &colours = kDefaultColours)
{
    // The default file comes first so that keys this helper does not set keep their default
    // values; an ASSERT failure returns only from this helper.
    ASSERT_TRUE(CreateDefaultConfig());
    ASSERT_TRUE(LoadConfig());
    // Every row is zeroed first, so afterwards exactly the keys in on are 1.
    for (const Row &row : kRows)
        ASSERT_TRUE(SetSettingsValue(Key(row.key), 0));
    for (const char *key : on)
        ASSERT_TRUE(SetSettingsValue(Key(key), 1));
    // Colours are matched to kColourKeys by position, so the vector must hold at most seven
    // entries.
    for (std::size_t i = 0; i < colours.size(); ++i)
        ASSERT_TRUE(SetSettingsValue(Key(kColourKeys[i]), colours[i]));
    ASSERT_TRUE(SaveConfig());
}

// Every setting the file holds, by key.
std::vector<qint32> AllSettings()
{
    std::vector<qint32> values;
    // Window appearance keys, then the rows, then the colours, always in the same order, so two
    // snapshots can be compared element by element.
    for (const char *key : {"modecolor", "backcolor", "textcolor", "editcolor", "fontbold"})
        values.push_back(SettingsValue(Key(key)));
    for (const Row &row : kRows)
        values.push_back(SettingsValue(Key(row.key)));
    for (const char *key : kColourKeys)
        values.push_back(SettingsValue(Key(key)));
    return values;
}

Platform::ColorCombo *ColourBox(TTarvolimiaConfigForm &form, int index)
{
    // Returns null if no child has that name, so callers rely on index staying within 0 to 6.
    return form.findChild<Platform::ColorCombo *>(QStringLiteral("TarvolimiaConfigEdit1%1").arg(index + 1));
}

// The colour number each box currently selects, in kColourKeys order, so it can be compared with a
// vector like kDefaultColours.
std::vector<qint32> BoxColours(TTarvolimiaConfigForm &form)
{
    std::vector<qint32> colours;
    colours.reserve(7);
    for (int i = 0; i < 7; ++i)
        colours.push_back(ColourBox(form, i)->ColorNumber());
    return colours;
}

// The checked state of every row of the option list, from the top row down.
std::vector<bool> CheckStates(TTarvolimiaConfigForm &form)
{
    std::vector<bool> states;
    states.reserve(form.TarvolimiaConfigEdit01->count());
    for (int row = 0; row < form.TarvolimiaConfigEdit01->count(); ++row)
        states.push_back(form.TarvolimiaConfigEdit01->IsChecked(row));
    return states;
}

// The expected row states: true where a row's key appears in on, matched by text. For example,
// {"carddelete"} gives true only at index 6, and keys that name no row are ignored.
std::vector<bool> States(const std::vector<const char *> &on)
{
    std::vector<bool> states;
    for (const Row &row : kRows)
        states.push_back(std::find_if(on.begin(), on.end(),
                                      [&](const char *key) { return Key(key) == QLatin1String(row.key); }) != on.end());
    return states;
}

// Opens the configuration dialog; act runs on it once its options are loaded. Steps for the windows act opens
// are armed by armNested.
int RunConfig(const std::function<void(TTarvolimiaConfigForm &)> &act,
              const std::function<void(ModalDriver &)> &armNested = {})
{
    // The driver answers windows in the order they open, so the dialog's own step is armed first.
    ModalDriver driver;
    driver.Expect<TTarvolimiaConfigForm>([act](TTarvolimiaConfigForm &form) {
        // The options are loaded only once the start timer has fired. The test waits up to 2000
        // ms, and if the timer is still running the ASSERT ends this step without running act.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.TarvolimiaConfigStartTimer->isActive(); }, 2000));
        act(form);
    });
    // Nested steps are armed after the dialog's own, matching the order in which act opens those
    // windows.
    if (armNested)
        armNested(driver);
    TTarvolimiaConfigForm form;
    // Blocks until the dialog closes. In these tests Zapisz yields 1 and Rezygnuj yields 0.
    const int result = ExecModal(nullptr, form);
    // Fails if any armed window never appeared.
    EXPECT_TRUE(driver.Done());
    return result;
}

TEST(ConfigDialogTest, LaidOutWithItsTexts)
{
    StoreSettings({});
    RunConfig([](TTarvolimiaConfigForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Konfiguracja programu"));
        EXPECT_EQ(form.size(), QSize(594, 512));
        ExpectLayout(form,
                     {
                         {"Image1", QRect(8, 8, 48, 48)},
                         {"HelpText", QRect(70, 8, 516, 50)},
                         {"Edit01", QRect(8, 72, 578, 265)},
                         {"Label10", QRect(8, 348, 0, 0), "Kolory wzoru formularza opisu stanowiska pracy"},
                         {"Label11", QRect(8, 374, 0, 0), "Ramki"},
                         {"Edit11", QRect(91, 370, 195, 22)},
                         {"Label12", QRect(8, 400, 0, 0), "Tło nagłówka"},
                         {"Edit12", QRect(91, 396, 195, 22)},
                         {"Label13", QRect(8, 426, 0, 0), "Tło opisów pól"},
                         {"Edit13", QRect(91, 422, 195, 22)},
                         {"Label14", QRect(8, 452, 0, 0), "Tło pól z danymi"},
                         {"Edit14", QRect(91, 448, 195, 22)},
                         {"Label15", QRect(292, 400, 0, 0), "Czcionka nagłówka"},
                         {"Edit15", QRect(402, 396, 184, 22)},
                         {"Label16", QRect(292, 426, 0, 0), "Czcionka opisów pól"},
                         {"Edit16", QRect(402, 422, 184, 22)},
                         // Two pixels left of the others, so the caption keeps clear of its box.
                         {"Label17", QRect(290, 452, 0, 0), "Czcionka pól z danymi"},
                         {"Edit17", QRect(402, 448, 184, 22)},
                         {"DefaultImage", QRect(8, 482, 24, 24)},
                         {"DefaultLabel", QRect(38, 490, 0, 0), "Przywróć domyślnie"},
                         {"SaveImage", QRect(414, 482, 24, 24)},
                         {"SaveLabel", QRect(444, 490, 0, 0), "Zapisz"},
                         {"CloseImage", QRect(494, 482, 24, 24)},
                         {"CloseLabel", QRect(524, 490, 0, 0), "Rezygnuj"},
                     },
                     QStringLiteral("TarvolimiaConfig"));
        // Checks the help text's closing sentence. A scroll range of 0 means the whole text fits
        // without scrolling.
        EXPECT_TRUE(form.TarvolimiaConfigHelpText->toPlainText().endsWith(
            QStringLiteral("Przycisk \"Przywróć domyślnie\" przywraca program do stanu początkowego.")));
        EXPECT_EQ(form.TarvolimiaConfigHelpText->verticalScrollBar()->maximum(), 0) << "the help text fits";
        // Each row must carry its caption and code in kRows order and be enabled.
        ASSERT_EQ(form.TarvolimiaConfigEdit01->count(), kRowCount);
        for (int row = 0; row < kRowCount; ++row) {
            EXPECT_EQ(form.TarvolimiaConfigEdit01->item(row)->text(), QString::fromUtf8(kRows[row].caption));
            EXPECT_EQ(form.TarvolimiaConfigEdit01->ItemValue(row).toInt(), kRows[row].code);
            EXPECT_TRUE(form.TarvolimiaConfigEdit01->IsItemEnabled(row));
        }
        EXPECT_EQ(form.TarvolimiaConfigEdit01->currentRow(), 0);
        // A scroll range of 0 means all twenty rows are visible at once.
        EXPECT_EQ(form.TarvolimiaConfigEdit01->verticalScrollBar()->maximum(), 0) << "every row in sight";
        // Only the frame colour lacks the system colours.
        EXPECT_EQ(ColourBox(form, 0)->IndexOfNumber(-16777201), -1);
        for (int i = 1; i < 7; ++i)
            EXPECT_NE(ColourBox(form, i)->IndexOfNumber(-16777201), -1) << i;
        // Closes through Rezygnuj so that ExecModal returns.
        ClickChild(form, QStringLiteral("TarvolimiaConfigCloseLabel"));
    });
}

TEST(ConfigDialogTest, EachOptionIsBoundToItsOwnKey)
{
    // Row r is stored on and the user turns it off and turns on the row seven further: the dialog must show
    // and save each through its own key, the card-delete row apart from the profile-delete row included.
    for (int r = 0; r < kRowCount; ++r) {
        // Seven is not a multiple of twenty, so other never equals r. For example, r = 15 gives
        // other = 2, the "formview" row.
        const int other = (r + 7) % kRowCount;
        StoreSettings({kRows[r].key});
        const int result = RunConfig([&](TTarvolimiaConfigForm &form) {
            EXPECT_EQ(CheckStates(form), States({kRows[r].key})) << kRows[r].key;
            // Row r was stored on, so this click turns it off; the next click turns row other on.
            ClickCheckBox(*form.TarvolimiaConfigEdit01, r);
            ClickCheckBox(*form.TarvolimiaConfigEdit01, other);
            EXPECT_EQ(CheckStates(form), States({kRows[other].key})) << "toggling touches no other row";
            ClickChild(form, QStringLiteral("TarvolimiaConfigSaveLabel"));
        });
        // Zapisz closes the dialog with result 1.
        EXPECT_EQ(result, 1);
        for (const Row &row : kRows) {
            // Codes are unique, so only row other should be 1 afterwards, both in the file and in
            // memory.
            const bool on = row.code == kRows[other].code;
            EXPECT_EQ(FileValue(row.key), on ? QStringLiteral("1") : QStringLiteral("0"))
                << kRows[r].key << " off, " << kRows[other].key << " on: " << row.key;
            EXPECT_EQ(SettingsValue(Key(row.key)), on ? 1 : 0) << row.key;
        }
    }
}

TEST(ConfigDialogTest, SavingUnchangedWritesTheStoredSettingsBackSystemColoursIncluded)
{
    // System colours in the boxes that offer them and in the frame box that does not, and a colour no box lists.
    StoreSettings({"carddelete", "formview", "taskdelete"},
                  {-16777201, 0x123456, -16777211, -16777201, 255, 0, -16777208});
    // The raw bytes and every value before the dialog opens, to prove that saving without changes
    // writes nothing different.
    const QByteArray stored = ReadConfigFile();
    const std::vector<qint32> before = AllSettings();
    const int result = RunConfig([](TTarvolimiaConfigForm &form) {
        // The boxes must select exactly the stored numbers, including a number that none of them
        // lists.
        EXPECT_EQ(BoxColours(form),
                  std::vector<qint32>({-16777201, 0x123456, -16777211, -16777201, 255, 0, -16777208}));
        EXPECT_EQ(ColourBox(form, 0)->currentText(), QStringLiteral("Kolor systemowy 15"));
        EXPECT_EQ(ColourBox(form, 2)->currentText(), QStringLiteral("Tło okna"));
        EXPECT_EQ(ColourBox(form, 3)->currentText(), QStringLiteral("Powierzchnia przycisku"));
        ClickChild(form, QStringLiteral("TarvolimiaConfigSaveLabel"));
    });
    EXPECT_EQ(result, 1);
    // Byte-for-byte equal, so the save keeps both the values and the form of the file.
    EXPECT_EQ(ReadConfigFile(), stored);
    EXPECT_EQ(AllSettings(), before);
}

TEST(ConfigDialogTest, RestoringTouchesOnlyTheControlsUntilSaved)
{
    const std::vector<const char *> storedOn = {"firmdelete", "carddelete", "roledelete", "actiondelete"};
    const std::vector<qint32> storedColours = {255, 0x00FF00, 0xFF0000, -16777211, 0xFFFFFF, 0x808080, 0x123456};
    const std::vector<const char *> defaultOn = {"firmview", "formview", "profilview"};
    // One restore scenario. options and colours say whether the list and the colour boxes are
    // expected to show defaults afterwards.
    const struct
    {
        bool confirm;
        int choice; // -1 cancels the choice dialog
        bool options;
        bool colours;
    } cases[] = {
        {false, -1, false, false}, {true, -1, false, false}, {true, 0, true, true},
        {true, 1, true, false},    {true, 2, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "confirm " << c.confirm << ", choice " << c.choice);
        StoreSettings(storedOn, storedColours);
        // Window colours are set away from their defaults and saved, so the later file checks show
        // that restoring never touches them.
        AppSettings.ModeColor = 1;
        AppSettings.BackColor = 0x00FFFF;
        ASSERT_TRUE(SaveConfig());
        const QByteArray stored = ReadConfigFile();

        // Each scenario runs twice, first closing with Rezygnuj and then saving. The ASSERT before
        // each pass shows the first pass left the file as stored.
        for (const bool save : {false, true}) {
            ASSERT_EQ(ReadConfigFile(), stored);
            const int result = RunConfig(
                [&](TTarvolimiaConfigForm &form) {
                    // Opens the question window, and after confirmation the choice window. Both
                    // are answered by the nested steps before the checks below run.
                    ClickChild(form, QStringLiteral("TarvolimiaConfigDefaultLabel"));
                    EXPECT_EQ(CheckStates(form), States(c.options ? defaultOn : storedOn));
                    EXPECT_EQ(BoxColours(form), c.colours ? kDefaultColours : storedColours);
                    // The role row's caption changes only when the list is restored, so the
                    // captions are part of what the restore resets.
                    EXPECT_EQ(form.TarvolimiaConfigEdit01->item(kRoleRow)->text(),
                              c.options ? QStringLiteral("Włącz możliwość usuwania roli w zadaniu")
                                        : QStringLiteral("Włącz możliwość usuwania roli w zadanu"));
                    if (c.colours) {
                        // After a colour restore, boxes 1 and 2 show these entries.
                        EXPECT_EQ(ColourBox(form, 1)->currentText(), QStringLiteral("Srebrny"));
                        EXPECT_EQ(ColourBox(form, 2)->currentText(), QStringLiteral("Powierzchnia przycisku"));
                    }
                    ClickChild(form, save ? QStringLiteral("TarvolimiaConfigSaveLabel")
                                          : QStringLiteral("TarvolimiaConfigCloseLabel"));
                },
                [&](ModalDriver &driver) {
                    // The question comes first. When it is cancelled the choice window never
                    // opens, so no step is armed for it.
                    driver.Expect<TTarvolimiaQuestionForm>([&](TTarvolimiaQuestionForm &question) {
                        EXPECT_EQ(question.QuestionText,
                                  QStringLiteral("Czy jesteś pewien że chcesz przywrócić domyślną konfigurację "
                                                 "programu ?"));
                        ClickChild(question, c.confirm ? QStringLiteral("TarvolimiaQuestionOkLabel")
                                                       : QStringLiteral("TarvolimiaQuestionCancelLabel"));
                    });
                    if (!c.confirm)
                        return;
                    driver.Expect<TTarvolimiaSelectForm>([&](TTarvolimiaSelectForm &select) {
                        auto *list =
                            select.findChild<Platform::ChoiceCombo *>(QStringLiteral("TarvolimiaSelectInfoText"));
                        ASSERT_TRUE(list);
                        ASSERT_EQ(list->count(), 3);
                        EXPECT_EQ(list->itemText(0), QStringLiteral("Wszystkie parametry programu"));
                        EXPECT_EQ(list->itemText(1), QStringLiteral("Tylko parametry z listy"));
                        EXPECT_EQ(list->itemText(2), QStringLiteral("Tylko kolory wzoru karty opisu stanowiska pracy"));
                        if (c.choice < 0) {
                            ClickChild(select, QStringLiteral("TarvolimiaSelectCancelLabel"));
                            return;
                        }
                        // The choice is taken from the combo before OK, so the index in c.choice
                        // selects the restore scope.
                        PickComboItem(*list, c.choice);
                        ClickChild(select, QStringLiteral("TarvolimiaSelectOkLabel"));
                    });
                });
            EXPECT_EQ(result, save ? 1 : 0);
            if (!save) {
                // "Rezygnuj" leaves the settings and the file as they were, restored values included.
                EXPECT_EQ(ReadConfigFile(), stored);
                // carddelete is in storedOn and 255 is storedColours[0]. Both survive in memory
                // even when the controls showed defaults.
                EXPECT_EQ(AppSettings.CardDelete, 1);
                EXPECT_EQ(AppSettings.CardFrameColor, 255);
                continue;
            }
            // &row - kRows is the row's index, so each saved value is compared with the expected
            // state at the same position.
            for (const Row &row : kRows)
                EXPECT_EQ(SettingsValue(Key(row.key)), States(c.options ? defaultOn : storedOn)[&row - kRows])
                    << row.key;
            // The colours are checked in the file as written, against the defaults or the stored
            // values depending on the scenario.
            for (int i = 0; i < 7; ++i) {
                const qint32 expected = c.colours ? kDefaultColours[i] : storedColours[i];
                EXPECT_EQ(FileValue(kColourKeys[i]), QString::number(expected)) << kColourKeys[i];
            }
            // The window colours belong to the appearance dialog.
            EXPECT_EQ(FileValue("modecolor"), QStringLiteral("1"));
            EXPECT_EQ(FileValue("backcolor"), QString::number(0x00FFFF));
        }
    }
}

// Zapisz with a save that cannot succeed: the critical error is shown, the dialog stays open with the user's
// choices, and the settings stay as the file holds them.
void ExpectFailedSaveReported(const std::function<void()> &spoil)
{
    const int result = RunConfig(
        [&](TTarvolimiaConfigForm &form) {
            // Row 6 is "carddelete", which callers store off, so this click turns it on.
            ClickCheckBox(*form.TarvolimiaConfigEdit01, 6);
            // Runs after the click and before Zapisz, so it is the save itself that meets the
            // spoiled conditions.
            spoil();
            ClickChild(form, QStringLiteral("TarvolimiaConfigSaveLabel"));
            // The form still visible and DialogResult still 0 show that Zapisz did not close the
            // dialog after the failure.
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(DialogResult, 0);
            EXPECT_TRUE(form.TarvolimiaConfigEdit01->IsChecked(6));
            // The failed save leaves the in-memory setting at the stored 0 although the box is
            // checked.
            EXPECT_EQ(AppSettings.CardDelete, 0);
            ClickChild(form, QStringLiteral("TarvolimiaConfigCloseLabel"));
        },
        [](ModalDriver &driver) {
            // The error window is closed through its own close label, returning control to the
            // configuration dialog.
            driver.Expect<TTarvolimiaErrorForm>(
                [](TTarvolimiaErrorForm &error) { ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel")); });
        });
    // Closed with Rezygnuj after the failure, so the result is 0 and CardDelete is still 0.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(AppSettings.CardDelete, 0);
}

TEST(ConfigDialogTest, FailedSaveOfAnInvalidFileIsReported)
{
    // Storing every switch off is what ExpectFailedSaveReported relies on when it checks row 6 and
    // CardDelete.
    StoreSettings({});
    ExpectSaveOverAnInvalidFileFails(ExpectFailedSaveReported);
}

TEST(ConfigDialogTest, FailedSaveIntoAReadOnlyFolderIsReported)
{
    // Skips the test when ReadOnlyFolder reports it cannot be used on ConfigDir.
    if (!ReadOnlyFolder(ConfigDir).Usable())
        GTEST_SKIP() << "No folder can be made read-only here";
    StoreSettings({});
    ExpectSaveIntoAReadOnlyFolderFails(ExpectFailedSaveReported);
}

} // namespace
