#pragma once

// The main window: the one window that lives for the whole run. It finds and prepares the program's folders and
// settings, shows the main-menu and more-options panels, and carries out the menu entries. The start-up sequence
// (StartupSequence) runs from its start timer and shows its dialogs over it.

#include "platform/HttpClient.h"
#include "shell/StartupSequence.h"

#include <QString>
#include <QWidget>

#include <functional>

class ImageButton;
class StartTimer;

// Where the program runs from and the user's application-data folder; the program takes them from the system,
// tests give their own.
struct MainFormFolders
{
    QString programDir; // ends with "/"
    QString appDataDir; // ends with "/"

    static MainFormFolders FromSystem();
};

class TTarvolimiaMainForm : public QWidget, public StartupSequenceWindows
{
    Q_OBJECT

public:
    explicit TTarvolimiaMainForm(const MainFormFolders &folders = MainFormFolders::FromSystem());
    ~TTarvolimiaMainForm() override;

    // 0: main-menu panel shown, 1: more-options panel shown.
    int ActiveMenuPanel = 0;

    void ShowActivePanel();
    void LayoutMenus();
    void ApplyColors();
    void ResetLabelFonts();

    QWidget *TarvolimiaMainPanelMainMenu;
    QWidget *TarvolimiaMainPanelMoreMenu;
    StartTimer *TarvolimiaMainStartTimer;
    // Asks the help server whether it answers; its time-out bounds how long a help entry can wait for it.
    Platform::HttpClient TarvolimiaMainIdHTTP;

    ImageButton *TarvolimiaMainMainMenuHelp;
    ImageButton *TarvolimiaMainMainMenuGuide;
    ImageButton *TarvolimiaMainMainMenuStart;
    ImageButton *TarvolimiaMainMainMenuCard;
    ImageButton *TarvolimiaMainMainMenuMore;
    ImageButton *TarvolimiaMainMainMenuExit;
    ImageButton *TarvolimiaMainMoreMenuFirm;
    ImageButton *TarvolimiaMainMoreMenuForm;
    ImageButton *TarvolimiaMainMoreMenuProfil;
    ImageButton *TarvolimiaMainMoreMenuLibrary;
    ImageButton *TarvolimiaMainMoreMenuColor;
    ImageButton *TarvolimiaMainMoreMenuConfig;
    ImageButton *TarvolimiaMainMoreMenuSetup;
    ImageButton *TarvolimiaMainMoreMenuAbout;
    ImageButton *TarvolimiaMainMoreMenuExit;

    // Runs the start-up sequence once, from the start timer; the window closes when the sequence ends the program.
    void TarvolimiaMainStartTimerTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate(const MainFormFolders &folders);
    void FormShow();
    void FormResize();
    void FormDestroy();

    ImageButton *AddEntry(QWidget *panel, const QString &name, const QString &picture, const QString &caption);
    static void LayoutPanel(QWidget *panel, const QList<ImageButton *> &entries);
    void EmptyScratchFolder() const;

    // What the start-up sequence shows, over this window.
    void ShowWrongStart() override;
    void ShowInterference() override;
    bool Login(LoggedInUser &user) override;
    void ShowLoginCancelled() override;
    void ShowLoggedInUser() override;
    void ShowCreatingDictionaries(const std::function<void()> &create) override;

    // The menu entries, each shared by the entry's picture and label; an entry acts only while enabled.
    void TarvolimiaMainMainMenuHelpImageClick();
    void TarvolimiaMainMainMenuGuideImageClick();
    void TarvolimiaMainMainMenuStartImageClick();
    void TarvolimiaMainMainMenuCardImageClick();
    void TarvolimiaMainMainMenuMoreImageClick();
    void TarvolimiaMainMainMenuExitImageClick();
    void TarvolimiaMainMoreMenuFirmImageClick();
    void TarvolimiaMainMoreMenuFormImageClick();
    void TarvolimiaMainMoreMenuProfilImageClick();
    void TarvolimiaMainMoreMenuLibraryImageClick();
    void TarvolimiaMainMoreMenuColorImageClick();
    void TarvolimiaMainMoreMenuConfigImageClick();
    void TarvolimiaMainMoreMenuSetupImageClick();
    void TarvolimiaMainMoreMenuAboutImageClick();
    void TarvolimiaMainMoreMenuExitImageClick();

    // In place of a right code: the entry is the administrator's alone and refuses no one else, as it is offered
    // to no one else.
    static constexpr int kAdministratorOnly = 0;

    // Every guarded entry: label fonts reset, then the right test, whose refusal is shown over the main window
    // dimmed to 128. Only when it passes does open run; a window it opens goes through ExecModal, which dims the
    // main window to 128 while the window is shown and brings it back to 255 once it is freed. True when open ran.
    bool RunGuarded(int rightCode, const std::function<void()> &open);

    // True when the help server answers the help page with a body; false on any failure, after the HTTP
    // client's time-out at the latest.
    bool HelpServerProbe();

    // What each entry opens, after its right test passed; virtual so tests can see which one an entry reached.
    virtual void OpenHelpPage(const QString &page);
    virtual void OpenQuickStart();
    virtual void OpenCardList();
    virtual void OpenCompanyList();
    virtual void OpenTemplateList();
    virtual void OpenProfileList();
    virtual void OpenDictionaryMenu();
    virtual void OpenAppearanceDialog();
    virtual void OpenConfigDialog();
    virtual void OpenUsersAdministration();
    virtual void OpenAboutDialog();

    bool shown_ = false;
};
