#include "common/SafeSave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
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
// file system mounted read-only). -1 when the user may not. The file is not changed.
int openedForWriting(const Target& target) {
    // A pipe put in the file's place meanwhile is not waited on.
    return ::open(QFile::encodeName(target.path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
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

bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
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

// The new file's bytes written and synced, with the old file's permissions.
bool filled(int fd, const Target& target, const QByteArray& bytes) {
    if (target.exists && ::fchmod(fd, target.mode) != 0)
        return false;
    return writeAll(fd, bytes) && syncedToDisk(fd);
}

// The rename is on the disk once the folder is; a failure there no longer harms the old file.
void syncFolder(const Target& target) {
    const int fd = ::open(QFile::encodeName(target.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool renamedOver(const QString& from, const Target& target) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(target.path).constData()) != 0) {
        ::unlink(QFile::encodeName(from).constData());
        return false;
    }
    syncFolder(target);
    return true;
}

SafeSaveResult throughNamedFile(const Target& target, const QByteArray& bytes) {
    QString name;
    const int fd = madeUnderFreshName(target, name, [](const QByteArray& file) {
        return ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd < 0)
        return SafeSaveResult::NotCreated;
    const bool written = filled(fd, target, bytes);
    if (::close(fd) != 0 || !written) {
        ::unlink(QFile::encodeName(name).constData());
        return SafeSaveResult::NotWritten;
    }
    return renamedOver(name, target) ? SafeSaveResult::Saved : SafeSaveResult::NotWritten;
}

// The file written without a name, given one only once it is whole; nothing stays behind a save killed
// while it writes. Empty when the file system cannot make such a file or give it a name.
std::optional<SafeSaveResult> throughUnnamedFile(const Target& target, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(target.folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    if (!filled(fd, target, bytes)) {
        ::close(fd);
        return SafeSaveResult::NotWritten;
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
        return SafeSaveResult::NotWritten;
    }
    return renamedOver(name, target) ? SafeSaveResult::Saved : SafeSaveResult::NotWritten;
}

// The existing file written over, for a folder that takes no new file beside it: as creating the file
// over the old one would write it, but with the room for the new bytes taken first, so that a full disk
// or a file size limit fails the save before the first old byte is touched. Then the bytes, the new
// length, the sync, and the size the file has at the end checked. A failure after the first byte may
// leave the file part old, part new.
SafeSaveResult writtenOver(OpenFile& file, const QByteArray& bytes) {
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return SafeSaveResult::NotWritten;
    const off_t oldSize = st.st_size;
    const off_t newSize = off_t(bytes.size());
    if (newSize > oldSize && ::posix_fallocate(file.fd(), oldSize, newSize - oldSize) != 0) {
        // The room taken up to the failure is given back; the old bytes were not touched.
        static_cast<void>(::ftruncate(file.fd(), oldSize));
        return SafeSaveResult::NotWritten;
    }
    const char* at = bytes.constData();
    off_t offset = 0;
    while (offset < newSize) {
        const ssize_t written = ::pwrite(file.fd(), at + offset, std::size_t(newSize - offset), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return SafeSaveResult::NotWritten;
        offset += written;
    }
    if (::ftruncate(file.fd(), newSize) != 0 || !syncedToDisk(file.fd()) || ::fstat(file.fd(), &st) != 0 ||
        st.st_size != newSize || !file.close())
        return SafeSaveResult::NotWritten;
    return SafeSaveResult::Saved;
}

// A new file beside the old one, first without a name where `unnamedFirst` asks for it; where the folder
// takes no new file and the old file is there for the user to write, the old file written over.
SafeSaveResult saved(const QString& path, const QByteArray& bytes, bool unnamedFirst) {
    const FileSizeSignalIgnored signalIgnored;
    const std::optional<Target> target = targetOf(path);
    if (!target)
        return SafeSaveResult::NotCreated;
    // A file the user may not write is refused as creating it over the old one would be, and kept.
    OpenFile old(target->exists ? openedForWriting(*target) : -1);
    if (target->exists && old.fd() < 0)
        return SafeSaveResult::NotCreated;
    removeStaleTemporaries(*target);
    std::optional<SafeSaveResult> result;
    if (unnamedFirst)
        result = throughUnnamedFile(*target, bytes);
    if (!result)
        result = throughNamedFile(*target, bytes);
    if (*result == SafeSaveResult::NotCreated && old.fd() >= 0)
        return writtenOver(old, bytes);
    return *result;
}

} // namespace

void LetWritesBeyondTheFileSizeLimitFail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

SafeSaveResult SaveWholeFile(const QString& path, const QByteArray& bytes) {
    return saved(path, bytes, true);
}

namespace safe_save_detail {

SafeSaveResult SaveThroughNamedFile(const QString& path, const QByteArray& bytes) {
    return saved(path, bytes, false);
}

} // namespace safe_save_detail
