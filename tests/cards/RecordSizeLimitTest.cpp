// Every kind of record refuses a save that its own load would refuse: a text that makes the file larger than a load
// reads is not written, and the file on disk stays as it was and still loads. (New records of every write path:
// tests/core/RecordWriteTest.cpp.)

#include "cards/CardFiles.h"
#include "cards/CompanyFiles.h"
#include "cards/TemplateFiles.h"
#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/UserFiles.h"
#include "core/XmlFileIo.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/ProfileFiles.h"
#include "tests/cards/CardsTestSupport.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

namespace
{

class RecordSizeLimitTest : public ProgramFoldersTest
{
};

// A record kind seen from outside: writes a record holding a text, new or over the one written first, and tells
// where that record's file is and whether its load still reads the first text.
struct KindCase
{
    const char *name;
    std::function<bool(const QString &text, bool isNew)> write;
    std::function<QString()> path;
    std::function<bool()> load;
};

TEST_F(RecordSizeLimitTest, ASaveNoLoadWouldReadIsRefusedAndTheFileKeptAsItWas)
{
    QString id;
    Card card;
    QString programDir;
    const std::vector<KindCase> cases{
        {"card",
         [&](const QString &text, bool isNew) {
             if (isNew)
                 card = Card();
             card.CardName.SetText(QStringLiteral("Tokarz"));
             card.SetText(1003, text);
             return SaveCard(card);
         },
         [&] { return CardPath(card.CardId); },
         [&] {
             Card read;
             read.CardId = card.CardId;
             return LoadCard(read) && read.Text(1003) == QStringLiteral("Stary");
         }},
        {"profile",
         [&](const QString &text, bool isNew) {
             ProfileRecord record;
             record.name = StoredText::FromText(QStringLiteral("Kierownik"));
             record.note = StoredText::FromText(text);
             return isNew ? WriteNewProfile(id, record) : WriteChangedProfile(id, record);
         },
         [&] { return ProfilePath(id); },
         [&] {
             ProfileRecord read;
             return LoadProfile(id, read) && read.note.Text() == QStringLiteral("Stary");
         }},
        {"company",
         [&](const QString &text, bool isNew) {
             const CompanyRecord record{StoredText::FromText(QStringLiteral("Firma")), StoredText::FromText(text)};
             return isNew ? WriteNewCompany(id, record) : WriteChangedCompany(id, record);
         },
         [&] { return CompanyPath(id); },
         [&] {
             CompanyRecord read;
             return LoadCompany(id, read) && read.note.Text() == QStringLiteral("Stary");
         }},
        {"template",
         [&](const QString &text, bool isNew) {
             const TemplateRecord record{
                 StoredText::FromText(QStringLiteral("Wzór")), {QStringLiteral("1100")}, StoredText::FromText(text)};
             return isNew ? WriteNewTemplate(id, record) : WriteChangedTemplate(id, record);
         },
         [&] { return TemplatePath(id); },
         [&] {
             TemplateRecord read;
             return LoadTemplate(id, read) && read.note.Text() == QStringLiteral("Stary");
         }},
        {"dictionary entry",
         [&](const QString &text, bool isNew) {
             const QString name = QStringLiteral("Komunikatywność");
             return isNew ? WriteNewEntry(Dictionary::Competences, id, name, QString(), text)
                          : WriteChangedEntry(Dictionary::Competences, id, name, QString(), text);
         },
         [&] { return EntryPath(Dictionary::Competences, id); },
         [&] {
             QString name;
             QString note;
             return LoadEntry(Dictionary::Competences, id, name, note) && note == QStringLiteral("Stary");
         }},
        {"user",
         [&](const QString &text, bool isNew) {
             UserRecord record;
             record.kind = QStringLiteral("0");
             record.identifier = QStringLiteral("jan");
             record.notes = text;
             return isNew ? WriteNewUserRecord(record, id) : WriteChangedUserRecord(id, record);
         },
         [&] { return UserFilePath(id); },
         [&] {
             UserRecord read;
             return ReadOrdinaryUser(id, read) && read.notes == QStringLiteral("Stary");
         }},
        // The configuration holds no typed text; the program folder it records, stored plain, is the one that can
        // grow.
        {"configuration",
         [&](const QString &text, bool isNew) {
             ProgramDir = text == QStringLiteral("Stary") ? programDir : text.repeated(2);
             return isNew ? CreateDefaultConfig() : SaveConfig();
         },
         [&] { return ConfigFilePath(); },
         [&] {
             XmlLines lines;
             return IsConfigFileValid() && LoadXmlLines(ConfigFilePath(), lines) &&
                    GetXmlValue(lines, QStringLiteral("body/config/location")) == programDir;
         }},
    };

    // Each "ą" is four symbols once encoded, so this text alone takes any record past the limit.
    const QString tooLong(XmlFileIo::kMaxDataFileBytes / 4 + 1, QChar(u'ą'));
    programDir = ProgramDir;
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.write(QStringLiteral("Stary"), true));
        const QString path = c.path();
        ASSERT_FALSE(path.isEmpty());
        const QByteArray before = ReadBytes(path);
        const QDir folder = QFileInfo(path).dir();
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        EXPECT_FALSE(c.write(tooLong, false));
        EXPECT_TRUE(ReadBytes(path) == before);
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
        EXPECT_TRUE(c.load());
    }
}

} // namespace
