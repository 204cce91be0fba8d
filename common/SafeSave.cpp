#include "common/SafeSave.h"

#include "common/DiskWrites.h"
#include "common/KilledSaveLeftovers.h"
#include "common/OldContentCopy.h"
#include "common/SaveTarget.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

// A write beyond the file size limit of the user's shell (ulimit -f) fails with EFBIG, as a write to a
// full disk fails, but first raises SIGXFSZ, which ends the program unless ignored: for the time of a save
// the signal is ignored, so that the save fails with its box and the day or diagram in hand stays.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        restore_ = ::sigaction(SIGXFSZ, &ignore, &before_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (restore_)
            ::sigaction(SIGXFSZ, &before_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction before_ {};
    bool restore_ = false;
};

// The existing file opened for writing, as creating it over the old one would open it: the kernel's own
// rule says whether the user may write it (root may, whatever its permissions say; nobody may on a
// file system mounted read-only). -1 when the user may not. The file is not changed. It is opened for
// reading too where the user may read it, for its old bytes to be copied or compared.
int openedForWriting(const SaveTarget& target) {
    const QByteArray path = QFile::encodeName(target.path);
    // A pipe put in the file's place meanwhile is not waited on.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | flags);
    return fd >= 0 || errno != EACCES ? fd : ::open(path.constData(), O_WRONLY | flags);
}

// What became of a new file meant to take the old one's place.
enum class NewFile {
    Replaced,     // written whole and renamed over the old one (or made, where there was none)
    NotMade,      // the folder takes no new file
    OwnerNotKept, // it cannot be given the old one's owner and group (nor can another user's file in a
                  // sticky folder be let go, as the rename would need)
    Failed,       // a write, the sync or the rename failed
};

// A new file in place of the old one keeps its owner and group: root may give it any, a user a group of
// the user's own (a file that is the user's). False when the kernel refuses them.
bool givenTheOldOwner(int fd, const SaveTarget& target) {
    struct stat st {};
    if (!target.exists || (::fstat(fd, &st) == 0 && st.st_uid == target.owner && st.st_gid == target.group))
        return true;
    return ::fchown(fd, target.owner, target.group) == 0;
}

// The new file's bytes written and synced, with the old file's owner, group and permissions (in this
// order: a change of owner takes the set-id bits away).
NewFile filled(int fd, const SaveTarget& target, const QByteArray& bytes) {
    if (!givenTheOldOwner(fd, target))
        return NewFile::OwnerNotKept;
    if (target.exists && ::fchmod(fd, target.mode) != 0)
        return NewFile::Failed;
    return WrittenWhole(fd, bytes.constData(), bytes.size(), 0) && SyncedToDisk(fd) ? NewFile::Replaced
                                                                                    : NewFile::Failed;
}

// The rename is on the disk once the folder is; a failure there no longer harms the old file.
NewFile renamedOver(const QString& from, const SaveTarget& target) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(target.path).constData()) != 0) {
        ::unlink(QFile::encodeName(from).constData());
        return NewFile::Failed;
    }
    SyncFolder(target.folder);
    return NewFile::Replaced;
}

// A new file's hidden name is in use while the file's lock is held: the file is closed (to learn whether
// the close failed) while another descriptor of it keeps the lock until the rename.
bool closedKeepingItsLock(Descriptor& file, Descriptor& lock) {
    lock = Descriptor(::dup(file.fd()));
    return file.close();
}

NewFile throughNamedFile(const SaveTarget& target, const QByteArray& bytes) {
    QString name;
    Descriptor file(MadeUnderFreshName(
        target.folder, HiddenNamePrefix(target), QString(), name, [](const QByteArray& made) {
            return ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }));
    if (file.fd() < 0)
        return NewFile::NotMade;
    LockedForSave(file.fd());
    const NewFile written = filled(file.fd(), target, bytes);
    Descriptor lock;
    if (!closedKeepingItsLock(file, lock) || written != NewFile::Replaced) {
        ::unlink(QFile::encodeName(name).constData());
        return written == NewFile::Replaced ? NewFile::Failed : written;
    }
    return renamedOver(name, target);
}

