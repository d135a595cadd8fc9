/*
 * Reads, writes, lists and soft-deletes the card records kept under CardFolder. The record's
 * layout follows CardLeafTable, and each leaf's kind decides its mapping: a plain id string, an
 * encoded name, a field text, or the repeated task list. LoadCard fills a card leaf by leaf, and
 * SaveCard writes a new record or changes an existing one depending on whether the card has an id
 * yet. LoadTemplateFields and LoadProfileCompetences read FormId and ProfilId, which LoadCard
 * fills from the file, and then take the field list from the template and the competences from the
 * profile.
 */
#include "cards/CardFiles.h"

#include "cards/FieldCodes.h"
#include "cards/TemplateFiles.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/RecordWrite.h"
#include "core/TextCoding.h"
#include "core/XmlStore.h"
#include "dictionaries/DictionaryEntries.h"
#include "dictionaries/ProfileFiles.h"

namespace
{

const QString kKind = QStringLiteral("card");
const QString kElement = QStringLiteral("card");

QString LeafPath(const CardLeaf &leaf)
{
    return QStringLiteral("body/card/") + leaf.Name();
}

// Any leaf name other than the three tested here maps to ProfilName.
StoredText *NameOf(Card &card, const CardLeaf &leaf)
{
    const QString name = leaf.Name();
    if (name == QLatin1String("cardname"))
        return &card.CardName;
    if (name == QLatin1String("firmname"))
        return &card.FirmName;
    if (name == QLatin1String("formname"))
        return &card.FormName;
    return &card.ProfilName;
}

// Any leaf name other than firmid and formid maps to ProfilId.
QString *IdOf(Card &card, const CardLeaf &leaf)
{
    const QString name = leaf.Name();
    if (name == QLatin1String("firmid"))
        return &card.FirmId;
    if (name == QLatin1String("formid"))
        return &card.FormId;
    return &card.ProfilId;
}

// The value a single leaf is saved with.
QString StoredValue(Card &card, const CardLeaf &leaf)
{
    switch (leaf.kind) {
    case CardLeaf::PlainId:
        return *IdOf(card, leaf);
    case CardLeaf::EncodedName:
        // The card name alone is written through StoredFieldText. The other encoded names keep
        // their stored form.
        return leaf.Name() == QLatin1String("cardname") ? card.CardName.StoredAs(&StoredFieldText)
                                                        : NameOf(card, leaf)->Stored();
    case CardLeaf::FieldText:
        // A date is written the one way every reader expects, whatever form it was read in.
        if (leaf.format == CardValueFormat::Date)
            return card.Field(leaf.code).StoredAs(&CardDateLeafText);
        return card.Field(leaf.code).Stored();
    case CardLeaf::TaskList:
        // The task list is not a single value. CardLeaves builds it from TaskLines instead.
        break;
    }
    return QString();
}

// The leaves in the table's order, for a new file and a change alike. A change sets each single leaf where it
// stands (a missing one after the leaves that open the element) and puts the tasks at the end of the element,
// behind every other leaf.
std::vector<RecordLeaf> CardLeaves(Card &card)
{
    std::vector<RecordLeaf> leaves;
    for (const CardLeaf &leaf : CardLeafTable()) {
        if (leaf.kind != CardLeaf::TaskList) {
            leaves.push_back(RecordLeaf::Plain(leaf.Name(), StoredValue(card, leaf)));
            continue;
        }
        QStringList tasks;
        for (const StoredText &task : card.TaskLines)
            tasks << task.Stored();
        leaves.push_back(RecordLeaf::PlainList(leaf.Name(), tasks));
    }
    return leaves;
}

bool SaveNewCard(Card &card)
{
    // The new id is given to the card before writing, because the record's file path is built from
    // it.
    card.CardId = NewRecordId();
    return WriteNewRecord(RecordFilePath(CardFolder(), kKind, card.CardId), kElement, CardLeaves(card));
}

bool SaveExistingCard(Card &card)
{
    return WriteChangedRecord(CardPath(card.CardId), kElement, CardLeaves(card));
}

} // namespace

