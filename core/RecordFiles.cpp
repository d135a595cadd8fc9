/*
 * Names, finds and scans record files. RecordFilePath builds a name only from a plain id.
 * ExistingRecordFilePath falls back to a case-insensitive match in a folder listing.
 * ScanRecordFolder lists a folder once and filters the names by prefix and kind. For each
 * candidate it decodes only the needed lines, skips hidden records and hands the leaf values to a
 * callback. Soft delete goes through WriteChangedRecord.
 */
#include "core/RecordFiles.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/XmlFileIo.h"
#include "core/XmlStore.h"
#include "platform/System.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Whether text, ASCII lower-cased, equals word (given in lower case), without making a copy.
bool EqualsLowerAscii(QStringView text, QStringView word)
{
    // Only A to Z in text is folded, so word must already be lower case and non-ASCII letters must
    // match exactly.
    if (text.size() != word.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != word[i].unicode())
            return false;
    }
    return true;
}

// The part between the second and the third dot (to the end when there is no third).
QStringView ThirdPart(QStringView name)
{
    const qsizetype first = name.indexOf(QLatin1Char('.'));
    const qsizetype second = first < 0 ? -1 : name.indexOf(QLatin1Char('.'), first + 1);
    // Example: in "zavo.comp.abc.xml" the first dot is at 4, the second at 9 and the third at 13,
    // giving "abc". A name with fewer than two dots gives an empty view, which IsPlainId rejects.
    if (second < 0)
        return QStringView();
    const qsizetype third = name.indexOf(QLatin1Char('.'), second + 1);
    return third < 0 ? name.sliced(second + 1) : name.sliced(second + 1, third - second - 1);
}

} // namespace

QString NewRecordId()
{
    return NormalizeKey(Platform::NewGuidHex());
}

bool IsPlainId(const QString &id)
{
    // An empty id would make a name such as "zavo.comp..xml".
    if (id.isEmpty())
        return false;
    for (QChar c : id) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}

QString RecordFilePath(const QString &folder, const QString &kind, const QString &id)
{
    if (!IsPlainId(id))
        return QString();
    return folder + QStringLiteral("zavo.") + kind + QLatin1Char('.') + id + QStringLiteral(".xml");
}

QString ExistingRecordFilePath(const QString &folder, const QString &kind, const QString &id)
{
    QString path = RecordFilePath(folder, kind, id);
    // Only when the exact file is missing is the folder listed.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // Only the part after folder is lower-cased and compared. With no match, the built path is
    // returned, so a write creates the usual name.
    const QString wanted = LowerAscii(path.sliced(folder.size()));
    std::vector<Platform::FolderEntry> entries;
    if (Platform::ListFolder(folder, entries)) {
        for (const Platform::FolderEntry &entry : entries) {
            if (entry.isFile && LowerAscii(entry.name) == wanted)
                return folder + entry.name;
        }
    }
    return path;
}

QStringList DataFolderTree()
{
    QStringList folders{ProgramDir + QStringLiteral("help/")};
    for (const char *sub :
         {"user", "firm", "form", "prof", "card", "dict", "dict/comp", "dict/role", "dict/educ", "dict/tool",
          "dict/woco", "dict/lear", "dict/year", "dict/spec", "dict/cert", "dict/even", "dict/wkpi", "dict/task"})
        folders << DataDir + QString::fromLatin1(sub) + QLatin1Char('/');
    return folders;
}

void CreateDataFolderTree()
{
    // A folder that cannot be made shows later, as a failed write into it.
    for (const QString &folder : DataFolderTree())
        (void)QDir().mkpath(folder);
}

bool SoftDeleteRecord(const QString &path, const QString &element)
{
    return WriteChangedRecord(path, element, {RecordLeaf::Plain(QStringLiteral("hidden"), QStringLiteral("1"))});
}

FolderScanResult ScanRecordFolder(const QString &folder, const QString &kind, const QString &element,
                                  const QStringList &leaves,
                                  const std::function<void(const ScannedRecord &record)> &visit)
{
    FolderScanResult result;
    // The listing knows each entry's type, which spares the status query a load makes to skip missing files.
    std::vector<Platform::FolderEntry> entries;
    if (!Platform::ListFolder(folder, entries)) {
        // A missing folder lists as empty; one that is there but cannot be read is an error.
        result.unlisted = QFileInfo::exists(QDir::cleanPath(folder));
        return result;
    }
    const QString elementPath = QStringLiteral("body/") + element + QLatin1Char('/');
    const QString hiddenPath = elementPath + QStringLiteral("hidden");
    QStringList leafPaths;
    for (const QString &leaf : leaves)
        leafPaths << elementPath + leaf;
    // The tag names handed to the reader, so it decodes only lines that may hold the hidden flag
    // or a wanted leaf.
    const QStringList names = QStringList{QStringLiteral("body"), element, QStringLiteral("hidden")} + leaves;
    XmlLines lines;
    QStringList values;
    for (const Platform::FolderEntry &entry : entries) {
        const QString &name = entry.name;
        if (!EqualsLowerAscii(QStringView(name).left(4), u"zavo"))
            continue;
        // Characters 6 to 9 are compared, at most four, so only a four-letter lower-case kind can
        // match.
        if (!kind.isEmpty() && !EqualsLowerAscii(QStringView(name).mid(5, 4), kind))
            continue;
        // Counted before the load, so AllFailed can tell that candidates existed but none loaded.
        ++result.candidates;

        // The id is what stands between the second and the third dot.
        const QString id = LowerAscii(ThirdPart(name).toString());
        const QString path = folder + name;
        lines.clear();
        // A non-plain id, a folder entry or an unreadable file is skipped without counting as
        // loaded.
        if (!IsPlainId(id) || !entry.isFile ||
            !XmlFileIo::ReadLinesRetrying(path, lines, XmlFileIo::BadLines::Empty, &names))
            continue;
        ++result.loaded;
        // A hidden record counts as loaded but is never visited.
        if (GetXmlValue(lines, hiddenPath) == QLatin1String("1"))
            continue;
        // One list is reused for every record, and ScannedRecord holds only a reference to it.
        // visit must copy any values it keeps before the next record overwrites them.
        values.clear();
        for (const QString &leafPath : std::as_const(leafPaths))
            values << GetXmlValue(lines, leafPath);
        visit(ScannedRecord{id, path, values});
    }
    return result;
}
