#include "core/RecordFiles.h"

#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/XmlValidation.h"
#include "platform/System.h"

#include <QDir>

QString NewRecordId()
{
    return NormalizeKey(Platform::NewGuidHex());
}

bool IsPlainId(const QString &id)
{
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
    for (const QString &folder : DataFolderTree())
        QDir().mkpath(folder);
}

bool SoftDeleteRecord(const QString &path, const QString &element)
{
    XmlLines lines;
    return LoadXmlLines(path, lines) &&
           SetXmlValue(lines, QStringLiteral("body/") + element + QStringLiteral("/hidden"), QStringLiteral("1")) &&
           SaveXmlLines(path, lines) && ReformatXmlFile(path, 2);
}

FolderScanResult ScanRecordFolder(const QString &folder, const QString &kind, const QString &element,
                                  const std::function<void(const ScannedRecord &record)> &visit)
{
    FolderScanResult result;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    const QString hiddenPath = QStringLiteral("body/") + element + QStringLiteral("/hidden");
    XmlLines lines;
    for (const QString &name : names) {
        if (LowerAscii(name.left(4)) != QLatin1String("zavo"))
            continue;
        if (!kind.isEmpty() && LowerAscii(name.mid(5, 4)) != kind)
            continue;
        ++result.candidates;

        // The id is what stands between the second and the third dot.
        const QString id = LowerAscii(name.section(QLatin1Char('.'), 2, 2));
        const QString path = folder + name;
        lines.clear();
        if (!IsPlainId(id) || !LoadXmlLines(path, lines))
            continue;
        ++result.loaded;
        if (GetXmlValue(lines, hiddenPath) == QLatin1String("1"))
            continue;
        visit(ScannedRecord{id, path, lines});
    }
    return result;
}
