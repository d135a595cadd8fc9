/*
 * Drives the appearance dialog TTarvolimiaColorsForm through ModalDriver, which runs a scripted
 * step for each window as it opens. It checks the dialog's texts and layout, and how its mode,
 * colour and bold boxes change AppSettings and the form's palette and font at once. It also checks
 * what the configuration file holds after closing. Each test stores settings with StoreSettings,
 * then RunColors opens the dialog modally, with nested windows armed as further expected steps.
 * FileValue reads the saved file, so the checks see what closing wrote, not only the settings in
 * memory.
 */
#include "shell/TarvolimiaColorsCode.h"

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/XmlStore.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ColorCombo.h"
#include "platform/ui/ColorNumbers.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WindowLayout.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The colours the "Domyślnie" mode puts in place, as the mode and restore tests show.
constexpr qint32 kBack = 15780518;
constexpr qint32 kText = 16711680;
constexpr qint32 kEdit = 14155775;

// Loads the XML lines of the config file and returns the value found under body/config.
QString FileValue(const char *key)
{
    XmlLines lines;
    EXPECT_TRUE(LoadXmlLines(ConfigFilePath(), lines));
    return GetXmlValue(lines, QStringLiteral("body/config/") + QLatin1String(key));
}

// The window settings written by the program and loaded.
void StoreSettings(int mode, qint32 back, qint32 text, qint32 edit, quint8 bold)
{
    // Starts from a fresh default file so no earlier test's values survive; the fields are then
    // overwritten and saved.
    ASSERT_TRUE(CreateDefaultConfig());
    ASSERT_TRUE(LoadConfig());
    AppSettings.ModeColor = mode;
    AppSettings.BackColor = back;
    AppSettings.TextColor = text;
    AppSettings.EditColor = edit;
    AppSettings.FontBold = bold;
    ASSERT_TRUE(SaveConfig());
}

// Same order as the expected vectors: mode, back, text, edit, bold.
std::vector<qint32> WindowSettings()
{
    return {AppSettings.ModeColor, AppSettings.BackColor, AppSettings.TextColor, AppSettings.EditColor,
            AppSettings.FontBold};
}

// The back, text and edit colour boxes, in that order.
std::vector<qint32> BoxColours(TTarvolimiaColorsForm &form)
{
    return {form.TarvolimiaColorsComboBox2->ColorNumber(), form.TarvolimiaColorsComboBox3->ColorNumber(),
            form.TarvolimiaColorsComboBox4->ColorNumber()};
}

// The three colour boxes must share one enabled state, which is returned.
bool BoxesEnabled(TTarvolimiaColorsForm &form)
{
    const bool enabled = form.TarvolimiaColorsComboBox2->isEnabled();
    EXPECT_EQ(form.TarvolimiaColorsComboBox3->isEnabled(), enabled);
    EXPECT_EQ(form.TarvolimiaColorsComboBox4->isEnabled(), enabled);
    return enabled;
}

QColor Shown(qint32 number)
{
    return Platform::ColorFromNumber(number);
}

// Opens the appearance dialog and lets act work it; steps for the windows act opens are armed by armNested.
int RunColors(const std::function<void(TTarvolimiaColorsForm &)> &act,
              const std::function<void(ModalDriver &)> &armNested = {})
{
    // The dialog's own step is expected first, and armNested adds the steps for the windows it
    // opens, in order.
    ModalDriver driver;
    driver.Expect<TTarvolimiaColorsForm>(act);
    if (armNested)
        armNested(driver);
    TTarvolimiaColorsForm form;
    const int result = ExecModal(nullptr, form);
    // Done fails the test if any expected window never opened.
    EXPECT_TRUE(driver.Done());
    return result;
}

