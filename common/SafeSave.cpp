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

// The file a save writes: the path itself, or the file a link leads to.
struct Target {
    QString path;
    QString folder;
    QString name;
    bool exists = false;
    mode_t mode = 0;
};

std::optional<Target> targetOf(const QString& path) {
    QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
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

} // namespace

void LetWritesBeyondTheFileSizeLimitFail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

SafeSaveResult SaveWholeFile(const QString& path, const QByteArray& bytes) {
    const FileSizeSignalIgnored signalIgnored;
    const std::optional<Target> target = targetOf(path);
    if (!target)
        return SafeSaveResult::NotCreated;
    removeStaleTemporaries(*target);
    if (const std::optional<SafeSaveResult> result = throughUnnamedFile(*target, bytes))
        return *result;
    return throughNamedFile(*target, bytes);
}

namespace safe_save_detail {

SafeSaveResult SaveThroughNamedFile(const QString& path, const QByteArray& bytes) {
    const FileSizeSignalIgnored signalIgnored;
    const std::optional<Target> target = targetOf(path);
    if (!target)
        return SafeSaveResult::NotCreated;
    removeStaleTemporaries(*target);
    return throughNamedFile(*target, bytes);
}

} // namespace safe_save_detail
