#pragma once

// The offer of a downloaded free update: DialogResult 1 after "Instaluj", 0 after "Rezygnuj" or the close box.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;

namespace Platform
{
class ReadOnlyMemo;
}

class TStartQuestionForm : public ConventionDialog
{
    Q_OBJECT

public:
    TStartQuestionForm();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void StartQuestionOkImageClick();
    void StartQuestionCancelImageClick();

    Platform::ReadOnlyMemo *StartQuestionInfoText;
    QFrame *StartQuestionBevel9;
    ImageButton *StartQuestionOk;
    ImageButton *StartQuestionCancel;
};
