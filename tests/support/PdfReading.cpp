/*
 * Runs poppler's pdfinfo and pdftotext as child processes and parses their standard output with
 * regular expressions. ReadPdfInfo needs both the page count and the page size lines, otherwise ok
 * stays false; the title is optional and empty when absent. ReadPdfWords walks the bbox-layout
 * output in order, counts page tags so words are numbered from page 1, and unescapes the XML
 * entities in each word.
 */
#include "tests/support/PdfReading.h"

#include <QProcess>
#include <QRegularExpression>

namespace
{

bool Run(const QString &program, const QStringList &arguments, QString &output)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 30 s. A timeout, a crash or a nonzero exit code all count as failure and leave
    // output untouched.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

QString Unescape(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The "&amp;" entity is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

PdfInfo ReadPdfInfo(const QString &path)
{
    PdfInfo info;
    QString output;
    if (!Run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path}, output))
        return info;
    // With MultilineOption, ^ and $ match at each line of the output; being static, the patterns
    // are compiled once.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
    // Only the first "Page size" line matches, so the size is that of the first page listed.
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    const auto pagesMatch = pages.match(output);
    const auto sizeMatch = size.match(output);
    if (!pagesMatch.hasMatch() || !sizeMatch.hasMatch())
        return info;
    info.pages = pagesMatch.captured(1).toInt();
    info.title = title.match(output).captured(1).trimmed();
    info.pageWidth = sizeMatch.captured(1).toDouble();
    info.pageHeight = sizeMatch.captured(2).toDouble();
    info.ok = true;
    return info;
}

std::vector<PdfWord> ReadPdfWords(const QString &path)
{
    std::vector<PdfWord> words;
    QString output;
    if (!Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")}, output))
        return words;
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" "
                       "yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = tag.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page "))) {
            // page starts at 0, so words after the first page tag get page 1.
            ++page;
            continue;
        }
        words.push_back({page, Unescape(match.captured(5)), match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}
