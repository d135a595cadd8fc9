/*
 * Builds values from a file's stored form, decoding it, or from a set text, encoding it; StoredAs
 * encodes anew only when preparing changes the text.
 */
#include "core/StoredText.h"

#include "core/TextCoding.h"

StoredText StoredText::FromStored(const QString &stored)
{
    StoredText value;
    value.stored_ = stored;
    value.text_ = DecodeText(stored);
    return value;
}

StoredText StoredText::FromText(const QString &text)
{
    StoredText value;
    value.SetText(text);
    return value;
}

void StoredText::SetText(const QString &text)
{
    text_ = text;
    stored_ = EncodeText(text);
}

QString StoredText::StoredAs(QString (*prepare)(const QString &text)) const
{
    if (Undecodable())
        return stored_;
    const QString prepared = prepare(text_);
    // An unchanged text keeps the stored form exactly as read.
    return prepared == text_ ? stored_ : EncodeText(prepared);
}
