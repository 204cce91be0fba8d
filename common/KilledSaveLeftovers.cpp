#include "common/KilledSaveLeftovers.h"

#include "common/DiskWrites.h"
#include "common/OldContentCopy.h"
#include "common/SafeSave.h"
#include "common/SaveTarget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Descriptor openedToRead(const QString& path) {
    return Descriptor(::open(QFile::encodeName(path).constData(),
                             O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
}

// A hidden file of a save that no save uses any more. One the user may not open is judged by its age: a
// save takes seconds.
bool abandoned(const QFileInfo& hidden) {
    const Descriptor file = openedToRead(hidden.absoluteFilePath());
    struct stat st {};
    if (file.fd() >= 0 && (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)))
        return false;
    const std::optional<bool> unused = file.fd() >= 0 ? NoSaveUses(file.fd()) : std::nullopt;
    if (unused)
        return *unused;
    return hidden.lastModified() < QDateTime::currentDateTime().addSecs(-60LL * StaleTemporaryMinutes);
}

void removeHiddenFiles(const SaveTarget& target) {
    for (const QString& folder : {target.folder, CopiesFolder()}) {
        if (folder.isEmpty())
            continue;
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (IsHiddenNameOf(target, info.fileName()) && abandoned(info))
                QFile::remove(info.absoluteFilePath());
    }
}

bool sameBytes(int one, int other, qint64 size) {
    constexpr qint64 Chunk = 1 << 20;
    for (qint64 at = 0; at < size; at += Chunk) {
        const qint64 part = std::min(Chunk, size - at);
        const std::optional<QByteArray> a = ReadWhole(one, at, part);
        if (!a || a != ReadWhole(other, at, part))
            return false;
    }
    return true;
}

// A copy made by a save killed before it changed the file holds nothing the file does not.
void removeCopiesOfItsOwnBytes(const SaveTarget& target) {
    const Descriptor file = openedToRead(target.path);
    struct stat st {};
    if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    for (const QString& path : CopiesOfOldContent(target.path)) {
        const Descriptor copy = openedToRead(path);
        struct stat copied {};
        if (copy.fd() >= 0 && ::fstat(copy.fd(), &copied) == 0 && S_ISREG(copied.st_mode) &&
            copied.st_size == st.st_size && NoSaveUses(copy.fd()) == true &&
            sameBytes(file.fd(), copy.fd(), st.st_size))
            ::unlink(QFile::encodeName(path).constData());
    }
}

// Whether the file has room taken beyond the blocks its bytes need: blocks past its end where the file
// system maps them (the blocks of a fragmented file's own extent tree are no room taken), else more blocks
// than its bytes need.
bool roomTakenBeyondTheEnd(int fd, const struct stat& st) {
    if (st.st_blksize <= 0)
        return false;
    const qint64 end = (qint64(st.st_size) + st.st_blksize - 1) / st.st_blksize * st.st_blksize;
    fiemap beyond{};
    beyond.fm_start = quint64(end);
    beyond.fm_length = FIEMAP_MAX_OFFSET - quint64(end);
    if (::ioctl(fd, FS_IOC_FIEMAP, &beyond) == 0)
        return beyond.fm_mapped_extents > 0;
    return qint64(st.st_blocks) * 512 > end;
}

// Room taken ahead of a save written over, past the bytes it had written when it was killed, is given
// back by setting the length the file has; its time stays (where the user owns it).
void giveBackRoomBeyondTheEnd(const SaveTarget& target) {
    struct stat st {};
    {
        const Descriptor file = openedToRead(target.path);
        if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !roomTakenBeyondTheEnd(file.fd(), st))
            return;
    }
    const Descriptor file(::open(QFile::encodeName(target.path).constData(),
                                 O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat opened {};
    if (file.fd() < 0 || ::fstat(file.fd(), &opened) != 0 || opened.st_ino != st.st_ino ||
        opened.st_dev != st.st_dev || NoSaveUses(file.fd()) != true)
        return;
    if (::ftruncate(file.fd(), opened.st_size) == 0) {
        const timespec times[2] = {opened.st_atim, opened.st_mtim};
        static_cast<void>(::futimens(file.fd(), times));
    }
}

} // namespace

void RemoveWhatKilledSavesLeft(const QString& path) {
    const std::optional<SaveTarget> target = SaveTargetOf(path);
    if (!target)
        return;
    removeHiddenFiles(*target);
    if (!target->exists)
        return;
    removeCopiesOfItsOwnBytes(*target);
    giveBackRoomBeyondTheEnd(*target);
}