// The file written without a name, given one only once it is whole; nothing stays behind a save killed
// while it writes. Empty when the file system cannot make such a file or give it a name.
std::optional<NewFile> throughUnnamedFile(const SaveTarget& target, const QByteArray& bytes) {
    Descriptor file(UnnamedFileIn(target.folder));
    if (file.fd() < 0)
        return std::nullopt;
    LockedForSave(file.fd());
    const NewFile written = filled(file.fd(), target, bytes);
    if (written != NewFile::Replaced)
        return written;
    QString name;
    if (!FreshlyNamed(file.fd(), target.folder, HiddenNamePrefix(target), QString(), name))
        return std::nullopt;
    Descriptor lock;
    if (!closedKeepingItsLock(file, lock)) {
        ::unlink(QFile::encodeName(name).constData());
        return NewFile::Failed;
    }
    return renamedOver(name, target);
}

// What writing over does to the old file, one step at a time: the file on the disk, or in the tests a
// file whose steps stop partway, as a save killed there stops.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    virtual bool write(qint64 offset, const char* bytes, qint64 size) = 0;
    virtual bool resize(qint64 size) = 0;
    virtual bool sync() = 0;
};

class DiskSteps final : public FileSteps {
public:
    explicit DiskSteps(int fd) : fd_(fd) {}
    bool write(qint64 offset, const char* bytes, qint64 size) override {
        return WrittenWhole(fd_, bytes, size, offset);
    }
    bool resize(qint64 size) override { return ::ftruncate(fd_, off_t(size)) == 0; }
    bool sync() override { return SyncedToDisk(fd_); }

private:
    int fd_;
};

// Steps that stop once `units` of them are done: each byte written is one, each change of the length one.
// A write that reaches the end writes its bytes up to it; every step after the stop does nothing.
class StoppingSteps final : public FileSteps {
public:
    StoppingSteps(FileSteps& steps, qint64 units) : steps_(steps), left_(units) {}
    bool write(qint64 offset, const char* bytes, qint64 size) override {
        if (stopped_)
            return false;
        if (size > left_) {
            stopped_ = true;
            if (left_ > 0)
                steps_.write(offset, bytes, left_);
            done_ += left_;
            return false;
        }
        left_ -= size;
        done_ += size;
        return steps_.write(offset, bytes, size);
    }
    bool resize(qint64 size) override {
        if (stopped_ || left_ == 0) {
            stopped_ = true;
            return false;
        }
        --left_;
        ++done_;
        return steps_.resize(size);
    }
    bool sync() override { return !stopped_ && steps_.sync(); }
    bool stopped() const { return stopped_; }
    qint64 done() const { return done_; }

private:
    FileSteps& steps_;
    qint64 left_;
    qint64 done_ = 0;
    bool stopped_ = false;
};

// A file of `size` bytes goes beyond the file size limit of the user's shell (ulimit -f), where every write
// fails.
bool beyondTheFileSizeLimit(qint64 size) {
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           rlim_t(size) > limit.rlim_cur;
}

// Whether the disk has room for the new bytes, checked without touching the file (a reservation that
// fails changes its time on some file systems): the size limit and the disk's free room.
bool roomThere(int fd, const struct stat& old, qint64 size) {
    if (beyondTheFileSizeLimit(size))
        return false;
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) == 0 && disk.f_frsize > 0 && disk.f_blocks > 0) {
        // Root may use the blocks kept back for it.
        const qint64 free = qint64(::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) * qint64(disk.f_frsize);
        if (size - qint64(old.st_blocks) * 512 > free)
            return false;
    }
    return true;
}

// The room for the new bytes taken before the first old byte changes, without changing the file's length.
// A file system that cannot take room ahead is written as it is. False, with the file as it was, where
// there is no room. Room left taken by a save killed before it set the new length is given back by the
// next open or save of the file (RemoveWhatKilledSavesLeft).
bool roomTaken(int fd, const struct stat& old, qint64 size) {
    int taken = 0;
    while (size > 0 && (taken = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size))) != 0 &&
           errno == EINTR) {
    }
    if (taken == 0 || errno == EOPNOTSUPP || errno == ENOSYS)
        return true;
    // The room taken up to the failure given back, and the file's times as they were (where the user owns
    // it).
    static_cast<void>(::ftruncate(fd, old.st_size));
    const timespec times[2] = {old.st_atim, old.st_mtim};
    static_cast<void>(::futimens(fd, times));
    return false;
}

