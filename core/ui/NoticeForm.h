#pragma once

// The information, warning and critical-error dialogs: one window with other constants. A picture, the help box,
// the text box and one "Zamknij" button; DialogResult is always 0.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;

namespace Platform
{
class ReadOnlyMemo;
}

class NoticeForm : public ConventionDialog
{
    Q_OBJECT

protected:
    // prefix names the components ("TarvolimiaMessage" gives "TarvolimiaMessageInfoText").
    NoticeForm(const QString &prefix, const QString &caption, const QString &picture, const QString &helpText);

    // The text of the large box.
    virtual QString NoticeText() const = 0;

    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void CloseImageClick();

    QLabel *Image1;
    QFrame *Bevel1;
    QFrame *Bevel2;
    QFrame *Bevel9;
    Platform::ReadOnlyMemo *HelpText;
    Platform::ReadOnlyMemo *InfoText;
    ImageButton *Close;
};
