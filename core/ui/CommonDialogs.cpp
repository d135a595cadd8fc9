/*
 * Each dialog function builds its form on the stack, sets its text field and shows it modally over
 * opener through ExecModal. Whatever the caller needs is read from the form before it is destroyed
 * on return. RequireRight decides from the program state and opens the refusal dialog only when
 * the right is missing.
 */
#include "core/ui/CommonDialogs.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"

#include "core/ui/TarvolimiaErrorCode.h"
#include "core/ui/TarvolimiaMessageCode.h"
#include "core/ui/TarvolimiaQuestionCode.h"
#include "core/ui/TarvolimiaSelectCode.h"
#include "core/ui/TarvolimiaWarningCode.h"
#include "core/ui/WindowOpening.h"

void ShowInformation(QWidget *opener, const QString &messageText)
{
    TTarvolimiaMessageForm form;
    form.MessageText = messageText;
    ExecModal(opener, form);
}

void ShowWarning(QWidget *opener, const QString &messageText)
{
    TTarvolimiaWarningForm form;
    form.MessageText = messageText;
    ExecModal(opener, form);
}

void ShowCriticalError(QWidget *opener)
{
    TTarvolimiaErrorForm form;
    ExecModal(opener, form);
}

bool AskQuestion(QWidget *opener, const QString &questionText)
{
    TTarvolimiaQuestionForm form;
    form.QuestionText = questionText;
    // Only an ExecModal result of 1 counts as confirmation.
    return ExecModal(opener, form) == 1;
}

int AskChoice(QWidget *opener, const QString &optionsText)
{
    TTarvolimiaSelectForm form;
    form.OptionsText = optionsText;
    // ExecModal's result is not used here; SelectedIndex alone is returned.
    ExecModal(opener, form);
    return form.SelectedIndex;
}

bool RequireRight(QWidget *opener, int code)
{
    if (IsAdministrator || HasRight(code))
        return true;
    ShowInformation(opener, QStringLiteral("Brak prawa dostępu do wybranej funkcjonalności. Celem uzyskania prawa "
                                           "proszę się skontaktować z administratorem programu."));
    return false;
}
