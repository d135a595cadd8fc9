#include "core/NameIdPair.h"

QStringList SplitTabFields(const QString &text)
{
    QStringList fields = text.split(QLatin1Char('\t'));
    // A text ending with its TAB leaves one empty part after it, which is no field.
    if (fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

QString ListFieldText(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return result;
}

NameIdPair ParseNameIdPair(const QString &text)
{
    const QStringList fields = SplitTabFields(text);
    return NameIdPair{fields.value(0), fields.value(1)};
}

QString FormatNameIdPair(const NameIdPair &pair)
{
    return ListFieldText(pair.name) + QLatin1Char('\t') + ListFieldText(pair.id) + QLatin1Char('\t');
}
