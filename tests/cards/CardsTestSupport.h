#pragma once

// Helpers of the card tests: field lists and UTF-8 texts, raw bytes in and out, record files laid out as the store
// writes them, and the live records a card is made of.

#include "cards/CompanyFiles.h"
#include "cards/FieldCodes.h"
#include "cards/TemplateFiles.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "core/XmlValidation.h"
#include "dictionaries/ProfileFiles.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// A field list of the codes given, in their order.
inline QString Codes(std::initializer_list<int> codes)
{
    QStringList list;
    for (const int code : codes)
        list << QString::number(code);
    return FieldListOf(list);
}

inline QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A valid encoding cut short by one symbol: it no longer decodes.
inline QString Damaged(const QString &text)
{
    return EncodeText(text).chopped(1);
}

using Leaves = QList<std::pair<QString, QString>>;

// A record file as the store lays it out: the element with one leaf per line, values given as stored.
inline QByteArray RecordBytes(const QString &element, const Leaves &leaves)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n  <" + element.toUtf8() + ">\r\n";
    for (const auto &[leaf, value] : leaves)
        bytes += "    <" + leaf.toUtf8() + ">" + XmlEscape(value).toUtf8() + "</" + leaf.toUtf8() + ">\r\n";
    return bytes + "  </" + element.toUtf8() + ">\r\n</body>\r\n";
}

// The same record written by the store's new-record sequence step by step (create, add the element, set or add
// each leaf, save, re-indent), as files were written before new records were saved in one write.
inline QByteArray StandardSequenceBytes(const QString &path, const QString &element, const Leaves &leaves)
{
    XmlLines lines;
    EXPECT_TRUE(CreateXmlFile(path, QStringLiteral("body")));
    EXPECT_TRUE(LoadXmlLines(path, lines));
    EXPECT_TRUE(AddXmlNode(lines, QStringLiteral("body"), element));
    QStringList seen;
    for (const auto &[leaf, value] : leaves) {
        const QString leafPath = QStringLiteral("body/") + element + QLatin1Char('/') + leaf;
        // A leaf met again is a repeated one, added; the first of each name is set.
        EXPECT_TRUE(seen.contains(leaf) ? AddXmlValue(lines, leafPath, value) : SetXmlValue(lines, leafPath, value));
        seen << leaf;
    }
    EXPECT_TRUE(SaveXmlLines(path, lines));
    EXPECT_TRUE(ReformatXmlFile(path, 2));
    return ReadBytes(path);
}

// A live company, template (with the post name block) or profile; each returns its id.
inline QString NewFirm(const QString &name)
{
    QString id;
    EXPECT_TRUE(WriteNewCompany(id, CompanyRecord{StoredText::FromText(name), StoredText()}));
    return id;
}

inline QString NewTemplate(const QString &name)
{
    QString id;
    EXPECT_TRUE(WriteNewTemplate(id, TemplateRecord{StoredText::FromText(name), {"1100"}, StoredText()}));
    return id;
}

inline QString NewProfile(const QString &name)
{
    QString id;
    ProfileRecord record;
    record.name = StoredText::FromText(name);
    EXPECT_TRUE(WriteNewProfile(id, record));
    return id;
}
