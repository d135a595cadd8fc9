#pragma once

// A folder nobody may create or rename files in while the object lives: read-only permissions, and for root, who
// ignores them, the file system's immutable attribute. Usable() is false when neither holds the folder shut (root
// without the right to set the attribute); a test then skips.

#include <QString>

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();

    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool Usable() const { return usable_; }

private:
    bool CanCreateFile() const;

    QString path_;
    bool immutable_ = false;
    bool usable_ = false;
};
