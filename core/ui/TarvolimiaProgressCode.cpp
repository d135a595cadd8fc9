#include "core/ui/TarvolimiaProgressCode.h"

#include "core/ProgramState.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QProgressBar>

TTarvolimiaProgressForm::TTarvolimiaProgressForm() : ConventionDialog(394, 230, QStringLiteral("Postęp operacji"))
{
    TarvolimiaProgressImage1 =
        AddPicture(this, QStringLiteral("TarvolimiaProgressImage1"), QStringLiteral("Progress"), QRect(8, 8, 48, 48));
    TarvolimiaProgressBevel1 = AddBevel(this, QStringLiteral("TarvolimiaProgressBevel1"), QRect(61, 8, 3, 50));
    TarvolimiaProgressHelpText = AddMemo(this, QStringLiteral("TarvolimiaProgressHelpText"), QRect(70, 8, 316, 50));
    TarvolimiaProgressBevel2 = AddBevel(this, QStringLiteral("TarvolimiaProgressBevel2"), QRect(8, 64, 378, 2));
    TarvolimiaProgressInfoText = AddMemo(this, QStringLiteral("TarvolimiaProgressInfoText"), QRect(8, 72, 378, 113));
    TarvolimiaProgressBevel9 = AddBevel(this, QStringLiteral("TarvolimiaProgressBevel9"), QRect(8, 191, 378, 2));
    TarvolimiaProgressBar = new QProgressBar(this);
    TarvolimiaProgressBar->setObjectName(QStringLiteral("TarvolimiaProgressBar"));
    TarvolimiaProgressBar->setGeometry(8, 199, 378, 23);
    // An empty range makes the bar run continuously without a value.
    TarvolimiaProgressBar->setRange(0, 0);
    TarvolimiaProgressBar->setTextVisible(false);
}

void TTarvolimiaProgressForm::FormShow()
{
    DialogResult = 0;
    ApplySettingsColours(this);
    TarvolimiaProgressHelpText->setPlainText(QStringLiteral("Okienko pojawia się w sytuacji, kiedy program będzie "
                                                            "przez chwilę zajęty wykonywaniem określonych operacji."));
    TarvolimiaProgressInfoText->setPlainText(MessageText);
    TarvolimiaProgressInfoText->setFocus();
}

bool TTarvolimiaProgressForm::FormCloseQuery()
{
    return AllowClose;
}

void TTarvolimiaProgressForm::FormHide()
{
    DialogResult = 0;
}
