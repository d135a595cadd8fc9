/*
 * Builds the shared frame of the card field dialogs from a CardFieldSetup: the header, a rule over
 * the bottom buttons, an optional "Zatwierdź" button, and a "Rezygnuj" button wired to close the
 * dialog without a result. Derived dialogs add their edits with AddLimitedEdit and fill them with
 * ShowText. Both helpers set an edit's maximum length to the larger of the limit and the current
 * text length. After every user edit the allowance follows the text down to the limit, so a text
 * longer than the limit can shrink but not grow.
 */
#include "cards/CardFieldDialog.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"

#include <QLineEdit>

namespace
{

// Labels stand 30 pixels right of their pictures, "Zatwierdź" 8 and "Rezygnuj" 9 pixels lower.
constexpr QPoint kOkLabel(30, 8);
constexpr QPoint kCloseLabel(30, 9);

} // namespace

QString CardFieldEditCaption()
{
    return QStringLiteral("Edycja pola karty opisu stanowiska pracy");
}

QString CardFieldEditHelpText()
{
    return QStringLiteral("Okienko umożliwia edycję wybranego pola karty. Edycję kończymy przyciskiem \"Zatwierdź\" "
                          "lub rezygnujemy z edycji przyciskiem \"Rezygnuj\".");
}

CardFieldDialog::CardFieldDialog(const CardFieldSetup &setup)
    : ConventionDialog(setup.clientWidth, setup.clientHeight, setup.caption), prefix_(setup.prefix)
{
    const Header header = AddHeader(setup.picture, prefix_, setup.helpText);
    Image1 = header.picture;
    Bevel1 = header.sideRule;
    HelpText = header.help;
    Bevel2 = header.underRule;
    // The rule stands just above the highest button of the bottom row.
    const int buttonsTop = setup.hasOk ? qMin(setup.okImage.y(), setup.closeImage.y()) : setup.closeImage.y();
    // The rule is 2 pixels high, 16 pixels narrower than the client area, and its top lies 8
    // pixels above buttonsTop. With "Zatwierdź" at y 300 and "Rezygnuj" at y 296, it covers rows
    // 288 and 289.
    Bevel9 = AddBevel(this, Name("Bevel9"), QRect(8, buttonsTop - 8, setup.clientWidth - 16, 2));
    Ok = setup.hasOk ? new ImageButton(this, Name("Ok"), QStringLiteral("Ok"), QStringLiteral("Zatwierdź"),
                                       setup.okImage, setup.okImage + kOkLabel)
                     : nullptr;
    Close = new ImageButton(this, Name("Close"), QStringLiteral("Cancel"), QStringLiteral("Rezygnuj"), setup.closeImage,
                            setup.closeImage + kCloseLabel);
    connect(Close, &ImageButton::Clicked, this, &CardFieldDialog::CloseImageClick);
}

CardFieldDialog::~CardFieldDialog() = default;

QString CardFieldDialog::Name(const char *part) const
{
    return prefix_ + QLatin1String(part);
}

QLineEdit *CardFieldDialog::AddLimitedEdit(const char *part, const QRect &rect, int limit)
{
    QLineEdit *edit = AddEdit(this, Name(part), rect, limit);
    // A text set longer than the limit may shrink by the user's edits but never grow again.
    connect(edit, &QLineEdit::textEdited, edit,
            [edit, limit](const QString &text) { edit->setMaxLength(qMax(limit, static_cast<int>(text.size()))); });
    return edit;
}

void CardFieldDialog::ShowText(QLineEdit *edit, const QString &text, int limit)
{
    // The limit is raised before setText because a line edit cuts any text set longer than its
    // maximum length. Putting the cursor at 0 shows the start of a long text.
    edit->setMaxLength(qMax(limit, static_cast<int>(text.size())));
    edit->setText(text);
    edit->setCursorPosition(0);
}

bool CardFieldDialog::FormCloseQuery()
{
    // The window may close only while "Rezygnuj" is enabled.
    return Close->IsEnabled();
}

void CardFieldDialog::SetButtons()
{
    if (Ok)
        Ok->SetEnabled(true);
    Close->SetEnabled(true);
}

void CardFieldDialog::CloseImageClick()
{
    CloseWithoutResult();
}
