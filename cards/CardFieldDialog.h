#pragma once

// The frame of the card editor's small field dialogs: the header with the card picture, the rule above the buttons,
// "Rezygnuj" and, where the dialog confirms a value, "Zatwierdź". Component names begin with the dialog's prefix
// ("TarvolimiaCardEditLine" gives "TarvolimiaCardEditLineOkImage"). "Rezygnuj" and the close box end the dialog
// with DialogResult 0; each dialog connects "Zatwierdź" to its own handler.
//
// Edits of these dialogs limit what the user types, never what they are given: a stored text longer than the limit
// is shown and returned whole.

#include "core/ui/ConventionDialog.h"

#include <QPoint>
#include <QString>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;

// The caption and the help text of the four dialogs that edit a value.
QString CardFieldEditCaption();
QString CardFieldEditHelpText();

struct CardFieldSetup
{
    QString prefix;
    int clientWidth = 0;
    int clientHeight = 0;
    QString caption;
    QString picture;
    QString helpText;
    bool hasOk = true;
    QPoint okImage;
    QPoint closeImage;
};

class CardFieldDialog : public ConventionDialog
{
    Q_OBJECT

public:
    ~CardFieldDialog() override;

    QLabel *Image1;
    QFrame *Bevel1;
    Platform::ReadOnlyMemo *HelpText;
    QFrame *Bevel2;
    QFrame *Bevel9;
    ImageButton *Ok; // null in a dialog without "Zatwierdź"
    ImageButton *Close;

protected:
    explicit CardFieldDialog(const CardFieldSetup &setup);

    // prefix + part.
    QString Name(const char *part) const;

    // A one-line edit whose typing stops at limit characters.
    QLineEdit *AddLimitedEdit(const char *part, const QRect &rect, int limit);
    // Shows text whole, also beyond the edit's limit; typing then cannot make it longer than it is.
    static void ShowText(QLineEdit *edit, const QString &text, int limit);

    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void CloseImageClick();

    const QString prefix_;
};