TEST(ColorsDialogTest, LaidOutWithItsTexts)
{
    StoreSettings(0, kBack, kText, kEdit, 0);
    RunColors([](TTarvolimiaColorsForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Wygląd programu"));
        EXPECT_EQ(form.size(), QSize(394, 248));
        ExpectLayout(form,
                     {
                         {"Image1", QRect(8, 8, 48, 48)},
                         {"HelpLabel", QRect(70, 8, 316, 50)},
                         {"Label1", QRect(8, 78, 0, 0), "Aktualne ustawienia"},
                         {"ComboBox1", QRect(170, 75, 216, 21)},
                         {"Label2", QRect(8, 105, 0, 0), "Kolor tła w okienkach"},
                         {"ComboBox2", QRect(170, 102, 216, 21)},
                         {"Label3", QRect(8, 133, 0, 0), "Kolor tekstu"},
                         {"ComboBox3", QRect(170, 130, 216, 21)},
                         {"Label4", QRect(8, 161, 0, 0), "Kolor elementów edycyjnych"},
                         {"ComboBox4", QRect(170, 158, 216, 21)},
                         // Two pixels left of the others, so the caption keeps clear of its box.
                         {"Label6", QRect(6, 187, 0, 0), "Pogrubienie czcionki w okienkach"},
                         {"ComboBox6", QRect(170, 184, 216, 21)},
                         {"DefaultImage", QRect(8, 219, 24, 24)},
                         {"DefaultLabel", QRect(38, 227, 0, 0), "Przywróć domyślnie"},
                         {"CloseImage", QRect(306, 219, 24, 24)},
                         {"CloseLabel", QRect(336, 227, 0, 0), "Zamknij"},
                     },
                     QStringLiteral("TarvolimiaColors"));
        EXPECT_EQ(form.TarvolimiaColorsHelpLabel->toPlainText(),
                  QStringLiteral("Okienko umożliwia zmianę domyślnej kolorystyki programu oraz grubości czcionek w "
                                 "okienkach."));
        EXPECT_EQ(form.TarvolimiaColorsHelpLabel->verticalScrollBar()->maximum(), 0) << "the help text fits";
        // Focus starts on the help text, not on a box.
        EXPECT_EQ(form.focusWidget(), form.TarvolimiaColorsHelpLabel);
        ASSERT_EQ(form.TarvolimiaColorsComboBox1->count(), 2);
        EXPECT_EQ(form.TarvolimiaColorsComboBox1->itemText(0), QStringLiteral("Domyślnie"));
        EXPECT_EQ(form.TarvolimiaColorsComboBox1->itemText(1), QStringLiteral("Moje ustawienia"));
        ASSERT_EQ(form.TarvolimiaColorsComboBox6->count(), 2);
        EXPECT_EQ(form.TarvolimiaColorsComboBox6->itemText(0), QStringLiteral("Czcionka standardowa bez pogrubienia"));
        EXPECT_EQ(form.TarvolimiaColorsComboBox6->itemText(1), QStringLiteral("Czcionka pogrubiona"));
        EXPECT_NE(form.TarvolimiaColorsComboBox2->IndexOfNumber(-16777201), -1) << "system colours offered";
        ClickChild(form, QStringLiteral("TarvolimiaColorsCloseLabel"));
    });
}

TEST(ColorsDialogTest, OpeningAndClosingAtOnceWritesTheSettingsBackUnchanged)
{
    // Setting the boxes from code must trigger nothing: with the mode "Domyślnie" and own colours in the file, a
    // mode handler that ran would put the defaults in their place.
    const struct
    {
        int mode;
        qint32 back;
        qint32 text;
        qint32 edit;
        quint8 bold;
        bool closeBox;
    } cases[] = {
        {0, kBack, kText, kEdit, 0, true},
        {0, 0x123456, 0xFFFFFF, -16777201, 0, false},
        {1, -16777201, 0x00FF00, -16777211, 1, true},
        {1, 0x0000FF, 0, 0xFFFFFF, 1, false},
    };
    for (const auto &c : cases) {
        StoreSettings(c.mode, c.back, c.text, c.edit, c.bold);
        const QByteArray stored = ReadConfigFile();
        const std::vector<qint32> before = WindowSettings();
        // The file is removed and recreated with defaults, while AppSettings keeps the stored
        // values the dialog shows. Only the save on closing can bring the stored bytes back.
        ASSERT_TRUE(QFile::remove(ConfigFilePath()));
        ASSERT_TRUE(CreateDefaultConfig());
        const int result = RunColors([&](TTarvolimiaColorsForm &form) {
            EXPECT_EQ(form.TarvolimiaColorsComboBox1->currentIndex(), c.mode);
            EXPECT_EQ(BoxColours(form), std::vector<qint32>({c.back, c.text, c.edit}));
            EXPECT_EQ(form.TarvolimiaColorsComboBox6->currentIndex(), c.bold);
            // The colour boxes are enabled only in mode 1, "Moje ustawienia".
            EXPECT_EQ(BoxesEnabled(form), c.mode == 1);
            // The form background already shows the stored back colour when the dialog opens.
            EXPECT_EQ(form.palette().color(QPalette::Window), Shown(c.back));
            if (c.closeBox)
                ClickCloseBox(form);
            else
                ClickChild(form, QStringLiteral("TarvolimiaColorsCloseLabel"));
        });
        // Closing by the label or by the close box returns 0.
        EXPECT_EQ(result, 0);
        EXPECT_EQ(WindowSettings(), before);
        EXPECT_EQ(ReadConfigFile(), stored) << "saved on closing, by the close box too";
    }
}

