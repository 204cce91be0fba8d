/*
 * Wraps the system calls a save is made of so that each reports plain success or failure: every
 * loop retries a call cut off by a signal (EINTR), and partial results count as failure. Whole
 * writes and reads use pwrite and pread at explicit offsets, so the descriptor's file position
 * never moves. UnnamedFileIn and FreshlyNamed work as a pair: an O_TMPFILE file is written without
 * a name, then linked into the folder through /proc/self/fd. The save locks are flock locks, so
 * they go with the descriptor.
 */
#include "common/DiskWrites.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool Descriptor::close() {
    // fd_ is cleared before closing, so a second close or the destructor after an explicit close
    // sees -1 and does nothing. A descriptor that was never open counts as closed without failure.
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
}

bool WrittenWhole(int fd, const char* bytes, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, bytes, std::size_t(size), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is taken as failure, because retrying it could loop for ever.
        if (written <= 0)
            return false;
        bytes += written;
        offset += written;
        size -= written;
    }
    return true;
}

std::optional<QByteArray> ReadWhole(int fd, qint64 offset, qint64 size) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t read = ::pread(fd, bytes.data() + done, std::size_t(size - done), off_t(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        // A read of 0 means the file ended early. Example: for a 10-byte file, ReadWhole(fd, 8, 4)
        // reads 2 bytes, then 0, and returns nothing.
        if (read <= 0)
            return std::nullopt;
        done += read;
    }
    return bytes;
}

// A file system that cannot sync a file says so with EINVAL; every other failure means the bytes may not
// be on the disk.
bool SyncedToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL;
    }
    return true;
}

void SyncFolder(const QString& folder) {
    const Descriptor opened(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The folder sync is best effort: a folder that cannot be opened or synced is passed over
    // silently.
    if (opened.fd() >= 0)
        ::fsync(opened.fd());
}

int MadeUnderFreshName(const QString& folder, const QString& prefix, const QString& suffix, QString& name,
                       const std::function<int(const QByteArray& name)>& make) {
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Each attempt draws six of 36 characters; the count is sizeof minus 1 so that the terminating
    // NUL is never drawn.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString letters;
        for (int k = 0; k < 6; ++k)
            letters += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
        name = folder + QLatin1Char('/') + prefix + letters + suffix;
        const int result = make(QFile::encodeName(name));
        // Only a name already taken (EEXIST) leads to another try. Success, or any other failure,
        // returns at once, with `name` holding the last path tried.
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

int UnnamedFileIn(const QString& folder) {
    // O_TMPFILE makes a file with no name on the folder's file system; where that is unsupported,
    // open fails and -1 is returned.
    return ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool FreshlyNamed(int fd, const QString& folder, const QString& prefix, const QString& suffix,
                  QString& name) {
    char proc[64];
    // An O_TMPFILE file gets a name by linking its /proc/self/fd entry with AT_SYMLINK_FOLLOW; 64
    // bytes hold the path for any int.
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    return MadeUnderFreshName(folder, prefix, suffix, name, [&](const QByteArray& file) {
               return ::linkat(AT_FDCWD, proc, AT_FDCWD, file.constData(), AT_SYMLINK_FOLLOW);
           }) >= 0;
}

bool LockedForSave(int fd, bool shared) {
    // Without LOCK_NB this waits until any conflicting lock is released.
    while (::flock(fd, shared ? LOCK_SH : LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

std::optional<bool> NoSaveUses(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another open file description holds a lock. After a success, the
        // exclusive lock stays held.
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            return std::nullopt;
    }
    return true;
}
