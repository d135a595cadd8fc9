#pragma once

// The required level of a competence, always offered from "Poziom 3": after DialogResult 1 CompetenceLevel is 3,
// 4 or 5; after "Rezygnuj" or the close box it is -1.

#include "cards/CardFieldDialog.h"

namespace Platform
{
class ChoiceCombo;
}

class TTarvolimiaCardEditLevelForm : public CardFieldDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditLevelForm();

    qint32 CompetenceLevel = -1;

    Platform::ChoiceCombo *TarvolimiaCardEditLevelSelectText;
    Platform::ReadOnlyMemo *TarvolimiaCardEditLevelInfoText;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;

private:
    void TarvolimiaCardEditLevelSelectTextChange();
    void TarvolimiaCardEditLevelOkImageClick();
};
