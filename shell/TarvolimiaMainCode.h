#pragma once

// The main window: the one window that lives for the whole run. It finds and prepares the program's folders and
// settings, shows the main-menu and more-options panels, and runs the start-up sequence from its start timer.

#include <QString>
#include <QWidget>

#include <array>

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

class TTarvolimiaMainForm : public QWidget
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

    // The start-up sequence; runs once, from the start timer.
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
    // Fills every empty dictionary folder with its built-in contents, under the progress window.
    void FillEmptyDictionaries();

    bool shown_ = false;
};
