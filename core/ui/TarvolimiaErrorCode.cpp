/*
 * Critical-error form of NoticeForm: it gives the base its prefix, caption, "Error" picture and
 * help text, and returns one fixed message from NoticeText.
 */
#include "core/ui/TarvolimiaErrorCode.h"

TTarvolimiaErrorForm::TTarvolimiaErrorForm()
    : NoticeForm(QStringLiteral("TarvolimiaError"), QStringLiteral("Błąd krytyczny"), QStringLiteral("Error"),
                 QStringLiteral("Okienko pojawia się zawsze, kiedy w programie wystąpi sytuacja niespodziewana, o "
                                "której należy poinformować użytkownika."))
{}

// The message ignores all state, so callers set nothing before showing the dialog.
QString TTarvolimiaErrorForm::NoticeText() const
{
    return QStringLiteral(
        "Nastąpił błąd krytyczny odczytu/zapisu danych z/na dysk(u) (nośnik danych) lub struktura danych jest błędna "
        "(uszkodzona). Może to być spowodowane błędem sprzętowym dostępu do dysku (nośnika danych). Błąd struktury "
        "danych może być spowodowany błędami zapisu lub ingerencji. Aktualnie odczytane/zapisane dane mogą być "
        "błędne. Proszę o zaistniałej sytuacji poinformować Państwa dział IT.");
}
