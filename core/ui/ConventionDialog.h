#pragma once

// The base of the program's dialogs: a fixed client area in the form font, centred on the screen, a title bar
// with only the close box, and the form events as virtual functions:
//   FormShow        when the window is shown (not on a restore from the task bar);
//   FormCloseQuery  before the window closes, whether by close() or the title-bar close box; false keeps it open;
//   FormHide        when the window is hidden.
// Neither Esc nor Enter closes it; a dialog that wants keys handles them itself. Buttons close it with close(),
// which goes through FormCloseQuery.
//
// It also carries what nearly every window repeats:
//   - AddHeader: the picture, the rule beside it, the help box and the rule under them;
//   - BeginFormShow / EndFormShow: the first and last steps of FormShow (result 0, colours and help text; label
//     fonts, buttons, focus and the start timer);
//   - UpdateButtons: sets DialogResult to 0, then the window's SetButtons;
//   - AddStartTimer: the one-shot start timer whose handler runs StartTimerWork, then resets the label fonts and
//     sets the buttons.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class StartTimer;

namespace Platform
{
class ReadOnlyMemo;
}

class ConventionDialog : public QDialog
{
    Q_OBJECT

public:
    // Every button label of the window bold and not underlined.
    void ResetLabelFonts();

    // DialogResult back to 0, so a window sets a non-zero result only right before it closes; then the buttons.
    void UpdateButtons();

protected:
    ConventionDialog(int clientWidth, int clientHeight, const QString &caption);

    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormHide() {}

    // Enables the window's buttons for its present state.
    virtual void SetButtons() {}

    // The right test of a button (RequireRight) after the label fonts are reset; after a refusal the buttons are
    // set anew.
    bool CheckRight(int code);

    // Object names of the header's components, in the order they stand.
    struct HeaderNames
    {
        QString picture;
        QString sideRule;
        QString help;
        QString underRule;
    };
    struct Header
    {
        QLabel *picture;
        QFrame *sideRule;
        Platform::ReadOnlyMemo *help;
        QFrame *underRule;
    };

    // The 48-pixel picture at the top left, a rule beside it, the help box to the right edge and a rule under all
    // three, named prefix + Image1, Bevel1, HelpText and Bevel2. helpText goes into the box at every BeginFormShow.
    Header AddHeader(const QString &picture, const QString &prefix, const QString &helpText);
    // The same for the few windows whose header components are named otherwise.
    Header AddHeader(const QString &picture, const HeaderNames &names, const QString &helpText);

    // The launcher's windows keep these colours instead of the settings'.
    void SetFixedColours(qint32 backColor, qint32 textColor, qint32 editColor, bool fontBold);

    // DialogResult 0, the window's colours, and the header's help text.
    void BeginFormShow();

    // Label fonts, buttons, focus to focusWidget (when given), then the start timer (when the window has one).
    void EndFormShow(QWidget *focusWidget);

    // Set while the window fills its own controls, so their change handlers leave the state alone.
    bool Busy = false;

    // Sets Busy for its lifetime and puts back what it found.
    class BusyScope
    {
    public:
        explicit BusyScope(ConventionDialog &dialog) : dialog_(dialog), was_(dialog.Busy) { dialog_.Busy = true; }
        ~BusyScope() { dialog_.Busy = was_; }
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        ConventionDialog &dialog_;
        const bool was_;
    };

    // A change the user made: the window is shown and not filling its own controls.
    bool ChangedByUser() const { return isVisible() && !Busy; }

    // Closes with DialogResult 0: "Zamknij" of every window.
    void CloseWithoutResult();

    // A refusal the window stays open after: the message, then label fonts and buttons anew.
    void Refuse(const QString &message);

    // The last step of a "Zapisz": closes with DialogResult 1 when saved; otherwise the critical-error dialog, and
    // the window stays open with what the user entered, DialogResult 0, so no opener looks for what was not written.
    void CloseAfterSave(bool saved);

    // The window's start timer; its work is StartTimerWork.
    StartTimer *AddStartTimer(const QString &name);
    virtual void StartTimerWork() {}

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void StartTimerTimer();

    Platform::ReadOnlyMemo *helpBox_ = nullptr;
    QString helpText_;
    StartTimer *startTimer_ = nullptr;
    bool fixedColours_ = false;
    qint32 backColor_ = 0;
    qint32 textColor_ = 0;
    qint32 editColor_ = 0;
    bool fontBold_ = false;
};
