/*
 * Builds the program's main window: two full-window menu panels of image entries, only one visible
 * at a time, each entry wired to a handler that checks a right code before it opens its dialog.
 * FormCreate sets the program, data and configuration folders, empties the scratch folder, and
 * loads the configuration or the default settings. The first show triggered by the program centres
 * and colours the window, lays out the menus and starts the start timer. When that timer fires, it
 * runs the startup sequence and closes the window unless a user logged in. Help pages come from
 * the help server when it answers, and from the program folder otherwise.
 */
#include "shell/TarvolimiaMainCode.h"

#include "cards/TarvolimiaCardCode.h"
#include "cards/TarvolimiaFirmCode.h"
#include "cards/TarvolimiaFormCode.h"
#include "core/Config.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordFiles.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/ProgressWindow.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowOpening.h"
#include "dictionaries/TarvolimiaLibraryCode.h"
#include "dictionaries/TarvolimiaProfilCode.h"
#include "platform/System.h"
#include "platform/WebServers.h"
#include "platform/ui/ColorNumbers.h"
#include "platform/ui/PageOpening.h"
#include "platform/ui/WindowSize.h"
#include "shell/TarvolimiaAboutCode.h"
#include "shell/TarvolimiaColorsCode.h"
#include "shell/TarvolimiaConfigCode.h"
#include "shell/TarvolimiaLoginCode.h"
#include "shell/TarvolimiaSetupCode.h"
#include "shell/TarvolimiaStartCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

#include <utility>

