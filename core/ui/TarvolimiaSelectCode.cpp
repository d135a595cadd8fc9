/*
 * Choice dialog. FormShow splits OptionsText at TABs into the drop-down and selects the first
 * option when there is one. Ok copies the drop-down's current index into SelectedIndex and sets
 * DialogResult to 1; Cancel resets SelectedIndex to -1. SelectedIndex also starts each showing at
 * -1, so any other way of closing leaves it there.
 */
#include "core/ui/TarvolimiaSelectCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

// Height 140 instead of 230, because a one-line drop-down takes the place of the text box.
TTarvolimiaSelectForm::TTarvolimiaSelectForm() : ConventionDialog(394, 140, QStringLiteral("Wybór"))
{
    const Header header =
        AddHeader(QStringLiteral("Choice"),
                  {QStringLiteral("TarvolimiaSelectIconImage"), QStringLiteral("TarvolimiaSelectBevel1"),
                   QStringLiteral("TarvolimiaSelectHelpLabel"), QStringLiteral("TarvolimiaSelectBevel2")},
                  QStringLiteral("Okienko pojawia się zawsze, kiedy należy dokonać wyboru spośród kilku opcji."));
    TarvolimiaSelectIconImage = header.picture;
    TarvolimiaSelectBevel1 = header.sideRule;
    TarvolimiaSelectHelpLabel = header.help;
    TarvolimiaSelectBevel2 = header.underRule;
    TarvolimiaSelectInfoText = new Platform::ChoiceCombo(this);
    TarvolimiaSelectInfoText->setObjectName(QStringLiteral("TarvolimiaSelectInfoText"));
    TarvolimiaSelectInfoText->setGeometry(8, 72, 378, 21);
    TarvolimiaSelectBevel9 = AddBevel(this, QStringLiteral("TarvolimiaSelectBevel9"), QRect(8, 100, 378, 2));
    TarvolimiaSelectOk = new ImageButton(this, QStringLiteral("TarvolimiaSelectOk"), QStringLiteral("Ok"),
                                         QStringLiteral("Zatwierdź"), QPoint(192, 109), QPoint(222, 117));
    TarvolimiaSelectCancel = new ImageButton(this, QStringLiteral("TarvolimiaSelectCancel"), QStringLiteral("Cancel"),
                                             QStringLiteral("Rezygnuj"), QPoint(294, 108), QPoint(324, 116));
    connect(TarvolimiaSelectOk, &ImageButton::Clicked, this, &TTarvolimiaSelectForm::TarvolimiaSelectOkImageClick);
    connect(TarvolimiaSelectCancel, &ImageButton::Clicked, this,
            &TTarvolimiaSelectForm::TarvolimiaSelectCancelImageClick);
}

void TTarvolimiaSelectForm::FormShow()
{
    // Reset first, so a choice made in an earlier showing cannot survive this one.
    SelectedIndex = -1;
    BeginFormShow();

    // Every option ends with a TAB; text after the last TAB still counts as an option.
    TarvolimiaSelectInfoText->clear();
    QString rest = OptionsText;
    // For "A\tB\tC": the tab at 1 adds "A" and leaves "B\tC"; then "B"; then "C" has no tab, so
    // tab = size = 1, it is added and remove(0, 2) empties rest. "A\t\tB" yields an empty middle
    // option, while a trailing TAB adds nothing. An empty OptionsText gives no items.
    while (!rest.isEmpty()) {
        qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            tab = rest.size();
        TarvolimiaSelectInfoText->addItem(rest.left(tab));
        rest.remove(0, tab + 1);
    }
    // -1 on an empty list, so Ok then stores -1.
    TarvolimiaSelectInfoText->setCurrentIndex(TarvolimiaSelectInfoText->count() > 0 ? 0 : -1);

    EndFormShow(TarvolimiaSelectHelpLabel);
}

bool TTarvolimiaSelectForm::FormCloseQuery()
{
    return true;
}

void TTarvolimiaSelectForm::SetButtons()
{
    TarvolimiaSelectOk->SetEnabled(true);
    TarvolimiaSelectCancel->SetEnabled(true);
}

void TTarvolimiaSelectForm::TarvolimiaSelectOkImageClick()
{
    // Taken before close(), while the drop-down still holds the user's pick.
    SelectedIndex = TarvolimiaSelectInfoText->currentIndex();
    DialogResult = 1;
    close();
}

void TTarvolimiaSelectForm::TarvolimiaSelectCancelImageClick()
{
    SelectedIndex = -1;
    CloseWithoutResult();
}
