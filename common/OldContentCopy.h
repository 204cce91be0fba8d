#pragma once

#include "common/DiskWrites.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <sys/stat.h>

struct SaveTarget;

// A copy of a file's old content, made before a save writes the file over where no new file can take its
// place, so that a save cut short there (killed, the power gone) never loses it. It is written whole and
// synced, with its name, before the first old byte changes; it never takes the file's place by itself.
// The save removes it once the new bytes are on the disk; one left behind by a save stopped short is named
// by the reader's box when the reader refuses the file (CopiesOfOldContentText), and one that holds no
// more than the file's own bytes goes with the next save or open of the file (RemoveWhatKilledSavesLeft).
//
// It lies beside the file, "grafikon.gvd" copied as "grafikon.puvodni-<six letters>.gvd", where the
// folder takes a new file; else in the user's own data folder (CopiesFolder), its name carrying a mark
// of the file's path as well, "grafikon.puvodni-<mark>-<six letters>.gvd".
class OldContentCopy {
public:
    // The old bytes of `target`, open as `old` (`oldState` its state before the save), copied with the
    // file's group, permissions and time; empty where no copy could be made: no folder takes one, the
    // disk is full, or the old bytes cannot be read. With `unnamedFirst` the copy has no name until it is
    // whole, as a new file has (on a file system that cannot do that, or without it, a hidden name).
    static std::optional<OldContentCopy> Made(const SaveTarget& target, int old, const struct stat& oldState,
                                              bool unnamedFirst);
    const QString& path() const { return path_; }
    // Once the new bytes are on the disk.
    void remove();

private:
    OldContentCopy(Descriptor file, const QString& path) : file_(std::move(file)), path_(path) {}
    // Held open with its lock while the save lasts, so that no open or save removes the copy meanwhile.
    Descriptor file_;
    QString path_;
};

// The user's own folder for the copies of files whose folder takes no new file:
// ~/.local/share/tarnovec/kopie (under XDG_DATA_HOME where that is set).
QString CopiesFolder();

// The copies of the old content of the file at `path` that saves written over it left, beside it and in
// CopiesFolder, by their paths in order.
QStringList CopiesOfOldContent(const QString& path);

// The sentence that says in which of `copies` the old content of a file is kept; empty where none is.
QString OldContentKeptText(QStringList copies);

// For the box of a reader that refuses the file at `path`: the sentences that say that a save of it was
// likely cut short and where its old content is kept; empty where no copy is.
QString CopiesOfOldContentText(const QString& path);