namespace
{

// Side of each entry's picture in pixels, and the height LayoutPanel reserves for each entry.
constexpr int kEntrySize = 48;
constexpr int kMargin = 24;
// Labels start 54 pixels to the right of the picture's left edge, at x 78.
constexpr int kLabelLeft = kMargin + 54;
// Labels sit 16 pixels below the picture's top, at about its vertical middle.
constexpr int kLabelDrop = 16;

// The help and guide pages: on the help server under this path, and in ProgramDir + "help/".
constexpr char kHelpServerPath[] = "/programy/RV3381/";
const QString kHelpPage = QStringLiteral("help.html");
const QString kGuidePage = QStringLiteral("guide.html");
// A help server that has not answered by then, connect included, counts as offline, and the local page opens.
constexpr int kHelpProbeLimitMs = 3000;
// The progress window stays while the browser starts: 50 times 100 ms.
constexpr int kHelpWaitSteps = 50;
// 50 steps of 100 ms keep the progress window for about five seconds.
constexpr int kHelpWaitStepMs = 100;

// A plain child widget paints its palette's Window colour only with auto-fill on.
void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// The trailing slash lets paths be built by appending names, as in DataDir + "help/".
MainFormFolders MainFormFolders::FromSystem()
{
    QString programDir = QCoreApplication::applicationDirPath();
    if (!programDir.endsWith(QLatin1Char('/')))
        programDir += QLatin1Char('/');
    return MainFormFolders{programDir, Platform::UserAppDataFolder()};
}

// The window is only built here; nothing is shown. FormCreate runs last, after every widget and
// connection exists.
TTarvolimiaMainForm::TTarvolimiaMainForm(const MainFormFolders &folders)
{
    setObjectName(QStringLiteral("TarvolimiaMainForm"));
    setWindowTitle(QStringLiteral("ZUMT - Brevalon"));
    MarkAsMainWindow(this);
    resize(784, 562);
    Platform::SetMinimumOuterSize(this, 800, 600);

    TarvolimiaMainPanelMainMenu = new QWidget(this);
    TarvolimiaMainPanelMainMenu->setObjectName(QStringLiteral("TarvolimiaMainPanelMainMenu"));
    TarvolimiaMainPanelMoreMenu = new QWidget(this);
    TarvolimiaMainPanelMoreMenu->setObjectName(QStringLiteral("TarvolimiaMainPanelMoreMenu"));

    QWidget *main = TarvolimiaMainPanelMainMenu;
    TarvolimiaMainMainMenuHelp = AddEntry(main, QStringLiteral("TarvolimiaMainMainMenuHelp"), QStringLiteral("Help"),
                                          QStringLiteral("Przewodnik po programie"));
    TarvolimiaMainMainMenuGuide = AddEntry(main, QStringLiteral("TarvolimiaMainMainMenuGuide"), QStringLiteral("Guide"),
                                           QStringLiteral("Przewodnik po opisach stanowisk pracy"));
    TarvolimiaMainMainMenuStart = AddEntry(main, QStringLiteral("TarvolimiaMainMainMenuStart"),
                                           QStringLiteral("QuickStart"), QStringLiteral("Wersja dla niecierpliwych"));
    TarvolimiaMainMainMenuCard = AddEntry(main, QStringLiteral("TarvolimiaMainMainMenuCard"), QStringLiteral("Card"),
                                          QStringLiteral("Brevalon"));
    TarvolimiaMainMainMenuMore = AddEntry(main, QStringLiteral("TarvolimiaMainMainMenuMore"), QStringLiteral("More"),
                                          QStringLiteral("Więcej opcji"));
    TarvolimiaMainMainMenuExit = AddEntry(main, QStringLiteral("TarvolimiaMainMainMenuExit"), QStringLiteral("Exit"),
                                          QStringLiteral("Koniec pracy"));

    QWidget *more = TarvolimiaMainPanelMoreMenu;
    TarvolimiaMainMoreMenuFirm = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuFirm"), QStringLiteral("Company"),
                                          QStringLiteral("Dane firmy"));
    TarvolimiaMainMoreMenuForm =
        AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuForm"), QStringLiteral("CardTemplate"),
                 QStringLiteral("Wzór karty opisu stanowiska pracy"));
    TarvolimiaMainMoreMenuProfil =
        AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuProfil"), QStringLiteral("Profiles"),
                 QStringLiteral("Słownik profili kompetencyjnych"));
    TarvolimiaMainMoreMenuLibrary = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuLibrary"),
                                             QStringLiteral("Dictionaries"), QStringLiteral("Pozostałe słowniki"));
    TarvolimiaMainMoreMenuColor = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuColor"),
                                           QStringLiteral("Appearance"), QStringLiteral("Wygląd programu"));
    TarvolimiaMainMoreMenuConfig = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuConfig"),
                                            QStringLiteral("Settings"), QStringLiteral("Konfiguracja programu"));
    TarvolimiaMainMoreMenuSetup = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuSetup"),
                                           QStringLiteral("Administration"), QStringLiteral("Administracja programem"));
    TarvolimiaMainMoreMenuAbout = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuAbout"), QStringLiteral("About"),
                                           QStringLiteral("Informacje o programie"));
    TarvolimiaMainMoreMenuExit = AddEntry(more, QStringLiteral("TarvolimiaMainMoreMenuExit"), QStringLiteral("Back"),
                                          QStringLiteral("Powrót do głównego menu"));

    using Handler = void (TTarvolimiaMainForm::*)();
    const std::pair<ImageButton *, Handler> clicks[] = {
        {TarvolimiaMainMainMenuHelp, &TTarvolimiaMainForm::TarvolimiaMainMainMenuHelpImageClick},
        {TarvolimiaMainMainMenuGuide, &TTarvolimiaMainForm::TarvolimiaMainMainMenuGuideImageClick},
        {TarvolimiaMainMainMenuStart, &TTarvolimiaMainForm::TarvolimiaMainMainMenuStartImageClick},
        {TarvolimiaMainMainMenuCard, &TTarvolimiaMainForm::TarvolimiaMainMainMenuCardImageClick},
        {TarvolimiaMainMainMenuMore, &TTarvolimiaMainForm::TarvolimiaMainMainMenuMoreImageClick},
        {TarvolimiaMainMainMenuExit, &TTarvolimiaMainForm::TarvolimiaMainMainMenuExitImageClick},
        {TarvolimiaMainMoreMenuFirm, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuFirmImageClick},
        {TarvolimiaMainMoreMenuForm, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuFormImageClick},
        {TarvolimiaMainMoreMenuProfil, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuProfilImageClick},
        {TarvolimiaMainMoreMenuLibrary, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuLibraryImageClick},
        {TarvolimiaMainMoreMenuColor, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuColorImageClick},
        {TarvolimiaMainMoreMenuConfig, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuConfigImageClick},
        {TarvolimiaMainMoreMenuSetup, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuSetupImageClick},
        {TarvolimiaMainMoreMenuAbout, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuAboutImageClick},
        {TarvolimiaMainMoreMenuExit, &TTarvolimiaMainForm::TarvolimiaMainMoreMenuExitImageClick},
    };
    // The button reports a click only while it is enabled, so a disabled entry does nothing.
    for (const auto &[entry, handler] : clicks)
        connect(entry, &ImageButton::Clicked, this, handler);

    // Created directly rather than through a dialog helper. Its timeout leads to
    // TarvolimiaMainStartTimerTimer, which stops it.
    TarvolimiaMainStartTimer = new StartTimer(this, QStringLiteral("TarvolimiaMainStartTimer"));
    connect(TarvolimiaMainStartTimer, &QTimer::timeout, this, &TTarvolimiaMainForm::TarvolimiaMainStartTimerTimer);

    TarvolimiaMainIdHTTP.SetAccept(Platform::kHttpAccept);
    TarvolimiaMainIdHTTP.SetUserAgent(Platform::kHttpUserAgent);
    // The same limit as the probe's deadline, so neither waits longer than 3000 ms.
    TarvolimiaMainIdHTTP.SetTimeout(kHelpProbeLimitMs);

    setMouseTracking(true);
    FormCreate(folders);
}