QString CardFolder()
{
    return DataDir + QStringLiteral("card/");
}

QString CardPath(const QString &cardId)
{
    return ExistingRecordFilePath(CardFolder(), kKind, cardId);
}

bool LoadCard(Card &card)
{
    // A card without an id is new, so there is nothing to read and the load succeeds.
    if (card.CardId.isEmpty())
        return true;
    XmlLines lines;
    if (!LoadXmlLines(CardPath(card.CardId), lines))
        return false;
    for (const CardLeaf &leaf : CardLeafTable()) {
        const QString path = LeafPath(leaf);
        switch (leaf.kind) {
        case CardLeaf::PlainId:
            *IdOf(card, leaf) = GetXmlValue(lines, path);
            break;
        case CardLeaf::EncodedName:
            *NameOf(card, leaf) = StoredText::FromStored(GetXmlValue(lines, path));
            break;
        case CardLeaf::FieldText:
            card.SetField(leaf.code, StoredText::FromStored(GetXmlValue(lines, path)));
            break;
        case CardLeaf::TaskList: {
            QStringList values;
            // A list the file lacks has no items; false only says so.
            (void)GetXmlValues(lines, values, path);
            // The old task lines are dropped first, so a file without tasks leaves the card with
            // none.
            card.TaskLines.clear();
            for (const QString &value : std::as_const(values))
                card.TaskLines.push_back(StoredText::FromStored(value));
            break;
        }
        }
    }
    return true;
}

bool LoadTemplateFields(Card &card)
{
    // Without a plain form id there is no template to read, and the card keeps its current fields.
    if (!IsPlainId(card.FormId))
        return true;
    TemplateRecord record;
    if (!LoadTemplate(card.FormId, record))
        return false;
    card.FormName = record.name;
    card.FieldList = FieldListOf(record.fields);
    return true;
}

bool LoadProfileCompetences(Card &card)
{
    if (!IsPlainId(card.ProfilId))
        return true;
    ProfileRecord profile;
    if (!LoadProfile(card.ProfilId, profile))
        return false;
    const auto fill = [&card](int code, const std::vector<ProfileCompetence> &group) {
        // A group whose field already holds text, or a stored value that cannot be decoded, is
        // left alone, so the profile never overwrites a card's own competences.
        if (!card.Text(code).isEmpty() || card.Field(code).Undecodable())
            return;
        std::vector<CardCompetence> items;
        for (const ProfileCompetence &item : group) {
            // Undecodable profile competences are skipped, and each kept one starts at level "3".
            // If nothing is kept, the field is not written.
            if (!item.stored.Undecodable())
                items.push_back(CardCompetence{item.competence, QStringLiteral("3")});
        }
        if (!items.empty())
            card.SetCompetences(code, items);
    };
    fill(22001, profile.firm);
    fill(22002, profile.place);
    return true;
}

bool SaveCard(Card &card)
{
    // An empty id means the card has never been saved.
    return card.CardId.isEmpty() ? SaveNewCard(card) : SaveExistingCard(card);
}

FolderScanResult ScanCards(std::vector<CardRow> &rows)
{
    rows.clear();
    return ScanRecordFolder(CardFolder(), QString(), kElement, {QStringLiteral("cardname"), QStringLiteral("firmid")},
                            [&](const ScannedRecord &record) {
                                // values follow the requested leaves: values[0] is cardname and
                                // values[1] is firmid. Records whose decoded name is empty are
                                // left out of the list.
                                const QString name = DecodeText(record.values[0]);
                                if (!name.isEmpty())
                                    rows.push_back(CardRow{name, record.id, TrimText(record.values[1])});
                            });
}

bool WriteDeletedCard(const QString &cardId)
{
    return SoftDeleteRecord(CardPath(cardId), kElement);
}
