#pragma once

// An encoded value as read from a data file, together with its decoded text. A stored value that does not decode
// (a damaged checksum, a value cut short) reads as the empty text but is kept, and written back exactly as it was
// until the program sets a new text; a re-save never wipes what could not be read.

#include <QString>

class StoredText
{
public:
    StoredText() = default;

    // A value as stored in a file: decoded when it can be, kept as it is in any case.
    static StoredText FromStored(const QString &stored);

    // A text the user or the program sets.
    static StoredText FromText(const QString &text);

    // The decoded text; empty when the stored value does not decode.
    const QString &Text() const { return text_; }

    // A non-empty stored value that does not decode.
    bool Undecodable() const { return text_.isEmpty() && !stored_.isEmpty(); }

    // Replaces the value, also one that did not decode. Call it only for a text that was really set or edited.
    void SetText(const QString &text);

    // What goes into the file: the value as read, or the encoding of the text last set.
    const QString &Stored() const { return stored_; }

    // The same, with the text prepared first (trimmed, TABs made spaces); an undecodable value stays as it was.
    QString StoredAs(QString (*prepare)(const QString &text)) const;

    bool operator==(const StoredText &other) const = default;

private:
    QString text_;
    QString stored_;
};
