/*
 * Warning form of NoticeForm: only the prefix, caption and "Warning" picture differ from the error
 * dialog, and the help text is the same.
 */
#include "core/ui/TarvolimiaWarningCode.h"

TTarvolimiaWarningForm::TTarvolimiaWarningForm()
    : NoticeForm(QStringLiteral("TarvolimiaWarning"), QStringLiteral("Ostrzeżenie"), QStringLiteral("Warning"),
                 QStringLiteral("Okienko pojawia się zawsze, kiedy w programie wystąpi sytuacja niespodziewana, o "
                                "której należy poinformować użytkownika."))
{}
