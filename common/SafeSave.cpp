#include "common/SafeSave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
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

// The file a save writes: the path itself, or the file a link leads to (through every link of a chain),
// whether that file exists or is yet to be made, as a file created through the link would be.
struct Target {
    QString path;
    QString folder;
    QString name;
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t names = 0;
};

// The kernel's own limit on the links followed in one name.
constexpr int MostLinksFollowed = 40;

// The name a link names, a relative one taken from the link's folder; empty when `path` is no link.
QString linkedName(const QString& path) {
    const QByteArray link = QFile::encodeName(path);
    QByteArray to(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), to.data(), std::size_t(to.size()));
    if (length <= 0 || length >= to.size())
        return {};
    const QString name = QFile::decodeName(to.left(length));
    return QDir::isAbsolutePath(name) ? name : QFileInfo(path).absolutePath() + QLatin1Char('/') + name;
}

std::optional<Target> targetOf(const QString& path) {
    QString at = QFileInfo(path).absoluteFilePath();
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(QFile::encodeName(at).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        const QString next = linkedName(at);
        if (next.isEmpty() || followed == MostLinksFollowed)
            return std::nullopt;
        at = next;
    }
    const QFileInfo info(at);
    Target target;
    target.path = info.absoluteFilePath();
    target.folder = info.absolutePath();
    target.name = info.fileName();
    if (target.name.isEmpty())
        return std::nullopt;
    struct stat st {};
    if (::stat(QFile::encodeName(target.path).constData(), &st) == 0) {
        // A device or a pipe is no file to put a new file in place of.
        if (!S_ISREG(st.st_mode))
            return std::nullopt;
        target.exists = true;
        target.mode = st.st_mode & 07777;
        target.owner = st.st_uid;
        target.group = st.st_gid;
        target.names = st.st_nlink;
    }
    return target;
}

// A file held open for writing, closed with its owner.
class OpenFile {
public:
    explicit OpenFile(int fd = -1) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    // Closed by the caller, which learns whether the close failed.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// The existing file opened for writing, as creating it over the old one would open it: the kernel's own
// rule says whether the user may write it (root may, whatever its permissions say; nobody may on a
// file system mounted read-only). -1 when the user may not. The file is not changed. It is opened for
// reading too where the user may read it, for a format written over only where one byte changes.
int openedForWriting(const Target& target) {
    const QByteArray path = QFile::encodeName(target.path);
    // A pipe put in the file's place meanwhile is not waited on.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | flags);
    return fd >= 0 || errno != EACCES ? fd : ::open(path.constData(), O_WRONLY | flags);
}

QString temporaryPrefix(const Target& target) {
    return QLatin1Char('.') + target.name + SafeSaveTemporaryMark;
}

// A hidden name beside the file that no file has yet, for `made` to make.
template <typename Make> int madeUnderFreshName(const Target& target, QString& name, Make make) {
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int k = 0; k < 6; ++k)
            suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
        name = target.folder + QLatin1Char('/') + temporaryPrefix(target) + suffix;
        const int result = make(QFile::encodeName(name));
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// Hidden files of earlier saves of the same file that were killed midway.
void removeStaleTemporaries(const Target& target) {
    const QString prefix = temporaryPrefix(target);
    const QDateTime staleBefore = QDateTime::currentDateTime().addSecs(-60LL * StaleTemporaryMinutes);
    const QDir folder(target.folder);
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = info.fileName();
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix) && info.lastModified() < staleBefore)
            QFile::remove(info.absoluteFilePath());
    }
}

bool writeAll(int fd, const char* at, qint64 size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, at, std::size_t(size), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        offset += written;
        size -= written;
    }
    return true;
}

// A file system that cannot sync a file says so with EINVAL; every other failure means the bytes may not
// be on the disk.
bool syncedToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL;
    }
    return true;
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
bool givenTheOldOwner(int fd, const Target& target) {
    struct stat st {};
    if (!target.exists || (::fstat(fd, &st) == 0 && st.st_uid == target.owner && st.st_gid == target.group))
        return true;
    return ::fchown(fd, target.owner, target.group) == 0;
}

// The new file's bytes written and synced, with the old file's owner, group and permissions (in this
// order: a change of owner takes the set-id bits away).
NewFile filled(int fd, const Target& target, const QByteArray& bytes) {
    if (!givenTheOldOwner(fd, target))
        return NewFile::OwnerNotKept;
    if (target.exists && ::fchmod(fd, target.mode) != 0)
        return NewFile::Failed;
    return writeAll(fd, bytes.constData(), bytes.size(), 0) && syncedToDisk(fd) ? NewFile::Replaced
                                                                                : NewFile::Failed;
}

// The rename is on the disk once the folder is; a failure there no longer harms the old file.
void syncFolder(const Target& target) {
    const int fd = ::open(QFile::encodeName(target.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

NewFile renamedOver(const QString& from, const Target& target) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(target.path).constData()) != 0) {
        ::unlink(QFile::encodeName(from).constData());
        return NewFile::Failed;
    }
    syncFolder(target);
    return NewFile::Replaced;
}

