#pragma once

// Entry references and the TAB-terminated lists that hold them. A picked entry is stored as its name, TAB, its id,
// TAB; a list field is such items one after another. Splitting never fails: a last field without its closing TAB
// takes the rest of the text, and missing fields of a last item read as empty.

#include <QString>
#include <QStringList>

struct NameIdPair
{
    QString name;
    QString id; // as stored; test it with IsPlainId before it forms a path

    bool operator==(const NameIdPair &other) const = default;
};

// The fields of a TAB-terminated text, in order; the empty text has none.
QStringList SplitTabFields(const QString &text);

// A text as it goes into a TAB-separated list: each TAB, CR and LF becomes a space, so it stays one field.
QString ListFieldText(const QString &text);

// The first two fields: name and id; missing fields are empty.
NameIdPair ParseNameIdPair(const QString &text);

// name TAB id TAB, each through ListFieldText.
QString FormatNameIdPair(const NameIdPair &pair);
