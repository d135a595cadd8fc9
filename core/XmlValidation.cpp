/*
 * Recognises comment and declaration lines and uses them, with the tag-line parsers, in two passes
 * over a file's trimmed lines. ValidateXmlFile requires every line to be of a known kind and each
 * close tag to match the innermost open one, and it requires a level counter to end at zero.
 * ReformatXmlLines rebuilds the lines, indented by a similar counter. ReformatXmlFile loads,
 * reformats and writes back under the retry rule.
 */
#include "core/XmlValidation.h"

#include "core/Helpers.h"
#include "core/XmlFileIo.h"
#include "core/XmlStore.h"
#include "core/XmlTagLines.h"

#include <QStringList>

#include <vector>

bool IsXmlComment(const QString &line)
{
    // "<!-- x -->" has ten characters and passes. "<!--  -->" holds nothing between the two spaces
    // and fails.
    const QString trimmed = TrimText(line);
    return trimmed.size() >= 10 && trimmed.startsWith(QLatin1String("<!-- ")) &&
           trimmed.endsWith(QLatin1String(" -->"));
}

bool IsXmlDeclaration(const QString &line)
{
    // These are substring tests on the lowercased line, in any order, so "UTF-8" in any case
    // passes. The version needs a space on each side, as kXmlDeclaration gives it.
    const QString lower = TrimText(line).toLower();
    return lower.contains(QLatin1String("<?xml")) && lower.contains(QLatin1String(" version=\"1.0\" ")) &&
           lower.contains(QLatin1String(" encoding=\"utf-8\"")) && lower.contains(QLatin1String("?>"));
}

bool ValidateXmlFile(const QString &path, int &status)
{
    status = XmlFileMissing;
    if (!XmlFileIo::FileExists(path))
        return false;

    // Only the ASCII characters of a line decide its kind, so a line that is not valid UTF-8 is judged by them too:
    // a leaf holding a stray byte stays a leaf, and a stray byte alone is a line of no known kind.
    status = XmlFileValid;
    QStringList lines;
    if (!XmlFileIo::ReadLinesRetrying(path, lines, XmlFileIo::BadLines::Replaced))
        return false;

    // open holds the names of unclosed elements. n rises at an open tag only before the first
    // close tag, and at the first leaf after the start or after a close; it falls at each close.
    // Declaration, <root>, <config>, a leaf, </config>, </root> gives -1, 0, 1, 2, 1, 0.
    std::vector<QString> open;
    int n = -1;
    bool declarationSeen = false;
    bool leafPending = true;
    bool afterClose = false;
    QStringView name;
    for (const QString &raw : std::as_const(lines)) {
        const QString line = TrimText(raw);
        if (line.isEmpty())
            continue;
        if (IsXmlDeclaration(line)) {
            // A second declaration clears declarationSeen and stops, so the result becomes
            // XmlFileNoDeclaration.
            if (declarationSeen) {
                declarationSeen = false;
                break;
            }
            declarationSeen = true;
        } else if (IsXmlComment(line)) {
        } else if (ParseOpenTag(line, name)) {
            open.push_back(name.toString());
            if (!afterClose)
                ++n;
        } else if (ParseElementLine(line, name)) {
            if (leafPending) {
                ++n;
                leafPending = false;
            }
        } else if (ParseCloseTag(line, name)) {
            // The close tag must name the innermost open element. A close tag with nothing open
            // fails too.
            if (open.empty() || open.back() != name) {
                status = XmlFileBadStructure;
                break;
            }
            open.pop_back();
            --n;
            leafPending = true;
            afterClose = true;
        } else {
            status = XmlFileBadStructure;
            break;
        }
    }
    // A missing declaration outranks a structure fault found earlier.
    if (!declarationSeen)
        status = XmlFileNoDeclaration;
    else if (status == XmlFileValid && n != 0)
        status = XmlFileBadStructure;
    return status == XmlFileValid;
}

XmlLines ReformatXmlLines(const XmlLines &input, int indent)
{
    XmlLines output;
    // Every open tag clears afterClose here. The flags change before the padding is computed, so a
    // close tag already stands at its lowered level. <root>, <config>, two leaves, </config>,
    // </root> gives levels 0, 1, 2, 2, 1, 0.
    int level = -1;
    bool leafPending = true;
    bool afterClose = false;
    bool inLeafRun = false;
    bool lastWasClose = false;
    QStringView name;
    for (const QString &raw : input) {
        const QString line = TrimText(raw);
        if (line.isEmpty())
            continue;
        if (ParseOpenTag(line, name)) {
            if (!afterClose)
                ++level;
            afterClose = false;
            lastWasClose = false;
        }
        // Only the first leaf of a run raises the level. Later leaves are not parsed and keep that
        // level.
        if (leafPending && ParseElementLine(line, name)) {
            ++level;
            leafPending = false;
            inLeafRun = true;
            lastWasClose = false;
        }
        if (ParseCloseTag(line, name)) {
            afterClose = true;
            // A close tag lowers the level only after a leaf run or another close. The close tag
            // of an element with no children therefore stays level with its open tag.
            if (inLeafRun || lastWasClose)
                --level;
            leafPending = true;
            inLeafRun = false;
            lastWasClose = true;
        }

        if (IsXmlComment(line)) {
            // Empty input lines are dropped and these are added again, so reformatting twice gives
            // the same lines.
            output << QString() << line << QString();
        } else if (IsXmlDeclaration(line)) {
            output << line;
        } else {
            // Lines before the first open tag have level -1 and get no indent.
            output << QString(qMax(0, level * indent), QLatin1Char(' ')) + line;
        }
    }
    return output;
}

bool ReformatXmlFile(const QString &path, int indent)
{
    if (!XmlFileIo::FileExists(path))
        return false;

    bool refused = false;
    // LoadXmlLines and WriteBytesRetrying retry on their own, so each of the up to 11 outer
    // attempts may run up to 11 inner ones.
    const bool done = XmlFileIo::Retry([&] {
        XmlLines input;
        if (!LoadXmlLines(path, input))
            return false;
        const XmlLines output = ReformatXmlLines(input, indent);
        // The file holds only empty lines: this counts as success, and the file is left untouched.
        if (output.isEmpty())
            return true;
        const QByteArray data = XmlFileIo::JoinLines(output);
        // The indentation can take a file past what a load reads; no attempt does better then.
        refused = !XmlFileIo::FitsDataFile(data.size());
        // A refusal stops the retries as a success of this attempt; the result is turned into
        // false afterwards.
        return refused || XmlFileIo::WriteBytesRetrying(path, data);
    });
    return done && !refused;
}
