#pragma once

// What a printed PDF holds, read with poppler's command-line tools (pdfinfo, pdftotext -bbox-layout): its page
// count, title and page size, and every word with its box in points from the page's top-left corner.

#include <QString>

#include <vector>

struct PdfInfo
{
    bool ok = false; // pdfinfo ran and read the file
    int pages = 0;
    QString title;
    double pageWidth = 0; // points, of the first page
    double pageHeight = 0;
};

struct PdfWord
{
    int page = 0; // from 1
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

PdfInfo ReadPdfInfo(const QString &path);

// Empty when pdftotext fails.
std::vector<PdfWord> ReadPdfWords(const QString &path);
