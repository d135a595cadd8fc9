/*
 * Builds one card with every field code in its FieldList and every field filled to a large size
 * from a fixed word list, so each call gives the same content. Words makes the texts and Entries
 * makes name and id pairs from them; MaximalCard then sets the company line, date, plain and
 * multi-line texts, entry lists and references, career paths, the two competence lists and fifty
 * tasks through Card's typed setters.
 */
#include "bench/MaximalCard.h"

#include "cards/FieldCodes.h"

#include <QStringList>

namespace
{

const char *const kWords[] = {"zarządzanie", "analiza",     "komunikacja", "łączenie",    "planowanie", "ocena",
                              "świadomość",  "rozwój",      "żywotność",   "negocjacje",  "ćwiczenie",  "kontrola",
                              "delegowanie", "myślenie",    "źródło",      "organizacja", "w",          "i",
                              "do",          "pracowników", "z",           "na",          "oraz",       "zespołu"};

// Words until the text is length characters long.
QString Words(int length, int seed)
{
    QString text;
    // The index steps as i*7+3 from the seed, and the unsigned cast keeps the remainder in 0 to
    // 23; words are added until the text reaches length, then left cuts it, possibly mid-word, and
    // trimmed drops a trailing space, so the result can be one character short.
    for (int i = seed; text.size() < length; i = i * 7 + 3)
        text += QString::fromUtf8(kWords[static_cast<unsigned>(i) % 24]) + QLatin1Char(' ');
    return text.left(length).trimmed();
}

std::vector<NameIdPair> Entries(int count, int seed)
{
    std::vector<NameIdPair> items;
    items.reserve(count);
    // Each entry seeds its name with seed + i so neighbouring entries differ, while all share the
    // same id text.
    for (int i = 0; i < count; ++i)
        items.push_back({Words(256, seed + i), QStringLiteral("0123456789abcdef0123456789abcdef")});
    return items;
}

} // namespace

Card MaximalCard()
{
    Card card;
    QStringList codes;
    // Every code of the field-code table enters FieldList, so ShowsBlock is true for every block.
    for (const FieldCodeRow &row : FieldCodeTable())
        codes << QString::number(row.code);
    card.FieldList = FieldListOf(codes);
    card.SetCompanyLine(Words(1024, 1));
    card.SetCardDate(45000);
    for (const int code : {1003, 10041, 10042, 1100, 1300, 1400, 1500, 1600, 1701, 1702, 1703, 1704})
        card.SetText(code, Words(1024, code));
    // These are multi-line fields, filled as two lines joined by CR LF.
    for (const int code : {1200, 1800, 20005, 21006, 21007, 2500, 2600})
        card.SetText(code, Words(500, code) + QStringLiteral("\r\n") + Words(523, code + 1));
    for (const int code : {20001, 20002, 20003, 21005, 2300, 2400})
        card.SetEntryList(code, Entries(20, code));
    for (const int code : {21001, 21002, 21003, 21004})
        card.SetEntryReference(code, Entries(1, code).front());
    std::vector<CareerPath> paths;
    paths.reserve(20);
    for (int i = 0; i < 20; ++i)
        paths.push_back({Words(256, i), Words(256, i + 50)});
    card.SetCareerPaths(paths);
    for (const int code : {22001, 22002}) {
        std::vector<CardCompetence> items;
        for (const NameIdPair &entry : Entries(60, code))
            items.push_back({entry, QStringLiteral("4")});
        card.SetCompetences(code, items);
    }
    for (int t = 0; t < 50; ++t) {
        // Each task's name and its ten action pairs come from their own seeds, so tasks and
        // actions differ from each other.
        TaskLine line{Entries(1, t).front(), {}};
        for (int a = 0; a < 10; ++a)
            line.actions.push_back({Entries(1, t * 10 + a).front(), Entries(1, t * 10 + a + 7).front()});
        // t always equals TaskCount here, so each insert appends.
        card.InsertTask(t, line);
    }
    return card;
}
