#include "cards/CardPrinting.h"

#include "cards/CardPages.h"
#include "cards/TarvolimiaCardEditCode.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/WindowOpening.h"
#include "platform/ui/Printer.h"

#include <QPageLayout>
#include <QWidget>

QString CardPrintTitle()
{
    return QString::fromUtf8("Wydruk karty opisu stanowiska pracy ...");
}

bool PrintCardPages(Platform::Printer &printer, const Card &card, const CardColours &colours)
{
    printer.SetTitle(CardPrintTitle());
    // Before the page is measured: a card laid out for a landscape page would not fit a portrait one.
    printer.SetOrientation(QPageLayout::Portrait);
    const int pageWidth = printer.PageWidth();
    const int pageHeight = printer.PageHeight();
    if (!printer.BeginDoc())
        return false;

    // Measured in the printer's own pixels, with the font that prints.
    const CardMetrics metrics = CardMetrics::ForPaper(pageWidth, pageHeight);
    const CardLayout layout = LayOutCard(card, metrics, colours, printer.PageCanvas());
    const std::vector<CardPage> pages = PlaceCardOnPages(layout, metrics, pageHeight);
    bool paged = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.NewPage()) {
            paged = false;
            break;
        }
        PaintCardPage(layout, pages[i], metrics, colours, printer.PageCanvas());
    }
    const bool ended = printer.EndDoc();
    return paged && ended;
}

bool PrintCard(QWidget *opener, const Card &card)
{
    Platform::Printer printer;
    // The print dialog is opened as every window is: over its dimmed opener.
    bool chosen = false;
    {
        const DimmedOpener dimmed(opener);
        chosen = printer.ExecDialog(opener);
    }
    if (!chosen)
        return false;
    if (PrintCardPages(printer, card, CardColours::FromSettings()))
        return true;
    ShowCriticalError(opener);
    return false;
}
