#pragma once

#include <QByteArray>
#include <QString>

// Saving a whole file so that a failed save never harms the file already there: the bytes go into a new
// file beside it, every write checked and the file synced to the disk, and only a file written whole
// replaces the old one, in one rename. On a full disk the old file stays as it was.
//
// The new file has no name while it is written (a file system that cannot do that gets a hidden name,
// "." + the file's name + SafeSaveTemporaryMark + six characters): a save killed midway leaves nothing
// behind, or a hidden file that the next save of the same file removes once it is older than
// StaleTemporaryMinutes. An existing file keeps its permissions. A link is saved through to the file it
// names (through a chain of links), which is made when it does not exist yet; the link stays.
//
// A file is saved only where creating it over the old one would be let: an existing file the user may not
// write (read-only, by the kernel's own rule, so that root may) is refused as NotCreated and kept as it
// is, although the rename would need no more than the folder's permission. Where the folder takes no new
// file (the user may not write in it) but the user may write the old file, the old file is written over
// instead: the room for the new bytes taken first, so that a full disk fails before the first old byte
// is touched, then written, synced and its size checked; a failure after that (NotWritten) may leave it
// part old, part new.
enum class SafeSaveResult {
    Saved,
    NotCreated, // the user may not write the file, nor make one in its folder, or the name is not a file's
    NotWritten, // a write, the sync or the rename failed: the old file is untouched (but see above)
};

SafeSaveResult SaveWholeFile(const QString& path, const QByteArray& bytes);

// For a whole program: a write beyond the file size limit of the user's shell (ulimit -f) fails, as a
// write to a full disk does, instead of ending the program with SIGXFSZ. The sound library grows a
// shared-memory file at start-up, and no save would ever get to say that it failed.
void LetWritesBeyondTheFileSizeLimitFail();

inline const QString SafeSaveTemporaryMark = QStringLiteral(".ukladani-");
// A save takes seconds at the most; a hidden file of an earlier save this old was left by one killed.
inline constexpr int StaleTemporaryMinutes = 10;

namespace safe_save_detail {
// The save through a named hidden file, as on a file system without unnamed files; for the tests.
SafeSaveResult SaveThroughNamedFile(const QString& path, const QByteArray& bytes);
} // namespace safe_save_detail
