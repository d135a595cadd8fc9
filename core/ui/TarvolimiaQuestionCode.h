/*
 * Declares the question dialog. The caller sets QuestionText, runs the dialog and reads
 * DialogResult; every component pointer is a child created in the constructor.
 */
#pragma once

// The question dialog: shows QuestionText; DialogResult 1 after "Zatwierdź", 0 after "Rezygnuj" or the close box.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaQuestionForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaQuestionForm();

    // Read at each FormShow, so it must be set before the dialog is shown.
    QString QuestionText;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;

private:
    void TarvolimiaQuestionOkImageClick();
    void TarvolimiaQuestionCancelImageClick();

    QLabel *TarvolimiaQuestionIconImage;
    QFrame *TarvolimiaQuestionBevel1;
    QFrame *TarvolimiaQuestionBevel2;
    QFrame *TarvolimiaQuestionBevel9;
    Platform::ReadOnlyMemo *TarvolimiaQuestionHelpLabel;
    Platform::ReadOnlyMemo *TarvolimiaQuestionInfoText;
    ImageButton *TarvolimiaQuestionOk;
    ImageButton *TarvolimiaQuestionCancel;
};