// Written over with the header last: the old header zeroed, so that from the first step the reader
// refuses the file, then the rest and the length, and the new header only once all that is on the disk.
// A cut inside the header's own write leaves a beginning of it followed by zeros, which is refused too.
// Setting the length also gives back the room taken beyond it, by this save or by one killed before.
bool writtenHeaderLast(FileSteps& file, qint64 oldSize, const QByteArray& bytes, qint64 headerSize) {
    const qint64 newSize = bytes.size();
    const QByteArray zeros(qsizetype(std::min(headerSize, oldSize)), '\0');
    if (!zeros.isEmpty() && !(file.write(0, zeros.constData(), zeros.size()) && file.sync()))
        return false;
    if (newSize > headerSize && !file.write(headerSize, bytes.constData() + headerSize, newSize - headerSize))
        return false;
    return file.resize(newSize) && file.sync() &&
           file.write(0, bytes.constData(), std::min(headerSize, newSize)) && file.sync();
}

// The one byte in which `bytes` differ from the old file of the same length: -1 where none does, empty
// where more do or the file cannot be read.
std::optional<qint64> theOneChangedByte(int fd, qint64 oldSize, const QByteArray& bytes) {
    if (oldSize != bytes.size())
        return std::nullopt;
    const std::optional<QByteArray> old = ReadWhole(fd, 0, oldSize);
    if (!old)
        return std::nullopt;
    qint64 changed = -1;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        if ((*old)[k] == bytes[k])
            continue;
        if (changed >= 0)
            return std::nullopt;
        changed = k;
    }
    return changed;
}

// A save's steps stopped after some units, for the tests; what they did is told back.
struct Cut {
    qint64 units = 0;
    bool stopped = false;
    qint64 done = 0;
};

// The existing file written over as its format allows, where no new file can take its place unchanged
// (`kept` says why); a format that is not written over keeps the file untouched, with `kept` as the
// result. A file written with its header last is first copied (OldContentCopy), and the copy removed once
// the new bytes are on the disk; it stays where the save stops short. A full disk, or a copy that cannot
// be made, fails the save before the first old byte changes.
SafeSaveResult writtenOver(const SaveTarget& target, Descriptor& file, const QByteArray& bytes,
                           const WritingOver& writingOver, SafeSaveResult kept, bool unnamedFirst, Cut* cut) {
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return SafeSaveResult::NotWritten;
    const qint64 oldSize = st.st_size;
    const qint64 newSize = bytes.size();
    DiskSteps disk(file.fd());
    StoppingSteps stopping(disk, cut ? cut->units : 0);
    FileSteps& steps = cut ? static_cast<FileSteps&>(stopping) : disk;
    const auto told = [&](SafeSaveResult result) {
        if (cut) {
            cut->stopped = stopping.stopped();
            cut->done = stopping.done();
        }
        return result;
    };
    switch (writingOver.way) {
    case WritingOver::Way::Never:
        return kept;
    case WritingOver::Way::OneByteChange: {
        const std::optional<qint64> changed = theOneChangedByte(file.fd(), oldSize, bytes);
        if (!changed)
            return kept;
        if (*changed < 0)
            return SafeSaveResult::Saved;
        const bool written = steps.write(*changed, bytes.constData() + *changed, 1) && steps.sync();
        return told(written && file.close() ? SafeSaveResult::Saved : SafeSaveResult::NotWritten);
    }
    case WritingOver::Way::HeaderLast:
        break;
    }
    // While the save lasts no open or other save gives back the room it takes.
    LockedForSave(file.fd(), true);
    if (!roomThere(file.fd(), st, newSize))
        return SafeSaveResult::NotWritten;
    std::optional<OldContentCopy> copy = OldContentCopy::Made(target, file.fd(), st, unnamedFirst);
    if (!copy)
        return SafeSaveResult::OldContentNotCopied;
    if (!roomTaken(file.fd(), st, newSize)) {
        copy->remove();
        return SafeSaveResult::NotWritten;
    }
    if (!writtenHeaderLast(steps, oldSize, bytes, writingOver.headerSize) || ::fstat(file.fd(), &st) != 0 ||
        st.st_size != newSize || !file.close())
        return told(SafeSaveResult::LeftUnfinished);
    copy->remove();
    return told(SafeSaveResult::Saved);
}

