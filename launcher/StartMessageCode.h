#pragma once

// The launcher's notice with one "Zamknij": the paid update, unless told another text; DialogResult is always 0.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;

namespace Platform
{
class ReadOnlyMemo;
}

class TStartMessageForm : public ConventionDialog
{
    Q_OBJECT

public:
    TStartMessageForm();
    explicit TStartMessageForm(const QString &messageText);

    // The text of the paid-update notice.
    static QString PaidUpdateText();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void StartMessageCloseImageClick();

    QString messageText_;

    Platform::ReadOnlyMemo *StartMessageInfoText;
    QFrame *StartMessageBevel9;
    ImageButton *StartMessageClose;
};
