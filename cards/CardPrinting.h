#pragma once

// Printing a card: laid out for the printed page by the same layout as the screen, placed on pages by CardPages,
// on the printer chosen in the print dialog. The card editor's "Drukuj" prints the card it holds, saved or not;
// the card list and the quick-start wizard print a saved card through the editor in print mode, which loads it,
// shows it and closes itself once it is printed.

#include "cards/Card.h"
#include "cards/CardLayout.h"

#include <QString>

class QWidget;

namespace Platform
{
class Printer;
}

// The job title of every printed card.
QString CardPrintTitle();

// The card on printer's pages, portrait whatever was chosen before, the sizes taken from the portrait page. False
// when the document could not be begun, a page could not be started or the document could not be ended (written
// or sent); a document begun is ended also after a failed page.
bool PrintCardPages(Platform::Printer &printer, const Card &card, const CardColours &colours);

// The print dialog over opener, then the card's pages in the colours of the settings. A failure is reported with
// the critical-error dialog. True when the card was printed; false when the dialog was cancelled or printing
// failed.
bool PrintCard(QWidget *opener, const Card &card);