TTarvolimiaMainForm::~TTarvolimiaMainForm()
{
    FormDestroy();
}

// Every entry is created at the same spot; LayoutPanel later moves the picture and the label to
// their row. A picture that does not follow the button state and 19-pixel label text hold for all
// menu entries.
ImageButton *TTarvolimiaMainForm::AddEntry(QWidget *panel, const QString &name, const QString &picture,
                                           const QString &caption)
{
    ImageButtonLook look;
    look.pictureSize = kEntrySize;
    look.labelPixels = 19;
    look.pictureByState = false;
    auto *entry = new ImageButton(panel, name, picture, caption, QPoint(kMargin, kMargin),
                                  QPoint(kLabelLeft, kMargin + kLabelDrop), look);
    // Labels paint their own background, so a hovered label never shows the panel through it.
    entry->Label()->setAutoFillBackground(true);
    return entry;
}

void TTarvolimiaMainForm::FormCreate(const MainFormFolders &folders)
{
    // Seeds the random numbers once, at the start of the run.
    RandomizeSeed();

    ProgramDir = folders.programDir;
    // Data is read from the program folder itself.
    DataDir = ProgramDir;
    // The launcher creates this folder and its scratch folder; the main program only uses them.
    ConfigDir = ConfigDirIn(folders.appDataDir);

    // ConfigDir must be set first, since the scratch folder lies inside it.
    EmptyScratchFolder();
    CreateDataFolderTree();

    // Neither failure is shown: a configuration that cannot be written or read leaves the defaults for the run.
    if (!IsConfigFileValid())
        (void)CreateDefaultConfig();
    // Without a configuration folder there is no file to load; the warning that follows still needs colours.
    if (!LoadConfig())
        LoadDefaultSettings();

    // Starts with no user, no rights and no administrator; the startup sequence fills these in
    // after a login.
    CurrentUser = LoggedInUser();
    CurrentUserRights.clear();
    IsAdministrator = false;
}

// Removes files only, hidden and system ones included, and leaves any subfolders. A folder that
// does not exist gives an empty list, so nothing happens. Called at creation and again when the
// window is destroyed.
void TTarvolimiaMainForm::EmptyScratchFolder() const
{
    const QString scratch = ConfigDir + QStringLiteral("temp/");
    const QStringList names = QDir(scratch).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names)
        QFile::remove(scratch + name);
}

// FormShow runs once, on the first show the program itself triggers. Spontaneous shows from the
// window system, such as a restore from minimised, are ignored.
void TTarvolimiaMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || shown_)
        return;
    shown_ = true;
    FormShow();
}

void TTarvolimiaMainForm::FormShow()
{
    // Centres the window in the screen's available area, without the taskbar.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    DialogResult = 0;
    // Each first show starts on the main menu.
    ActiveMenuPanel = 0;
    ShowActivePanel();
    ResetLabelFonts();
    ApplyColors();
    LayoutMenus();
    TarvolimiaMainStartTimer->start();
}

void TTarvolimiaMainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// The entry gaps depend on the panel height, so the layout is redone after the panel takes the new
// size.
void TTarvolimiaMainForm::FormResize()
{
    // The panel that fills the window follows its size.
    ShowActivePanel();
    LayoutMenus();
    ResetLabelFonts();
}