TEST(ColorsDialogTest, OwnColoursFollowTheModeAndRecolourAtOnce)
{
    StoreSettings(0, kBack, kText, kEdit, 0);
    RunColors(
        [](TTarvolimiaColorsForm &form) {
            EXPECT_FALSE(BoxesEnabled(form));
            EXPECT_EQ(BoxColours(form), std::vector<qint32>({kBack, kText, kEdit}));

            // "Moje ustawienia" keeps the colours the boxes show.
            PickComboItem(*form.TarvolimiaColorsComboBox1, 1);
            EXPECT_TRUE(BoxesEnabled(form));
            EXPECT_EQ(WindowSettings(), std::vector<qint32>({1, kBack, kText, kEdit, 0}));

            PickComboItem(*form.TarvolimiaColorsComboBox2, form.TarvolimiaColorsComboBox2->IndexOfNumber(0xFFFFFF));
            EXPECT_EQ(AppSettings.BackColor, 0xFFFFFF);
            EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
            EXPECT_EQ(form.TarvolimiaColorsLabel2->palette().color(QPalette::Window), QColor(Qt::white));

            // DefineIndex opens the colour picker armed below, which returns red 0x56, green 0x34
            // and blue 0x12. The stored number is 0x123456, so the number keeps red in its lowest
            // byte and blue in its highest.
            PickComboItem(*form.TarvolimiaColorsComboBox3, form.TarvolimiaColorsComboBox3->DefineIndex());
            EXPECT_EQ(AppSettings.TextColor, 0x123456);
            // The text colour reaches the labels and the help text.
            EXPECT_EQ(form.TarvolimiaColorsLabel1->palette().color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
            EXPECT_EQ(form.TarvolimiaColorsHelpLabel->palette().color(QPalette::Text), QColor(0x56, 0x34, 0x12));

            PickComboItem(*form.TarvolimiaColorsComboBox4, form.TarvolimiaColorsComboBox4->IndexOfNumber(-16777201));
            EXPECT_EQ(AppSettings.EditColor, -16777201);
            // The edit colour becomes the base of the help text.
            EXPECT_EQ(form.TarvolimiaColorsHelpLabel->palette().color(QPalette::Base), Shown(-16777201));
            ClickChild(form, QStringLiteral("TarvolimiaColorsCloseLabel"));
        },
        [](ModalDriver &driver) {
            // The nested picker gets the colour and is confirmed with Ok.
            driver.Expect<QColorDialog>([](QColorDialog &dialog) {
                dialog.setCurrentColor(QColor(0x56, 0x34, 0x12));
                QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
        });
    EXPECT_EQ(FileValue("modecolor"), QStringLiteral("1"));
    // 0xFFFFFF is written in decimal as 16777215.
    EXPECT_EQ(FileValue("backcolor"), QStringLiteral("16777215"));
    EXPECT_EQ(FileValue("textcolor"), QString::number(0x123456));
    EXPECT_EQ(FileValue("editcolor"), QStringLiteral("-16777201"));

    // Back to "Domyślnie": the own colours give way to the defaults, in the settings and in the boxes.
    RunColors([](TTarvolimiaColorsForm &form) {
        // The second run opens in mode 1, as saved by the first.
        EXPECT_TRUE(BoxesEnabled(form));
        PickComboItem(*form.TarvolimiaColorsComboBox1, 0);
        EXPECT_FALSE(BoxesEnabled(form));
        EXPECT_EQ(WindowSettings(), std::vector<qint32>({0, kBack, kText, kEdit, 0}));
        // Leaving own colours resets the boxes as well as the settings.
        EXPECT_EQ(BoxColours(form), std::vector<qint32>({kBack, kText, kEdit}));
        EXPECT_EQ(form.palette().color(QPalette::Window), Shown(kBack));
        ClickCloseBox(form);
    });
    EXPECT_EQ(FileValue("modecolor"), QStringLiteral("0"));
    EXPECT_EQ(FileValue("backcolor"), QString::number(kBack));
    EXPECT_EQ(FileValue("editcolor"), QString::number(kEdit));
}

TEST(ColorsDialogTest, BoldTextsAtOnceAndInEveryWindowOpenedLater)
{
    StoreSettings(0, kBack, kText, kEdit, 0);
    RunColors([](TTarvolimiaColorsForm &form) {
        EXPECT_FALSE(form.TarvolimiaColorsHelpLabel->font().bold());
        PickComboItem(*form.TarvolimiaColorsComboBox6, 1);
        EXPECT_EQ(AppSettings.FontBold, 1);
        // Bold applies at once to the help text and to the boxes.
        EXPECT_TRUE(form.TarvolimiaColorsHelpLabel->font().bold());
        EXPECT_TRUE(form.TarvolimiaColorsComboBox1->font().bold());
        EXPECT_TRUE(form.TarvolimiaColorsComboBox6->font().bold());
        ClickCloseBox(form);
    });
    EXPECT_EQ(FileValue("fontbold"), QStringLiteral("1"));

    // Settings are reset to defaults and reloaded from the file, so the bold flag must come from
    // what closing saved.
    AppSettings = AppSettingsData();
    ASSERT_TRUE(LoadConfig());
    ModalDriver driver;
    // A message window opened later is expected to show bold text too.
    driver.Expect<TTarvolimiaMessageForm>([](TTarvolimiaMessageForm &message) {
        EXPECT_TRUE(
            message.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaMessageInfoText"))->font().bold());
        ClickChild(message, QStringLiteral("TarvolimiaMessageCloseLabel"));
    });
    ShowInformation(nullptr, QStringLiteral("Tekst"));
}

TEST(ColorsDialogTest, RestoringTheDefaultsAsksFirst)
{
    // Runs once declining the question and once confirming it.
    for (const bool confirm : {false, true}) {
        StoreSettings(1, 0x123456, 0xFFFFFF, -16777201, 1);
        RunColors(
            [&](TTarvolimiaColorsForm &form) {
                ClickChild(form, QStringLiteral("TarvolimiaColorsDefaultLabel"));
                // Declining leaves the settings, the boxes and their enabled state as stored.
                if (!confirm) {
                    EXPECT_EQ(WindowSettings(), std::vector<qint32>({1, 0x123456, 0xFFFFFF, -16777201, 1}));
                    EXPECT_EQ(BoxColours(form), std::vector<qint32>({0x123456, 0xFFFFFF, -16777201}));
                    EXPECT_TRUE(BoxesEnabled(form));
                } else {
                    // Confirming resets the mode and bold to 0 and the colours to the defaults. It
                    // also drops bold at once and recolours the form.
                    EXPECT_EQ(WindowSettings(), std::vector<qint32>({0, kBack, kText, kEdit, 0}));
                    EXPECT_EQ(BoxColours(form), std::vector<qint32>({kBack, kText, kEdit}));
                    EXPECT_EQ(form.TarvolimiaColorsComboBox1->currentIndex(), 0);
                    EXPECT_EQ(form.TarvolimiaColorsComboBox6->currentIndex(), 0);
                    EXPECT_FALSE(BoxesEnabled(form));
                    EXPECT_FALSE(form.TarvolimiaColorsHelpLabel->font().bold());
                    EXPECT_EQ(form.palette().color(QPalette::Window), Shown(kBack));
                }
                ClickChild(form, QStringLiteral("TarvolimiaColorsCloseLabel"));
            },
            [&](ModalDriver &driver) {
                driver.Expect<TTarvolimiaQuestionForm>([&](TTarvolimiaQuestionForm &question) {
                    EXPECT_EQ(question.QuestionText,
                              QStringLiteral("Czy jesteś pewien że chcesz przywrócić domyślny wygląd programu ?"));
                    ClickChild(question, confirm ? QStringLiteral("TarvolimiaQuestionOkLabel")
                                                 : QStringLiteral("TarvolimiaQuestionCancelLabel"));
                });
            });
        // Closing saves either outcome to the file.
        EXPECT_EQ(FileValue("fontbold"), confirm ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(FileValue("backcolor"), QString::number(confirm ? kBack : 0x123456));
    }
}

// Closing with a save that cannot succeed reports it and still closes; the choice serves for the rest of the run.
void ExpectFailedSaveReported(const std::function<void()> &spoil)
{
    // Picks bold, lets spoil break the save, then closes; the error window is expected before the
    // dialog returns.
    const int result = RunColors(
        [&](TTarvolimiaColorsForm &form) {
            PickComboItem(*form.TarvolimiaColorsComboBox6, 1);
            spoil();
            ClickChild(form, QStringLiteral("TarvolimiaColorsCloseLabel"));
        },
        [](ModalDriver &driver) {
            driver.Expect<TTarvolimiaErrorForm>(
                [](TTarvolimiaErrorForm &error) { ClickChild(error, QStringLiteral("TarvolimiaErrorCloseLabel")); });
        });
    EXPECT_EQ(result, 0);
    // The bold choice stays in memory even though it could not be saved.
    EXPECT_EQ(AppSettings.FontBold, 1);
}

TEST(ColorsDialogTest, FailedSaveOfAnInvalidFileIsReported)
{
    StoreSettings(0, kBack, kText, kEdit, 0);
    // ExpectFailedSaveReported is handed over as the check to run against an invalid file.
    ExpectSaveOverAnInvalidFileFails(ExpectFailedSaveReported);
}

TEST(ColorsDialogTest, FailedSaveIntoAReadOnlyFolderIsReported)
{
    // Skipped where no folder can be made read-only.
    if (!ReadOnlyFolder(ConfigDir).Usable())
        GTEST_SKIP() << "No folder can be made read-only here";
    StoreSettings(0, kBack, kText, kEdit, 0);
    ExpectSaveIntoAReadOnlyFolderFails(ExpectFailedSaveReported);
}

} // namespace
