#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Saving a whole file so that a failed save never harms the file already there: the bytes go into a new
// file beside it, every write checked and the file synced to the disk, and only a file written whole
// replaces the old one, in one rename. On a full disk the old file stays as it was.
// Not QSaveFile: where the folder takes no new file, its direct-write fallback writes the file over from
// its start (a cut leaves a file that may open as another), and its new file takes the saver's owner.
//
// The new file has no name while it is written (a file system that cannot do that gets a hidden name,
// "." + the file's name + SafeSaveTemporaryMark + six characters, locked while the save writes it): a save
// killed midway leaves nothing behind, or a hidden file that the next save or open of the same file
// removes (RemoveWhatKilledSavesLeft). It gets the old file's permissions, owner and group. A link is
// saved through to the file it names (through a chain of links), which is made when it does not exist
// yet; the link stays.
//
// A file is saved only where creating it over the old one would be let: an existing file the user may not
// write (read-only, by the kernel's own rule, so that root may) is refused as NotCreated and kept as it
// is, although the rename would need no more than the folder's permission. Where the user may write the
// old file but no new file can take its place unchanged (the folder takes no new file, the new file
// cannot be given the old one's owner and group, or the old file has more names than one), the old file
// is written over as its format allows (WritingOver), or kept untouched with the reason as the result.
// Before a file is written over with its header last, its old bytes are copied (OldContentCopy), so that
// a save cut short there never loses them; the copy is removed once the new bytes are on the disk.

// How a file of one format may be written over: a save written over and cut short anywhere (killed, the
// power gone) leaves the old file, the new one, or a file the format's reader refuses with its box (and a
// copy of the old bytes, which the box names); never one that opens as another. Before the first byte is
// written, the room for the new bytes is checked (the user's file size limit, the disk's free room) and
// taken, so that a full disk leaves the old file untouched, its time too.
struct WritingOver {
    enum class Way : std::uint8_t {
        // The reader refuses the file while its first `headerSize` bytes are zeros, or any beginning of its
        // header followed by zeros: its old bytes are copied, then the header is zeroed, then come the rest
        // and the length, and last the header, each step on the disk before the next.
        HeaderLast,
        // Written over only where the new bytes differ from the old in one byte, at the same length: one
        // write of one byte is done whole or not at all. Any other change is not written over.
        OneByteChange,
        // Never written over: no order of writes leaves a file that its reader refuses (a text).
        Never,
    };
    Way way = Way::Never;
    qsizetype headerSize = 0;
};

enum class SafeSaveResult {
    Saved,
    NotCreated, // the user may not write the file, nor make one in its folder, or the name is not a file's
    NotWritten, // a write, the sync or the rename failed, or the disk has no room: the old file is untouched
    // Written over and stopped by a failed write: left as a file its reader refuses, its old bytes in a
    // copy (LeftUnfinishedText says where).
    LeftUnfinished,
    // Not written over by its format's rule (WritingOver) and kept untouched, because no new file can take
    // its place unchanged:
    FolderTakesNoNewFile, // the folder takes no new file
    OwnedByAnother,       // a new file could not be given the old file's owner and group
    HasOtherNames,        // the file has another name (a hard link) that a new file would leave behind
    // To be written over for one of the three reasons, but no copy of its old bytes could be made.
    OldContentNotCopied,
};

// Whether the result is one of those that keep the file untouched for want of a new file in its place.
bool KeptForWantOfANewFile(SafeSaveResult result);

// The Czech sentences that say why such a save left the file at `path` as it was; empty for the others.
QString KeptForWantOfANewFileText(SafeSaveResult result, const QString& path);

// The sentences that say of a save that stopped while it wrote the file over (LeftUnfinished) what it left
// and where the file's old content is kept, for the box after the command's own text.
QString LeftUnfinishedText(const QString& path);

SafeSaveResult SaveWholeFile(const QString& path, const QByteArray& bytes, const WritingOver& writingOver);

// For a whole program: a write beyond the file size limit of the user's shell (ulimit -f) fails, as a
// write to a full disk does, instead of ending the program with SIGXFSZ. The sound library grows a
// shared-memory file at start-up, and no save would ever get to say that it failed.
void LetWritesBeyondTheFileSizeLimitFail();

inline const QString SafeSaveTemporaryMark = QStringLiteral(".ukladani-");
// A save takes seconds at the most; a hidden file of an earlier save this old, which the user may not open
// to try its lock, was left by one killed.
inline constexpr int StaleTemporaryMinutes = 10;

namespace safe_save_detail {
// The save through a named hidden file, as on a file system without unnamed files; for the tests.
SafeSaveResult SaveThroughNamedFile(const QString& path, const QByteArray& bytes,
                                    const WritingOver& writingOver);

// A save that writes over the old file, stopped once `units` of its steps are done (each byte written is
// one, each change of the file's length one; the copy of the old bytes is made before them), as a save
// killed there leaves the file and its copy; for the tests.
struct CutSave {
    SafeSaveResult result = SafeSaveResult::NotWritten;
    bool cut = false;     // stopped before its end
    qint64 unitsDone = 0; // of a save that ran to its end, the units that it took
};
CutSave SaveCutShort(const QString& path, const QByteArray& bytes, const WritingOver& writingOver,
                     qint64 units);
} // namespace safe_save_detail
