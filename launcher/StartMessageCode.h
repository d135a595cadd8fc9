#pragma once

// The notice of a paid update, with one "Zamknij"; DialogResult is always 0.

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

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void StartMessageCloseImageClick();

    Platform::ReadOnlyMemo *StartMessageInfoText;
    QFrame *StartMessageBevel9;
    ImageButton *StartMessageClose;
};