void TTarvolimiaMainForm::FormDestroy()
{
    EmptyScratchFolder();
}

// The hidden panel is shrunk to zero width rather than hidden, so its entries cannot be seen or
// reached while the other panel fills the window.
void TTarvolimiaMainForm::ShowActivePanel()
{
    QWidget *shown = ActiveMenuPanel == 0 ? TarvolimiaMainPanelMainMenu : TarvolimiaMainPanelMoreMenu;
    QWidget *hidden = ActiveMenuPanel == 0 ? TarvolimiaMainPanelMoreMenu : TarvolimiaMainPanelMainMenu;
    shown->setGeometry(rect());
    hidden->setGeometry(hidden->x(), hidden->y(), 0, hidden->height());
}

// Spreads n entries evenly between top and bottom margins of 24. Example: the main menu at height
// 562 gives (562 - 48 - 6 * 48) / 5 = 226 / 5 = 45. The tops are then 24, 117, 210, 303, 396 and
// 489, leaving 25 pixels below the last entry.
void TTarvolimiaMainForm::LayoutPanel(QWidget *panel, const QList<ImageButton *> &entries)
{
    const int n = static_cast<int>(entries.size());
    const int height = panel->height();
    // Integer division truncating toward zero, as the menus were designed with.
    const int gap = (height - 2 * kMargin - kEntrySize * n) / (n - 1);
    for (int k = 0; k < n; ++k) {
        const int top = kMargin + k * (kEntrySize + gap);
        entries[k]->Image()->move(kMargin, top);
        entries[k]->Label()->move(kLabelLeft, top + kLabelDrop);
    }
}

// The Setup entry is part of the layout only for an administrator, so the other entries close up
// the gap when it is absent. It is also disabled and hidden then.
void TTarvolimiaMainForm::LayoutMenus()
{
    LayoutPanel(TarvolimiaMainPanelMainMenu,
                {TarvolimiaMainMainMenuHelp, TarvolimiaMainMainMenuGuide, TarvolimiaMainMainMenuStart,
                 TarvolimiaMainMainMenuCard, TarvolimiaMainMainMenuMore, TarvolimiaMainMainMenuExit});

    QList<ImageButton *> more{TarvolimiaMainMoreMenuFirm,    TarvolimiaMainMoreMenuForm,  TarvolimiaMainMoreMenuProfil,
                              TarvolimiaMainMoreMenuLibrary, TarvolimiaMainMoreMenuColor, TarvolimiaMainMoreMenuConfig};
    if (IsAdministrator)
        more << TarvolimiaMainMoreMenuSetup;
    more << TarvolimiaMainMoreMenuAbout << TarvolimiaMainMoreMenuExit;
    LayoutPanel(TarvolimiaMainPanelMoreMenu, more);

    TarvolimiaMainMoreMenuSetup->SetEnabled(IsAdministrator);
    TarvolimiaMainMoreMenuSetup->Image()->setVisible(IsAdministrator);
    TarvolimiaMainMoreMenuSetup->Label()->setVisible(IsAdministrator);
}

// Recolours the window, the main panel and the label of every ImageButton among the descendants,
// so the entries of both panels are covered.
void TTarvolimiaMainForm::ApplyColors()
{
    const QColor back = Platform::ColorFromNumber(AppSettings.BackColor);
    const QColor text = Platform::ColorFromNumber(AppSettings.TextColor);
    SetBackground(this, back);
    SetBackground(TarvolimiaMainPanelMainMenu, back);
    for (ImageButton *entry : findChildren<ImageButton *>())
        ApplyLabelColours(entry->Label(), text, back);
}

// The global qualifier is needed because this member of the same name would otherwise hide the
// free function.
void TTarvolimiaMainForm::ResetLabelFonts()
{
    ::ResetLabelFonts(this);
}

// Stopped first, so the sequence runs once. The sequence's dialogs are modal, and any outcome
// other than a login closes the main window.
void TTarvolimiaMainForm::TarvolimiaMainStartTimerTimer()
{
    TarvolimiaMainStartTimer->stop();
    StartupSequence sequence(*this, StartupSequenceSettings::Configured());
    if (sequence.Run() != StartupOutcome::LoggedIn)
        close();
}

