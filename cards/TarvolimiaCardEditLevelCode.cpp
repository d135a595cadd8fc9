/*
 * Lets the user pick a required competence level from a fixed table of three levels, with the
 * chosen level's description shown in a memo under the combo. FormShow resets CompetenceLevel to
 * -1, fills the combo from kLevels and selects the first entry. Each index change rewrites the
 * description. Ok turns the combo index into a level by adding kFirstLevel and sets DialogResult
 * 1. Any other close leaves CompetenceLevel at -1, since FormCloseQuery never refuses.
 */
#include "cards/TarvolimiaCardEditLevelCode.h"

#include "core/ProgramState.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <array>

namespace
{

// One table row: the text shown in the combo and the description shown in the memo, both UTF-8
// literals.
struct Level
{
    const char *item;
    const char *description;
};

// Levels 3, 4 and 5 in this order.
const std::array<Level, 3> kLevels{{
    {"Poziom 3", "DOBRY - Kompetencja przyswojona w stopniu pozwalającym na samodzielne, praktyczne jej "
                 "wykorzystanie w trakcie realizacji typowych zadań stanowiskowych."},
    {"Poziom 4", "ZAAWANSOWANY - Kompetencja przyswojona w stopniu pozwalającym na realizację nawet nietypowych "
                 "zadań z danego zakresu merytorycznego oraz przekazywanie innym własnych doświadczeń."},
    {"Poziom 5", "WYBITNY - Kompetencja przyswojona w stopniu pozwalającym na twórcze wykorzystanie i rozwijania "
                 "wiedzy, umiejętności i zachowań. Ten poziom pozwala na wyznaczanie standardów dla innych "
                 "pracowników firmy."},
}};

// Level number of kLevels[0]; index 2 gives 2 + 3 = 5.
constexpr int kFirstLevel = 3;

} // namespace

TTarvolimiaCardEditLevelForm::TTarvolimiaCardEditLevelForm()
    : CardFieldDialog({QStringLiteral("TarvolimiaCardEditLevel"), 394, 196,
                       QStringLiteral("Wybór wymaganego poziomu kompetencji"), QStringLiteral("Choice"),
                       QStringLiteral("Okienko pojawia się zawsze kiedy należy dokonać wyboru wymaganego poziomu "
                                      "kompetencji."),
                       true, QPoint(192, 165), QPoint(294, 164)})
{
    TarvolimiaCardEditLevelSelectText = new Platform::ChoiceCombo(this);
    TarvolimiaCardEditLevelSelectText->setObjectName(Name("SelectText"));
    TarvolimiaCardEditLevelSelectText->setGeometry(8, 72, 378, 22);
    TarvolimiaCardEditLevelInfoText = AddMemo(this, Name("InfoText"), QRect(8, 100, 378, 50));
    setTabOrder(HelpText, TarvolimiaCardEditLevelSelectText);
    connect(TarvolimiaCardEditLevelSelectText, &QComboBox::currentIndexChanged, this,
            &TTarvolimiaCardEditLevelForm::TarvolimiaCardEditLevelSelectTextChange);
    connect(Ok, &ImageButton::Clicked, this, &TTarvolimiaCardEditLevelForm::TarvolimiaCardEditLevelOkImageClick);
}

void TTarvolimiaCardEditLevelForm::FormShow()
{
    // Reset before every showing so a level from an earlier run is never read after a cancel.
    CompetenceLevel = -1;
    BeginFormShow();
    // The dialog is never told the present level: it always opens at the first.
    TarvolimiaCardEditLevelSelectText->clear();
    for (const Level &level : kLevels)
        TarvolimiaCardEditLevelSelectText->addItem(QString::fromUtf8(level.item));
    TarvolimiaCardEditLevelSelectText->setCurrentIndex(0);
    // Called directly so the memo shows the first level's description whether or not the index
    // change was signalled.
    TarvolimiaCardEditLevelSelectTextChange();
    EndFormShow(HelpText);
}

bool TTarvolimiaCardEditLevelForm::FormCloseQuery()
{
    return true;
}

void TTarvolimiaCardEditLevelForm::TarvolimiaCardEditLevelSelectTextChange()
{
    const int index = TarvolimiaCardEditLevelSelectText->currentIndex();
    // An index outside the table, such as -1 while the combo is being cleared, blanks the memo
    // instead of reading past kLevels.
    TarvolimiaCardEditLevelInfoText->setPlainText(
        index >= 0 && index < static_cast<int>(kLevels.size())
            ? QString::fromUtf8(kLevels[static_cast<std::size_t>(index)].description)
            : QString());
}

void TTarvolimiaCardEditLevelForm::TarvolimiaCardEditLevelOkImageClick()
{
    const int index = TarvolimiaCardEditLevelSelectText->currentIndex();
    // -1 means nothing is selected; Ok then does nothing and the dialog stays open.
    if (index < 0)
        return;
    CompetenceLevel = index + kFirstLevel;
    DialogResult = 1;
    close();
}
