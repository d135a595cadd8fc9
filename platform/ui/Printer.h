#pragma once

// The printer with its print dialog, for printing the card: one document at a time, begun, paged and ended, each
// step reporting whether it worked. The canvas draws on the page under way in printer pixels, with the origin at
// the top-left corner of the printable area.
//
// Tests and headless runs send the pages to a PDF file without a dialog: through SetPdfOutput, or for a whole run
// through the environment variable ZAVO_PRINT_TO_PDF (the file's path), which every new printer takes up.

#include "platform/Canvas.h"

#include <QPageLayout>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace Platform
{

class PainterCanvas;

class Printer
{
public:
    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // The print dialog (the system's printers and printing to a file), modal over parent; true when the user
    // confirmed. Printing to a PDF file asks nothing and gives true.
    [[nodiscard]] bool ExecDialog(QWidget *parent);

    // The pages go to this PDF file, on A4, and the dialog is not shown.
    void SetPdfOutput(const QString &path);

    // Printer pixels to the inch, before BeginDoc; the printer's own when not set.
    void SetResolution(int dotsPerInch);

    void SetTitle(const QString &title);
    // Set before the page size is read: it decides which side is the width.
    void SetOrientation(QPageLayout::Orientation orientation);

    // The printable area of a page in printer pixels.
    int PageWidth() const;
    int PageHeight() const;

    // False, nothing begun, when the printer or the file cannot be opened.
    [[nodiscard]] bool BeginDoc();
    // False when no document is under way or the page cannot be started.
    [[nodiscard]] bool NewPage();
    // Ends the document under way; false when none was or when it could not be finished (sent or written).
    [[nodiscard]] bool EndDoc();

    bool Printing() const { return canvas_ != nullptr; }
    // The page under way; only between BeginDoc and EndDoc.
    Canvas &PageCanvas();

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterCanvas> canvas_;
    bool toPdf_ = false;
};

} // namespace Platform