void TTarvolimiaMainForm::ShowWrongStart()
{
    ShowWarning(this, QStringLiteral("Niewłaściwe uruchomienie programu. Program powinien być uruchamiany poprzez "
                                     "inicjalizator. Działanie programu zostaje wstrzymane."));
}

void TTarvolimiaMainForm::ShowInterference()
{
    ShowWarning(this, QStringLiteral("Nastąpiła ingerencja w strukturę danych. Należy program odinstalować, a "
                                     "następnie ponownie zainstalować. Działanie programu zostaje wstrzymane."));
}

// The user is filled only when the login dialog returns 1; otherwise it is left untouched and
// false is returned.
bool TTarvolimiaMainForm::Login(LoggedInUser &user)
{
    TTarvolimiaLoginForm login;
    if (ExecModal(this, login) != 1)
        return false;
    user = LoggedInUser{login.FirstName, login.Surname, login.Identifier, login.Password, login.UserId};
    return true;
}

void TTarvolimiaMainForm::ShowLoginCancelled()
{
    ShowInformation(this, QStringLiteral("Zrezygnowano z logowania. Praca programu zostaje wstrzymana."));
}

void TTarvolimiaMainForm::ShowLoggedInUser()
{
    // The Setup entry is the administrator's.
    LayoutMenus();
}

// The progress window exists for exactly the duration of create() and goes when this scope ends.
void TTarvolimiaMainForm::ShowCreatingDictionaries(const std::function<void()> &create)
{
    ProgressWindow progress(this, QStringLiteral("Trwa tworzenie słowników. Proszę czekać ..."));
    create();
}

// kAdministratorOnly checks IsAdministrator alone. Every other code goes to RequireRight. Returns
// true only when open() ran, which lets a caller follow up.
bool TTarvolimiaMainForm::RunGuarded(int rightCode, const std::function<void()> &open)
{
    ResetLabelFonts();
    if (rightCode == kAdministratorOnly ? !IsAdministrator : !RequireRight(this, rightCode))
        return false;
    open();
    return true;
}

void TTarvolimiaMainForm::TarvolimiaMainMainMenuHelpImageClick()
{
    RunGuarded(1100, [this] { OpenHelpPage(kHelpPage); });
}

void TTarvolimiaMainForm::TarvolimiaMainMainMenuGuideImageClick()
{
    RunGuarded(1000, [this] { OpenHelpPage(kGuidePage); });
}

