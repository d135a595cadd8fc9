/*
 * Builds the about dialog at fixed positions, with read-only boxes for the program name, the
 * version and the authors, and fills those boxes each time the dialog is shown. SetButtons enables
 * Close, and FormCloseQuery lets the window close only while Close is enabled. Clicking Close
 * closes the dialog without a result.
 */
#include "shell/TarvolimiaAboutCode.h"

#include "core/ProgramState.h"
#include "core/ProgramVersion.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>
#include <QTextDocument>

namespace
{

// A box of a few lines that needs no scroll bar, with the text close to its frame so a line fits in 22 pixels.
Platform::ReadOnlyMemo *AddValueBox(QWidget *parent, const QString &name, const QRect &rect)
{
    Platform::ReadOnlyMemo *box = AddMemo(parent, name, rect);
    // With the scroll bar off and no wrapping, a line longer than its box runs past the right edge
    // unseen instead of wrapping onto a hidden line.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The small margin is what lets one line fit in a 22-pixel box; the 36-pixel author box holds
    // the two author lines set in FormShow.
    box->document()->setDocumentMargin(2);
    return box;
}

} // namespace

TTarvolimiaAboutForm::TTarvolimiaAboutForm() : ConventionDialog(394, 202, QStringLiteral("Informacje o programie"))
{
    TarvolimiaAboutHelpText = AddMemo(this, QStringLiteral("TarvolimiaAboutHelpText"), QRect(8, 8, 378, 50));
    TarvolimiaAboutNameLabel =
        AddCaption(this, QStringLiteral("TarvolimiaAboutNameLabel"), QStringLiteral("Program"), QPoint(8, 73));
    TarvolimiaAboutNameEdit = AddValueBox(this, QStringLiteral("TarvolimiaAboutNameEdit"), QRect(96, 68, 290, 22));
    TarvolimiaAboutVersionLabel =
        AddCaption(this, QStringLiteral("TarvolimiaAboutVersionLabel"), QStringLiteral("Wersja"), QPoint(8, 101));
    TarvolimiaAboutVersionEdit =
        AddValueBox(this, QStringLiteral("TarvolimiaAboutVersionEdit"), QRect(96, 96, 290, 22));
    TarvolimiaAboutAuthorLabel =
        AddCaption(this, QStringLiteral("TarvolimiaAboutAuthorLabel"), QStringLiteral("Autorzy"), QPoint(8, 129));
    TarvolimiaAboutAuthorEdit = AddValueBox(this, QStringLiteral("TarvolimiaAboutAuthorEdit"), QRect(96, 124, 290, 36));
    TarvolimiaAboutClose = new ImageButton(this, QStringLiteral("TarvolimiaAboutClose"), QStringLiteral("Cancel"),
                                           QStringLiteral("Zamknij"), QPoint(306, 170), QPoint(336, 178));
    connect(TarvolimiaAboutClose, &ImageButton::Clicked, this, &TTarvolimiaAboutForm::TarvolimiaAboutCloseImageClick);
}

void TTarvolimiaAboutForm::FormShow()
{
    BeginFormShow();
    TarvolimiaAboutHelpText->setPlainText(QStringLiteral("Okienko zawiera podstawowe informacje dotyczące programu."));
    TarvolimiaAboutNameEdit->setPlainText(QStringLiteral("Brevalon"));
    // The version line is built from the built-in version number and the build date.
    TarvolimiaAboutVersionEdit->setPlainText(VersionCaption(BuiltInVersion, BuiltInBuildDate));
    TarvolimiaAboutAuthorEdit->setPlainText(QStringLiteral("Koncepcja merytoryczna: Zespół merytoryczny ZUMT\n"
                                                           "Oprogramowanie: Zespół programistów ZUMT"));
    EndFormShow(TarvolimiaAboutHelpText);
}

bool TTarvolimiaAboutForm::FormCloseQuery()
{
    // SetButtons always enables Close, so closing is allowed once SetButtons has run.
    return TarvolimiaAboutClose->IsEnabled();
}

void TTarvolimiaAboutForm::SetButtons()
{
    TarvolimiaAboutClose->SetEnabled(true);
}

void TTarvolimiaAboutForm::TarvolimiaAboutCloseImageClick()
{
    CloseWithoutResult();
}
