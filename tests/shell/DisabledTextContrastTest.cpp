// Greyed-out texts stay legible: every disabled text of the windows that show one keeps a contrast ratio of at least
// 3:1 against what it stands on, in a neutral grey unlike the enabled text, in the default colours and in every
// colour the appearance dialog offers for the window background and the edit boxes.

#include "cards/TarvolimiaFormEditCode.h"
#include "core/Config.h"
#include "dictionaries/TarvolimiaLibraryActionCode.h"
#include "platform/ui/ColorCombo.h"
#include "shell/TarvolimiaColorsCode.h"
#include "shell/TarvolimiaMainCode.h"
#include "shell/TarvolimiaSetupRightCode.h"
#include "shell/TarvolimiaStartCode.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/TextContrast.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

struct Scheme
{
    std::string name;
    qint32 back;
    qint32 text;
    qint32 edit;
};

// The default colours, the extremes, and each colour of the appearance dialog's list as both window background and
// edit colour (only the background a text stands on decides its grey).
std::vector<Scheme> Schemes()
{
    const qint32 back = ConfigKeyDefault(QStringLiteral("backcolor"));
    const qint32 text = ConfigKeyDefault(QStringLiteral("textcolor"));
    const qint32 edit = ConfigKeyDefault(QStringLiteral("editcolor"));
    std::vector<Scheme> schemes{
        {"default", back, text, edit},
        {"black window, white edits", 0x000000, 0xFFFFFF, 0xFFFFFF},
        {"white window, black edits", 0xFFFFFF, 0x000000, 0x000000},
        {"all black, white text", 0x000000, 0xFFFFFF, 0x000000},
        {"all white, black text", 0xFFFFFF, 0x000000, 0xFFFFFF},
        {"mid grey", 0x808080, 0x000000, 0x808080},
        // Black and white stand out least on this grey: 4.6:1 at best.
        {"grey #767676", 0x767676, 0xFFFFFF, 0x767676},
    };
    const Platform::ColorCombo offered(nullptr, true);
    for (int i = 0; i < offered.DefineIndex(); ++i) {
        const qint32 colour = offered.itemData(i).toInt();
        schemes.push_back({"window and edits " + offered.itemText(i).toStdString(), colour, text, colour});
    }
    return schemes;
}

// A window in the state that shows its disabled controls; Show applies the colours of AppSettings as the program
// does when the window opens.
struct WindowUnderTest
{
    std::string name;
    std::unique_ptr<QWidget> window;
    std::function<void(QWidget &)> show;
    std::set<QString> greyed; // controls that must be among the disabled texts
};

void ShowAsOpened(QWidget &window)
{
    window.hide();
    window.show();
}

std::vector<WindowUnderTest> Windows()
{
    std::vector<WindowUnderTest> windows;

    // Managing an empty task's actions: the task box, "Popraw", "Usuń" and "Pobierz" are disabled.
    auto actions = std::make_unique<TTarvolimiaLibraryActionForm>();
    actions->OwnerTaskName = QStringLiteral("Planowanie budżetu");
    actions->OwnerTaskId = QStringLiteral("0123456789abcdef0123456789abcdef");
    windows.push_back(
        {"action list",
         std::move(actions),
         ShowAsOpened,
         {QStringLiteral("TarvolimiaLibraryActionEdit"), QStringLiteral("TarvolimiaLibraryActionGetLabel"),
          QStringLiteral("TarvolimiaLibraryActionDeleteLabel")}});

    auto rights = std::make_unique<TTarvolimiaSetupRightForm>();
    rights->UserDisplayName = QStringLiteral("Anna Nowak");
    windows.push_back(
        {"rights dialog", std::move(rights), ShowAsOpened, {QStringLiteral("TarvolimiaSetupRightEdit1")}});

    // Step 1 before a company is chosen: "Dalej" is disabled; every step's chosen value is a disabled box.
    windows.push_back({"wizard",
                       std::make_unique<TTarvolimiaStartForm>(),
                       ShowAsOpened,
                       {QStringLiteral("TarvolimiaStartEdit1"), QStringLiteral("TarvolimiaStartEdit4"),
                        QStringLiteral("TarvolimiaStartNext1Label")}});

    // In "Domyślnie" mode the three colour boxes are disabled.
    windows.push_back({"appearance dialog",
                       std::make_unique<TTarvolimiaColorsForm>(),
                       ShowAsOpened,
                       {QStringLiteral("TarvolimiaColorsComboBox2 (Text)"),
                        QStringLiteral("TarvolimiaColorsComboBox3 (ButtonText)")}});

    // A new template: the rows every template holds are ticked and cannot be unticked.
    windows.push_back({"template editor",
                       std::make_unique<TTarvolimiaFormEditForm>(),
                       ShowAsOpened,
                       {QStringLiteral("TarvolimiaFormEditEdit2 row 1")}});

    // An ordinary user's main window holds the administration entry disabled (and hidden).
    windows.push_back({"main window",
                       std::make_unique<TTarvolimiaMainForm>(TestFolders()),
                       [](QWidget &window) {
                           auto &main = static_cast<TTarvolimiaMainForm &>(window);
                           main.LayoutMenus();
                           main.ApplyColors();
                       },
                       {QStringLiteral("TarvolimiaMainMoreMenuSetupLabel")}});
    return windows;
}

bool IsNeutralGrey(const QColor &colour)
{
    return colour.red() == colour.green() && colour.green() == colour.blue();
}

TEST(DisabledTextContrastTest, EveryGreyedTextIsReadableInEveryColourScheme)
{
    const std::vector<Scheme> schemes = Schemes();
    for (WindowUnderTest &under : Windows()) {
        SCOPED_TRACE(under.name);
        std::string faults;
        int checked = 0;
        for (const Scheme &scheme : schemes) {
            LoadDefaultSettings();
            AppSettings.BackColor = scheme.back;
            AppSettings.TextColor = scheme.text;
            AppSettings.EditColor = scheme.edit;
            under.show(*under.window);

            std::set<QString> missing = under.greyed;
            for (const GreyedText &greyed : GreyedTexts(*under.window)) {
                missing.erase(greyed.control);
                ++checked;
                std::string fault;
                if (ContrastRatio(greyed.text, greyed.background) < 3.0)
                    fault += " below 3:1;";
                if (!IsNeutralGrey(greyed.text))
                    fault += " not a neutral grey;";
                if (greyed.text == greyed.enabledText)
                    fault += " the enabled colour;";
                if (!fault.empty()) {
                    faults += scheme.name + ": " + greyed.control.toStdString() + " " + DescribeContrast(greyed) +
                              fault + "\n";
                }
            }
            for (const QString &control : missing)
                faults += scheme.name + ": " + control.toStdString() + " is not shown disabled\n";
        }
        under.window->hide();
        EXPECT_GT(checked, 0);
        if (!faults.empty())
            ADD_FAILURE() << faults;
    }
}

} // namespace
