#pragma once

// The base of the program's dialogs: a fixed client area in the form font, centred on the screen, a title bar
// with only the close box, and the form events as virtual functions:
//   FormShow        when the window is shown (not on a restore from the task bar);
//   FormCloseQuery  before the window closes, whether by close() or the title-bar close box; false keeps it open;
//   FormHide        when the window is hidden.
// Neither Esc nor Enter closes it; a dialog that wants keys handles them itself. Buttons close it with close(),
// which goes through FormCloseQuery.

#include <QDialog>

class ConventionDialog : public QDialog
{
    Q_OBJECT

public:
    // Every button label of the window bold and not underlined.
    void ResetLabelFonts();

protected:
    ConventionDialog(int clientWidth, int clientHeight, const QString &caption);

    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormHide() {}

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
