/*
 * Wraps a high-resolution QPrinter with a painter and a canvas that exist only while a document is
 * under way: BeginDoc creates both, EndDoc destroys the canvas before it ends the painter, and
 * Printing() checks for the canvas. Once PDF output is set, either by a call or by the environment
 * variable at construction, the dialog is skipped.
 */
#include "platform/ui/Printer.h"

#include "platform/ui/PainterCanvas.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace Platform
{

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The variable is read again by each new printer.
    const QString pdf = qEnvironmentVariable("ZAVO_PRINT_TO_PDF");
    if (!pdf.isEmpty())
        SetPdfOutput(pdf);
}

Printer::~Printer()
{
    // A destructor has no one to tell of a failed end.
    if (Printing())
        (void)EndDoc();
}

bool Printer::ExecDialog(QWidget *parent)
{
    if (toPdf_)
        return true;
    QPrintDialog dialog(printer_.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

void Printer::SetPdfOutput(const QString &path)
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
    // The form's own paper, whatever the locale would choose.
    printer_->setPageSize(QPageSize(QPageSize::A4));
    toPdf_ = true;
}

void Printer::SetResolution(int dotsPerInch)
{
    printer_->setResolution(dotsPerInch);
}

void Printer::SetTitle(const QString &title)
{
    printer_->setDocName(title);
}

void Printer::SetOrientation(QPageLayout::Orientation orientation)
{
    printer_->setPageOrientation(orientation);
}

int Printer::PageWidth() const
{
    return printer_->width();
}

int Printer::PageHeight() const
{
    return printer_->height();
}

bool Printer::BeginDoc()
{
    if (Printing())
        return false;
    auto painter = std::make_unique<QPainter>();
    // The painter is kept only when it begins, so a failed start leaves Printing() false.
    if (!painter->begin(printer_.get()))
        return false;
    painter_ = std::move(painter);
    canvas_ = std::make_unique<PainterCanvas>(*painter_);
    return true;
}

bool Printer::NewPage()
{
    // Short-circuiting means newPage is never called when no document is under way.
    return Printing() && printer_->newPage();
}

bool Printer::EndDoc()
{
    if (!Printing())
        return false;
    // The canvas holds a reference to the painter, so it goes first.
    canvas_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    // An error state catches a failure to send or write that shows only after the painter has
    // ended.
    return ended && printer_->printerState() != QPrinter::Error;
}

Canvas &Printer::PageCanvas()
{
    Q_ASSERT(canvas_);
    return *canvas_;
}

} // namespace Platform
