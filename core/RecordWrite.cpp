#include "core/RecordWrite.h"

#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "platform/System.h"

namespace
{

QString LeafPath(const QString &element, const QString &leaf)
{
    if (element.isEmpty())
        return QStringLiteral("body/") + leaf;
    return QStringLiteral("body/") + element + QLatin1Char('/') + leaf;
}

// The store's steps for each leaf: SetXmlValue for a single leaf; for a repeated one ClearXmlValues (a change only)
// and AddXmlValue per value. Stops at the first step that finds no place.
bool SetLeaves(XmlLines &lines, const QString &element, const std::vector<RecordLeaf> &leaves, bool clearRepeated)
{
    for (const RecordLeaf &leaf : leaves) {
        const QString path = LeafPath(element, leaf.name);
        const auto stored = [&](const QString &value) { return leaf.encoded ? EncodeText(value) : value; };
        if (!leaf.repeated) {
            if (!SetXmlValue(lines, path, stored(leaf.values.value(0))))
                return false;
            continue;
        }
        if (clearRepeated && !ClearXmlValues(lines, path))
            return false;
        for (const QString &value : leaf.values) {
            if (!AddXmlValue(lines, path, stored(value)))
                return false;
        }
    }
    return true;
}

// The bytes the store's sequences leave on disk for these lines: saved, loaded back as a load splits and decodes
// them, and reformatted with an indent of 2 (a file of empty lines only stays as saved).
QByteArray StoredBytes(const XmlLines &lines)
{
    const QByteArray saved = XmlFileIo::JoinLines(lines);
    XmlLines reloaded;
    XmlFileIo::SplitLines(saved, reloaded);
    const XmlLines reformatted = ReformatXmlLines(reloaded, 2);
    return reformatted.isEmpty() ? saved : XmlFileIo::JoinLines(reformatted);
}

bool WriteStored(const QString &path, const XmlLines &lines, XmlFileIo::Flush flush)
{
    const QByteArray data = StoredBytes(lines);
    return XmlFileIo::Retry([&] { return XmlFileIo::WriteBytes(path, data, flush); });
}

} // namespace

bool WriteNewRecord(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves,
                    XmlFileIo::Flush flush)
{
    if (path.isEmpty())
        return false;
    XmlLines lines{QString::fromUtf16(kXmlDeclaration), QStringLiteral("<body>"), QStringLiteral("</body>")};
    if (!element.isEmpty() && !AddXmlNode(lines, QStringLiteral("body"), element))
        return false;
    return SetLeaves(lines, element, leaves, false) && WriteStored(path, lines, flush);
}

bool WriteChangedRecord(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves)
{
    XmlLines lines;
    return LoadXmlLines(path, lines) && SetLeaves(lines, element, leaves, true) &&
           WriteStored(path, lines, XmlFileIo::Flush::EachFile);
}

bool SyncWrittenFolders(const QStringList &folders)
{
    return Platform::SyncFileSystems(folders);
}