// A new file in place of the old one, first without a name where `unnamedFirst` asks for it; where the
// user may write the old file but no new file can take its place unchanged, the old file written over.
SafeSaveResult saved(const QString& path, const QByteArray& bytes, const WritingOver& writingOver,
                     bool unnamedFirst, Cut* cut = nullptr) {
    const FileSizeSignalIgnored signalIgnored;
    const std::optional<SaveTarget> target = SaveTargetOf(path);
    if (!target)
        return SafeSaveResult::NotCreated;
    // A file the user may not write is refused as creating it over the old one would be, and kept.
    Descriptor old(target->exists ? openedForWriting(*target) : -1);
    if (target->exists && old.fd() < 0)
        return SafeSaveResult::NotCreated;
    RemoveWhatKilledSavesLeft(target->path);
    const auto over = [&](SafeSaveResult kept) {
        return writtenOver(*target, old, bytes, writingOver, kept, unnamedFirst, cut);
    };
    if (target->exists && target->names > 1)
        return over(SafeSaveResult::HasOtherNames);
    std::optional<NewFile> made;
    if (unnamedFirst)
        made = throughUnnamedFile(*target, bytes);
    if (!made)
        made = throughNamedFile(*target, bytes);
    if (*made == NewFile::Replaced)
        return SafeSaveResult::Saved;
    if (old.fd() < 0)
        return *made == NewFile::NotMade ? SafeSaveResult::NotCreated : SafeSaveResult::NotWritten;
    switch (*made) {
    case NewFile::NotMade:
        return over(SafeSaveResult::FolderTakesNoNewFile);
    case NewFile::OwnerNotKept:
        return over(SafeSaveResult::OwnedByAnother);
    default:
        return SafeSaveResult::NotWritten;
    }
}

} // namespace

bool KeptForWantOfANewFile(SafeSaveResult result) {
    return result == SafeSaveResult::FolderTakesNoNewFile || result == SafeSaveResult::OwnedByAnother ||
           result == SafeSaveResult::HasOtherNames || result == SafeSaveResult::OldContentNotCopied;
}

QString KeptForWantOfANewFileText(SafeSaveResult result, const QString& path) {
    const QString name = QDir::toNativeSeparators(path);
    switch (result) {
    case SafeSaveResult::FolderTakesNoNewFile:
        return QStringLiteral("Do složky souboru %1 nelze uložit nový soubor a původní soubor nelze bezpečně "
                              "přepsat na místě. Soubor nebyl změněn.")
            .arg(name);
    case SafeSaveResult::OwnedByAnother:
        return QStringLiteral(
                   "Soubor %1 patří jinému uživateli nebo skupině, což by nový soubor na jeho místě "
                   "nezachoval, a původní soubor nelze bezpečně přepsat na místě. Soubor nebyl "
                   "změněn.")
            .arg(name);
    case SafeSaveResult::HasOtherNames:
        return QStringLiteral(
                   "Soubor %1 má ještě jiné jméno (pevný odkaz), které by nový soubor na jeho místě "
                   "nesdílel, a původní soubor nelze bezpečně přepsat na místě. Soubor nebyl "
                   "změněn.")
            .arg(name);
    case SafeSaveResult::OldContentNotCopied:
        return QStringLiteral(
                   "Soubor %1 nelze nahradit novým souborem, a proto by se musel přepsat na místě. Kopii "
                   "jeho dosavadního obsahu, která by jej chránila, kdyby se ukládání přerušilo, však "
                   "nelze vytvořit vedle něj ani ve složce %2. Soubor nebyl změněn.")
            .arg(name, QDir::toNativeSeparators(CopiesFolder()));
    default:
        return QString();
    }
}

QString LeftUnfinishedText(const QString& path) {
    return QStringLiteral("Soubor %1 zůstal přepsaný jen zčásti. ").arg(QDir::toNativeSeparators(path)) +
           OldContentKeptText(CopiesOfOldContent(path));
}

void LetWritesBeyondTheFileSizeLimitFail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

SafeSaveResult SaveWholeFile(const QString& path, const QByteArray& bytes, const WritingOver& writingOver) {
    return saved(path, bytes, writingOver, true);
}

namespace safe_save_detail {

SafeSaveResult SaveThroughNamedFile(const QString& path, const QByteArray& bytes,
                                    const WritingOver& writingOver) {
    return saved(path, bytes, writingOver, false);
}

CutSave SaveCutShort(const QString& path, const QByteArray& bytes, const WritingOver& writingOver,
                     qint64 units) {
    Cut cut{units};
    CutSave save;
    save.result = saved(path, bytes, writingOver, true, &cut);
    save.cut = cut.stopped;
    save.unitsDone = cut.done;
    return save;
}

} // namespace safe_save_detail
