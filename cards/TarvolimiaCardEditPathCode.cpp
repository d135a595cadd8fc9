/*
 * Edits a career path and the name of the post on it through two line edits, each limited to
 * kTextLength characters for typing. FormShow copies CareerPath and PositionName into the edits
 * and focuses the first. Ok cleans both texts back into those fields, sets DialogResult 1 and
 * closes. Neither field changes unless Ok is pressed.
 */
#include "cards/TarvolimiaCardEditPathCode.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLineEdit>

namespace
{

// One typing limit of 256 characters, shared by both edits and by both ShowText calls.
constexpr int kTextLength = 256;

} // namespace

TTarvolimiaCardEditPathForm::TTarvolimiaCardEditPathForm()
    : CardFieldDialog({QStringLiteral("TarvolimiaCardEditPath"), 594, 164, CardFieldEditCaption(),
                       QStringLiteral("Card"), CardFieldEditHelpText(), true, QPoint(395, 134), QPoint(494, 134)})
{
    TarvolimiaCardEditPathLabel1 = AddCaption(this, Name("Label1"), QStringLiteral("Ścieżka"), QPoint(8, 75));
    TarvolimiaCardEditPathEdit1 = AddLimitedEdit("Edit1", QRect(102, 72, 484, 21), kTextLength);
    TarvolimiaCardEditPathLabel2 = AddCaption(this, Name("Label2"), QStringLiteral("Nazwa stanowiska"), QPoint(8, 102));
    TarvolimiaCardEditPathEdit2 = AddLimitedEdit("Edit2", QRect(102, 99, 484, 21), kTextLength);
    setTabOrder(HelpText, TarvolimiaCardEditPathEdit1);
    // Tab runs from the help text to the path, then to the post name.
    setTabOrder(TarvolimiaCardEditPathEdit1, TarvolimiaCardEditPathEdit2);
    connect(Ok, &ImageButton::Clicked, this, &TTarvolimiaCardEditPathForm::TarvolimiaCardEditPathOkImageClick);
}

void TTarvolimiaCardEditPathForm::FormShow()
{
    BeginFormShow();
    ShowText(TarvolimiaCardEditPathEdit1, CareerPath, kTextLength);
    ShowText(TarvolimiaCardEditPathEdit2, PositionName, kTextLength);
    TarvolimiaCardEditPathEdit1->setEnabled(true);
    TarvolimiaCardEditPathEdit2->setEnabled(true);
    // Focus starts on the path edit, the first of the two fields.
    EndFormShow(TarvolimiaCardEditPathEdit1);
}

void TTarvolimiaCardEditPathForm::TarvolimiaCardEditPathOkImageClick()
{
    // Both texts become fields of one TAB-separated item; a TAB, CR or LF in them would shift its fields.
    CareerPath = StoredLineText(TarvolimiaCardEditPathEdit1->text());
    PositionName = StoredLineText(TarvolimiaCardEditPathEdit2->text());
    DialogResult = 1;
    close();
}