NewFile throughNamedFile(const Target& target, const QByteArray& bytes) {
    QString name;
    const int fd = madeUnderFreshName(target, name, [](const QByteArray& file) {
        return ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd < 0)
        return NewFile::NotMade;
    const NewFile written = filled(fd, target, bytes);
    if (::close(fd) != 0 || written != NewFile::Replaced) {
        ::unlink(QFile::encodeName(name).constData());
        return written == NewFile::Replaced ? NewFile::Failed : written;
    }
    return renamedOver(name, target);
}

// The file written without a name, given one only once it is whole; nothing stays behind a save killed
// while it writes. Empty when the file system cannot make such a file or give it a name.
std::optional<NewFile> throughUnnamedFile(const Target& target, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(target.folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    const NewFile written = filled(fd, target, bytes);
    if (written != NewFile::Replaced) {
        ::close(fd);
        return written;
    }
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    QString name;
    const int linked = madeUnderFreshName(target, name, [&](const QByteArray& file) {
        return ::linkat(AT_FDCWD, proc, AT_FDCWD, file.constData(), AT_SYMLINK_FOLLOW);
    });
    const bool closed = ::close(fd) == 0;
    if (linked < 0)
        return std::nullopt;
    if (!closed) {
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
        return writeAll(fd_, bytes, size, off_t(offset));
    }
    bool resize(qint64 size) override { return ::ftruncate(fd_, off_t(size)) == 0; }
    bool sync() override { return syncedToDisk(fd_); }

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

// The room for the new bytes, before the first old byte changes: the size limit and the disk's free room
// checked without touching the file (a reservation that fails changes its time on some file systems),
// then the room taken without changing the file's length. A file system that cannot take room ahead is
// written as it is. False, with the file as it was, where there is no room.
bool roomTaken(int fd, const struct stat& old, qint64 size) {
    if (beyondTheFileSizeLimit(size))
        return false;
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) == 0 && disk.f_frsize > 0 && disk.f_blocks > 0) {
        // Root may use the blocks kept back for it.
        const qint64 free = qint64(::geteuid() == 0 ? disk.f_bfree : disk.f_bavail) * qint64(disk.f_frsize);
        if (size - qint64(old.st_blocks) * 512 > free)
            return false;
    }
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

// The old file's bytes, where it can be read; empty when it cannot.
std::optional<QByteArray> bytesOf(int fd, qint64 size) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t read = ::pread(fd, bytes.data() + done, std::size_t(size - done), off_t(done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return std::nullopt;
        done += read;
    }
    return bytes;
}

// The one byte in which `bytes` differ from the old file of the same length: -1 where none does, empty
// where more do or the file cannot be read.
std::optional<qint64> theOneChangedByte(int fd, qint64 oldSize, const QByteArray& bytes) {
    if (oldSize != bytes.size())
        return std::nullopt;
    const std::optional<QByteArray> old = bytesOf(fd, oldSize);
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
// result. A full disk fails the save before the first old byte is touched.
SafeSaveResult writtenOver(OpenFile& file, const QByteArray& bytes, const WritingOver& writingOver,
                           SafeSaveResult kept, Cut* cut) {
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
    if (!roomTaken(file.fd(), st, newSize))
        return SafeSaveResult::NotWritten;
    if (!writtenHeaderLast(steps, oldSize, bytes, writingOver.headerSize) || ::fstat(file.fd(), &st) != 0 ||
        st.st_size != newSize || !file.close())
        return told(SafeSaveResult::NotWritten);
    return told(SafeSaveResult::Saved);
}

// A new file in place of the old one, first without a name where `unnamedFirst` asks for it; where the
// user may write the old file but no new file can take its place unchanged, the old file written over.
SafeSaveResult saved(const QString& path, const QByteArray& bytes, const WritingOver& writingOver,
                     bool unnamedFirst, Cut* cut = nullptr) {
    const FileSizeSignalIgnored signalIgnored;
    const std::optional<Target> target = targetOf(path);
    if (!target)
        return SafeSaveResult::NotCreated;
    // A file the user may not write is refused as creating it over the old one would be, and kept.
    OpenFile old(target->exists ? openedForWriting(*target) : -1);
    if (target->exists && old.fd() < 0)
        return SafeSaveResult::NotCreated;
    removeStaleTemporaries(*target);
    if (target->exists && target->names > 1)
        return writtenOver(old, bytes, writingOver, SafeSaveResult::HasOtherNames, cut);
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
        return writtenOver(old, bytes, writingOver, SafeSaveResult::FolderTakesNoNewFile, cut);
    case NewFile::OwnerNotKept:
        return writtenOver(old, bytes, writingOver, SafeSaveResult::OwnedByAnother, cut);
    default:
        return SafeSaveResult::NotWritten;
    }
}

} // namespace

bool KeptForWantOfANewFile(SafeSaveResult result) {
    return result == SafeSaveResult::FolderTakesNoNewFile || result == SafeSaveResult::OwnedByAnother ||
           result == SafeSaveResult::HasOtherNames;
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
    default:
        return QString();
    }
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
