#pragma once

// The file system's immutable attribute, which holds a file or folder fast even against root: nobody may remove,
// rename or change it while it is set.

#include <QString>

// Sets or clears the attribute; false when the file system or the user's rights do not allow it.
bool SetImmutableAttribute(const QString &path, bool on);

// A file nobody may remove while the object lives. Usable() is false when the attribute could not be set; a test
// then skips.
class UndeletableFile
{
public:
    explicit UndeletableFile(const QString &path) : path_(path), usable_(SetImmutableAttribute(path, true)) {}
    ~UndeletableFile()
    {
        if (usable_)
            SetImmutableAttribute(path_, false);
    }

    UndeletableFile(const UndeletableFile &) = delete;
    UndeletableFile &operator=(const UndeletableFile &) = delete;

    bool Usable() const { return usable_; }

private:
    QString path_;
    bool usable_ = false;
};
