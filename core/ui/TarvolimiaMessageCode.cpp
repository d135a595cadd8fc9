/*
 * Information form of NoticeForm, differing only in the prefix, caption, picture and help text it
 * gives the base.
 */
#include "core/ui/TarvolimiaMessageCode.h"

TTarvolimiaMessageForm::TTarvolimiaMessageForm()
    : NoticeForm(QStringLiteral("TarvolimiaMessage"), QStringLiteral("Informacja"), QStringLiteral("Information"),
                 QStringLiteral("Okienko pojawia się zawsze, kiedy program zamierza przekazać użytkownikowi ważny "
                                "komunikat."))
{}