void TTarvolimiaMainForm::TarvolimiaMainMainMenuStartImageClick()
{
    RunGuarded(1200, [this] { OpenQuickStart(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMainMenuCardImageClick()
{
    RunGuarded(1300, [this] { OpenCardList(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMainMenuMoreImageClick()
{
    // Switches to the second panel; the layout is redone because that panel has just taken the
    // window's size.
    RunGuarded(1400, [this] {
        ActiveMenuPanel = 1;
        ShowActivePanel();
        LayoutMenus();
    });
}

// Exit needs no right, so a user can always leave.
void TTarvolimiaMainForm::TarvolimiaMainMainMenuExitImageClick()
{
    close();
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuFirmImageClick()
{
    RunGuarded(1600, [this] { OpenCompanyList(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuFormImageClick()
{
    RunGuarded(1700, [this] { OpenTemplateList(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuProfilImageClick()
{
    RunGuarded(1800, [this] { OpenProfileList(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuLibraryImageClick()
{
    RunGuarded(1900, [this] { OpenDictionaryMenu(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuColorImageClick()
{
    // The appearance dialog may have changed the colours; the main window takes them at once.
    if (RunGuarded(9100, [this] { OpenAppearanceDialog(); }))
        ApplyColors();
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuConfigImageClick()
{
    RunGuarded(9200, [this] { OpenConfigDialog(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuSetupImageClick()
{
    RunGuarded(kAdministratorOnly, [this] { OpenUsersAdministration(); });
}

void TTarvolimiaMainForm::TarvolimiaMainMoreMenuAboutImageClick()
{
    RunGuarded(1500, [this] { OpenAboutDialog(); });
}

// Going back needs no right.
void TTarvolimiaMainForm::TarvolimiaMainMoreMenuExitImageClick()
{
    ResetLabelFonts();
    ActiveMenuPanel = 0;
    ShowActivePanel();
    LayoutMenus();
}

// Any non-empty body counts as online. The body is capped at 1024 * 1024 bytes, so a large answer
// cannot fill memory. An empty body, a timeout or a failed connection counts as offline.
bool TTarvolimiaMainForm::HelpServerProbe()
{
    // The probe always asks for the help page, whichever entry was clicked; any answer with a body will do.
    const QUrl probe(QStringLiteral("http://") + Platform::HelpServer() + QLatin1String(kHelpServerPath) + kHelpPage);
    // A server that answers slowly counts as absent: the local page opens instead of the window waiting on it.
    Platform::HttpLimits limits;
    limits.deadlineMs = kHelpProbeLimitMs;
    limits.maxBodyBytes = 1024LL * 1024;
    return !TarvolimiaMainIdHTTP.Get(probe, limits).body.isEmpty();
}

void TTarvolimiaMainForm::OpenHelpPage(const QString &page)
{
    // Only the title in the warning and the progress text depend on this.
    const bool guide = page == kGuidePage;
    const bool online = HelpServerProbe();
    const QString where =
        online ? QStringLiteral("http://") + Platform::HelpServer() + QLatin1String(kHelpServerPath) + page
               : DataDir + QStringLiteral("help/") + page;

    // A missing local page is caught here: the desktop's opener would start all the same and fail out of sight.
    QString failure;
    // Only the local page is checked for existence; an online page is handed to the opener as it
    // is.
    if (!online && !QFileInfo(where).isFile())
        failure = QStringLiteral("Serwer pomocy nie odpowiada, a w folderze programu brak tej strony.");
    else if (!Platform::OpenPage(online ? QUrl(where) : QUrl::fromLocalFile(where)))
        failure = QStringLiteral("W systemie brak programu, który mógłby ją pokazać, na przykład przeglądarki "
                                 "internetowej.");
    if (!failure.isEmpty()) {
        const QString title =
            guide ? QStringLiteral("Przewodnik po opisach stanowisk pracy") : QStringLiteral("Przewodnik po programie");
        ShowWarning(this, QStringLiteral("Nie można otworzyć strony \"%1\" (%2). %3").arg(title, where, failure));
        return;
    }

    ProgressWindow progress(this, guide ? QStringLiteral("Trwa uruchamianie przewodnika. Proszę czekać ...")
                                        : QStringLiteral("Trwa uruchamianie systemu pomocy. Proszę czekać ..."));
    // Events are processed between the waits, so the windows keep repainting for the roughly five
    // seconds of the wait.
    for (int step = 0; step < kHelpWaitSteps; ++step) {
        QCoreApplication::processEvents();
        WaitMilliseconds(kHelpWaitStepMs);
    }
}

// The quick-start wizard; no fields.
void TTarvolimiaMainForm::OpenQuickStart()
{
    TTarvolimiaStartForm wizard;
    ExecModal(this, wizard);
}

void TTarvolimiaMainForm::OpenCardList()
{
    TTarvolimiaCardForm cards;
    ExecModal(this, cards);
}

// Company, template and profile lists open through ManageList; the other dialogs open through
// ExecModal.
void TTarvolimiaMainForm::OpenCompanyList()
{
    TTarvolimiaFirmForm companies;
    ManageList(this, companies);
}

void TTarvolimiaMainForm::OpenTemplateList()
{
    TTarvolimiaFormForm templates;
    ManageList(this, templates);
}

void TTarvolimiaMainForm::OpenProfileList()
{
    TTarvolimiaProfilForm profiles;
    ManageList(this, profiles);
}

void TTarvolimiaMainForm::OpenDictionaryMenu()
{
    TTarvolimiaLibraryForm menu;
    ExecModal(this, menu);
}

// The entry recolours the main window afterwards.
void TTarvolimiaMainForm::OpenAppearanceDialog()
{
    TTarvolimiaColorsForm colors;
    ExecModal(this, colors);
}

void TTarvolimiaMainForm::OpenConfigDialog()
{
    TTarvolimiaConfigForm config;
    ExecModal(this, config);
}

void TTarvolimiaMainForm::OpenUsersAdministration()
{
    TTarvolimiaSetupForm setup;
    ExecModal(this, setup);
}

void TTarvolimiaMainForm::OpenAboutDialog()
{
    TTarvolimiaAboutForm about;
    ExecModal(this, about);
}
