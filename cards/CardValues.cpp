/*
 * Converts list-valued card fields between their TAB-separated text and typed items. Each parser
 * splits the text with SplitTabFields and cuts the fields into fixed-width groups through Groups.
 * Each formatter writes every field followed by a TAB, through FormatNameIdPair for pairs and
 * AppendField for lone texts.
 */
#include "cards/CardValues.h"

#include <QStringList>

namespace
{

// The fields of a text in groups of width; a short last group is filled with empty fields.
std::vector<QStringList> Groups(const QStringList &fields, qsizetype first, qsizetype width)
{
    // Starting at first lets ParseTaskLine skip its two task fields. With first at or past the
    // end, no group is made and the result is empty.
    std::vector<QStringList> groups;
    for (qsizetype i = first; i < fields.size(); i += width) {
        QStringList group = fields.mid(i, width);
        // With fields a, b, c and width 2, the groups are (a, b) and (c, empty). The padding lets
        // callers read every index of a group without a range check.
        while (group.size() < width)
            group << QString();
        groups.push_back(group);
    }
    return groups;
}

void AppendField(QString &text, const QString &field)
{
    text += ListFieldText(field);
    // The TAB follows every field, the last one too, so a formatted list ends in TAB.
    text += QLatin1Char('\t');
}

} // namespace

int CardCompetence::LevelNumber() const
{
    // The comparison is exact, so " 3" or "03" give 0.
    if (level == QLatin1String("3"))
        return 3;
    if (level == QLatin1String("4"))
        return 4;
    if (level == QLatin1String("5"))
        return 5;
    return 0;
}

std::vector<NameIdPair> ParseEntryList(const QString &text)
{
    std::vector<NameIdPair> items;
    for (const QStringList &group : Groups(SplitTabFields(text), 0, 2))
        items.push_back(NameIdPair{group[0], group[1]});
    return items;
}

QString FormatEntryList(const std::vector<NameIdPair> &items)
{
    QString text;
    for (const NameIdPair &item : items)
        text += FormatNameIdPair(item);
    return text;
}

std::vector<CareerPath> ParseCareerPaths(const QString &text)
{
    std::vector<CareerPath> items;
    for (const QStringList &group : Groups(SplitTabFields(text), 0, 2))
        items.push_back(CareerPath{group[0], group[1]});
    return items;
}

QString FormatCareerPaths(const std::vector<CareerPath> &items)
{
    QString text;
    for (const CareerPath &item : items) {
        AppendField(text, item.path);
        AppendField(text, item.post);
    }
    return text;
}

std::vector<CardCompetence> ParseCompetenceList(const QString &text)
{
    std::vector<CardCompetence> items;
    for (const QStringList &group : Groups(SplitTabFields(text), 0, 3))
        items.push_back(CardCompetence{NameIdPair{group[0], group[1]}, group[2]});
    return items;
}

QString FormatCompetenceList(const std::vector<CardCompetence> &items)
{
    QString text;
    for (const CardCompetence &item : items) {
        text += FormatNameIdPair(item.competence);
        AppendField(text, item.level);
    }
    return text;
}

TaskLine ParseTaskLine(const QString &text)
{
    const QStringList fields = SplitTabFields(text);
    TaskLine line;
    // QStringList::value gives an empty string past the end, so an empty text yields a task with
    // empty name and id and no actions.
    line.task = NameIdPair{fields.value(0), fields.value(1)};
    // Seven fields give one action from fields 2 to 5, and a second action whose name is field 6
    // and whose id and role are empty.
    for (const QStringList &group : Groups(fields, 2, 4))
        line.actions.push_back(TaskAction{NameIdPair{group[0], group[1]}, NameIdPair{group[2], group[3]}});
    return line;
}

QString FormatTaskLine(const TaskLine &line)
{
    QString text = FormatNameIdPair(line.task);
    for (const TaskAction &action : line.actions)
        text += FormatNameIdPair(action.action) + FormatNameIdPair(action.role);
    return text;
}
