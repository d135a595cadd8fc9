#include "core/RecordWrite.h"

#include "core/Helpers.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlTagLines.h"
#include "core/XmlValidation.h"
#include "platform/System.h"

#include <algorithm>

namespace
{

QString LeafPath(const QString &element, const QString &leaf)
{
    if (element.isEmpty())
        return QStringLiteral("body/") + leaf;
    return QStringLiteral("body/") + element + QLatin1Char('/') + leaf;
}

QStringList RecordElementPath(const QString &element)
{
    QStringList names{QStringLiteral("body")};
    if (!element.isEmpty())
        names << element;
    return names;
}

// The line of the open tag that the store's path walk takes for these names: the first of the first name, then the
// first of each next name after the previous one; -1 when there is none.
qsizetype WalkedOpenTag(const XmlLines &lines, const QStringList &names)
{
    qsizetype matched = 0;
    QStringView name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (ParseOpenTag(TrimTextView(lines[i]), name) && name == names[matched] && ++matched == names.size())
            return i;
    }
    return -1;
}

// The close tag that ends the element opened on line open, counted by nesting; -1 when the lines end first.
qsizetype MatchingCloseTag(const XmlLines &lines, qsizetype open)
{
    int depth = 0;
    QStringView name;
    for (qsizetype i = open + 1; i < lines.size(); ++i) {
        const QStringView line = TrimTextView(lines[i]);
        if (ParseOpenTag(line, name)) {
            ++depth;
        } else if (ParseCloseTag(line, name)) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

// Adds each sub-element of a leaf such as "firm/competence" that the record lacks: empty, at the end of its parent,
// before the parent's own close tag (the store's AddXmlNode takes the first close tag of the parent's name, which
// may end an element of that name nested deeper).
bool AddMissingSubElements(XmlLines &lines, const QString &element, const RecordLeaf &leaf)
{
    if (!leaf.name.contains(QLatin1Char('/')))
        return true;
    QStringList parents = RecordElementPath(element);
    QStringList subElements = leaf.name.split(QLatin1Char('/'));
    subElements.removeLast();
    for (const QString &subElement : subElements) {
        const qsizetype parent = WalkedOpenTag(lines, parents);
        parents << subElement;
        if (WalkedOpenTag(lines, parents) >= 0)
            continue;
        const qsizetype close = parent < 0 ? -1 : MatchingCloseTag(lines, parent);
        if (close < 0)
            return false;
        lines.insert(close, QLatin1String("</") + subElement + QLatin1Char('>'));
        lines.insert(close, QLatin1Char('<') + subElement + QLatin1Char('>'));
    }
    return true;
}

// Whether the store's steps keep every stored item of the sub-elements the leaves name in its own sub-element. The
// path walk ignores nesting: it takes a sub-element as the first open tag of its name after the record element's,
// fills it up to the first close tag after that, and clears the leaves of a repeated name from there to the end of
// the file. That is sound only when the record element is well nested and closed; each sub-element stands at most
// once, directly in its parent, holding no element but its own sub-elements; no other open tag of a sub-element's
// name follows the record element's; and every leaf of a repeated sub-element leaf's name stands in a sub-element
// of such leaves. A damaged file (a close tag lost or unreadable, a group doubled or inside another, a stray item)
// fails: which group its items belong to cannot be told, so no change may move or drop them.
bool SubElementsCanBeTold(const XmlLines &lines, const QString &element, const std::vector<RecordLeaf> &leaves)
{
    QStringList groups;         // every sub-element path below the record element: "firm", "a", "a/b"
    QStringList groupNames;     // their last names
    QStringList repeatedLeaves; // "firm/competence"
    QStringList repeatedNames;  // "competence"
    for (const RecordLeaf &leaf : leaves) {
        const QStringList parts = leaf.name.split(QLatin1Char('/'));
        for (qsizetype depth = 1; depth < parts.size(); ++depth) {
            const QString group = parts.first(depth).join(QLatin1Char('/'));
            if (!groups.contains(group)) {
                groups << group;
                groupNames << parts[depth - 1];
            }
        }
        if (parts.size() > 1 && leaf.repeated) {
            repeatedLeaves << leaf.name;
            repeatedNames << parts.last();
        }
    }
    if (groups.isEmpty())
        return true;

    const qsizetype record = WalkedOpenTag(lines, RecordElementPath(element));
    if (record < 0)
        return false;
    struct Open
    {
        QStringView name;
        QString path; // below the record element; empty for the record element itself
    };
    const auto below = [](const QString &parent, QStringView name) {
        QString path = parent;
        if (!path.isEmpty())
            path += QLatin1Char('/');
        path += name;
        return path;
    };
    QStringView name;
    (void)ParseOpenTag(TrimTextView(lines[record]), name);
    std::vector<Open> open{{name, QString()}};
    QStringList seen;
    for (qsizetype i = record + 1; i < lines.size(); ++i) {
        const QStringView line = TrimTextView(lines[i]);
        if (ParseOpenTag(line, name)) {
            const bool inRecord = !open.empty();
            const QString path = inRecord ? below(open.back().path, name) : QString();
            const bool isGroup = inRecord && groups.contains(path);
            if (isGroup ? seen.contains(path) : groupNames.contains(name))
                return false;
            if (inRecord && !isGroup && groups.contains(open.back().path))
                return false;
            if (isGroup)
                seen << path;
            if (inRecord)
                open.push_back({name, path});
        } else if (ParseCloseTag(line, name)) {
            if (open.empty())
                continue;
            if (open.back().name != name)
                return false;
            open.pop_back();
        } else if (ParseElementLine(line, name) && repeatedNames.contains(name)) {
            if (open.empty() || !repeatedLeaves.contains(below(open.back().path, name)))
                return false;
        }
    }
    return open.empty();
}

// The store's steps for each leaf: SetXmlValue for a single leaf; for a repeated one ClearXmlValues (a change only)
// and AddXmlValue per value. Repeated leaves that follow one another are all cleared before any is refilled: a
// clear reaches to the end of the file, so two leaves of one name in different sub-elements would otherwise blank
// each other's new values. Missing sub-elements are added first. Stops at the first step that finds no place.
bool SetLeaves(XmlLines &lines, const QString &element, const std::vector<RecordLeaf> &leaves, bool clearRepeated)
{
    const auto stored = [](const RecordLeaf &leaf, const QString &value) {
        return leaf.encoded ? EncodeText(value) : value;
    };
    for (auto leaf = leaves.begin(); leaf != leaves.end();) {
        if (!leaf->repeated) {
            if (!AddMissingSubElements(lines, element, *leaf) ||
                !SetXmlValue(lines, LeafPath(element, leaf->name), stored(*leaf, leaf->values.value(0))))
                return false;
            ++leaf;
            continue;
        }
        const auto runEnd = std::find_if(leaf, leaves.end(), [](const RecordLeaf &l) { return !l.repeated; });
        for (auto it = leaf; it != runEnd; ++it) {
            if (!AddMissingSubElements(lines, element, *it))
                return false;
        }
        for (auto it = leaf; clearRepeated && it != runEnd; ++it) {
            if (!ClearXmlValues(lines, LeafPath(element, it->name)))
                return false;
        }
        for (; leaf != runEnd; ++leaf) {
            for (const QString &value : leaf->values) {
                if (!AddXmlValue(lines, LeafPath(element, leaf->name), stored(*leaf, value)))
                    return false;
            }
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

// Whether a plain value surely comes back from a save and a load as it went: no line break splits it, no BOM is
// dropped, no surrogate can be a lone half that is replaced. An encoded value is all ASCII symbols.
bool SurvivesReload(const QString &value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0xFEFF) || c.isSurrogate())
            return false;
    }
    return true;
}

// The store's steps, run for each of the thousands of default records, spend their time on strings. The records they
// handle plainly (XML names, each leaf named once, every plain value surviving a reload) always come out in one
// shape: the declaration, "<body>", the element, each value on a line of its own in the leaves' order, indented two
// spaces a level. Such a record is built directly; false for any other.
bool DirectNewRecordBytes(const QString &element, const std::vector<RecordLeaf> &leaves, QByteArray &data)
{
    if (!element.isEmpty() && !IsXmlName(element))
        return false;
    for (auto leaf = leaves.begin(); leaf != leaves.end(); ++leaf) {
        // A leaf in a sub-element ("firm/competence") takes the store's steps: no XML name holds a slash.
        if (!IsXmlName(leaf->name))
            return false;
        for (auto earlier = leaves.begin(); earlier != leaf; ++earlier) {
            if (earlier->name == leaf->name)
                return false;
        }
        for (const QString &value : leaf->values) {
            if (!leaf->encoded && !SurvivesReload(value))
                return false;
        }
    }

    const QByteArray indent = element.isEmpty() ? QByteArray() : QByteArray("  ");
    const QByteArray elementName = element.toLatin1();
    static const QByteArray opening = QString::fromUtf16(kXmlDeclaration).toUtf8() + "\r\n<body>\r\n";
    data.clear();
    data.reserve(512);
    data += opening;
    if (!element.isEmpty())
        data += "  <" + elementName + ">\r\n";
    for (const RecordLeaf &leaf : leaves) {
        const QByteArray name = leaf.name.toLatin1();
        const auto addLeafLine = [&](const QString &value) {
            data += indent;
            data += "  <";
            data += name;
            data += '>';
            // An encoded text is all ASCII symbols that need no entity.
            data += leaf.encoded ? EncodeText(value).toLatin1() : XmlEscape(value).toUtf8();
            data += "</";
            data += name;
            data += ">\r\n";
        };
        if (!leaf.repeated) {
            addLeafLine(leaf.values.value(0));
            continue;
        }
        for (const QString &value : leaf.values)
            addLeafLine(value);
    }
    if (!element.isEmpty())
        data += "  </" + elementName + ">\r\n";
    data += "</body>\r\n";
    return true;
}

bool WriteData(const QString &path, const QByteArray &data, XmlFileIo::Flush flush)
{
    return XmlFileIo::WriteBytesRetrying(path, data, flush);
}

bool WriteStored(const QString &path, const XmlLines &lines, XmlFileIo::Flush flush)
{
    return WriteData(path, StoredBytes(lines), flush);
}

} // namespace

bool WriteNewRecord(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves,
                    XmlFileIo::Flush flush)
{
    if (path.isEmpty())
        return false;
    QByteArray data;
    if (DirectNewRecordBytes(element, leaves, data))
        return WriteData(path, data, flush);
    XmlLines lines{QString::fromUtf16(kXmlDeclaration), QStringLiteral("<body>"), QStringLiteral("</body>")};
    if (!element.isEmpty() && !AddXmlNode(lines, QStringLiteral("body"), element))
        return false;
    return SetLeaves(lines, element, leaves, false) && WriteStored(path, lines, flush);
}

bool WriteChangedRecord(const QString &path, const QString &element, const std::vector<RecordLeaf> &leaves)
{
    XmlLines lines;
    return LoadXmlLines(path, lines) && SubElementsCanBeTold(lines, element, leaves) &&
           SetLeaves(lines, element, leaves, true) && WriteStored(path, lines, XmlFileIo::Flush::EachFile);
}

bool SyncWrittenFolders(const QStringList &folders)
{
    return Platform::SyncFileSystems(folders);
}
