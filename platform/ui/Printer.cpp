#include "platform/ui/Printer.h"

#include "platform/ui/PainterCanvas.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace Platform
{

Printer::Printer() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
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
    if (m_toPdf)
        return true;
    QPrintDialog dialog(m_printer.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

void Printer::SetPdfOutput(const QString &path)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(path);
    // The form's own paper, whatever the locale would choose.
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_toPdf = true;
}

void Printer::SetResolution(int dotsPerInch)
{
    m_printer->setResolution(dotsPerInch);
}

void Printer::SetTitle(const QString &title)
{
    m_printer->setDocName(title);
}

void Printer::SetOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
}

int Printer::PageWidth() const
{
    return m_printer->width();
}

int Printer::PageHeight() const
{
    return m_printer->height();
}

bool Printer::BeginDoc()
{
    if (Printing())
        return false;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get()))
        return false;
    m_painter = std::move(painter);
    m_canvas = std::make_unique<PainterCanvas>(*m_painter);
    return true;
}

bool Printer::NewPage()
{
    return Printing() && m_printer->newPage();
}

bool Printer::EndDoc()
{
    if (!Printing())
        return false;
    m_canvas.reset();
    const bool ended = m_painter->end();
    m_painter.reset();
    return ended && m_printer->printerState() != QPrinter::Error;
}

Canvas &Printer::PageCanvas()
{
    Q_ASSERT(m_canvas);
    return *m_canvas;
}

} // namespace Platform
