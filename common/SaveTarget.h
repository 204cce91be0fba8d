#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// The file a save writes: the path itself, or the file a link leads to (through every link of a chain),
// whether that file exists or is yet to be made, as a file created through the link would be.
struct SaveTarget {
    QString path;
    QString folder;
    QString name;
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t names = 0;
};

// Empty where the path leads to no file's place: a loop of links, a folder, a device or a pipe.
std::optional<SaveTarget> SaveTargetOf(const QString& path);

// The beginning of the hidden names of new files that saves of the target write beside it (and of the
// copies of its old content that they write through a named file): "." + its name + SafeSaveTemporaryMark,
// followed by six letters or digits.
QString HiddenNamePrefix(const SaveTarget& target);
bool IsHiddenNameOf(const SaveTarget& target, const QString& fileName);
