#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The system calls a save is made of, each checked: a descriptor closed with its owner, whole writes and
// reads, syncs to the disk, and new files made without a name or under a fresh name.

// A file held open, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    // Closed by the caller, which learns whether the close failed.
    bool close();

private:
    int fd_;
};

bool WrittenWhole(int fd, const char* bytes, qint64 size, qint64 offset);
// `size` bytes from `offset`; empty where they cannot all be read.
std::optional<QByteArray> ReadWhole(int fd, qint64 offset, qint64 size);
// A file system that cannot sync a file counts as synced.
bool SyncedToDisk(int fd);
// A name made or removed in `folder` stays once the folder is synced.
void SyncFolder(const QString& folder);

// A name in `folder` that no file has yet, "<prefix><six letters or digits><suffix>", given to a file by
// `make` (which returns a descriptor or a result of 0, or -1 with errno set); the name made is `name`.
// -1 where `make` fails for another reason than a name taken.
int MadeUnderFreshName(const QString& folder, const QString& prefix, const QString& suffix, QString& name,
                       const std::function<int(const QByteArray& name)>& make);

// A file without a name in `folder`, written and then given one (FreshlyNamed); -1 where the file
// system cannot make one. A save killed while it writes such a file leaves nothing behind.
int UnnamedFileIn(const QString& folder);
// The file `fd` without a name given a fresh one (see MadeUnderFreshName); false where it cannot be.
bool FreshlyNamed(int fd, const QString& folder, const QString& prefix, const QString& suffix, QString& name);

// A lock that says a save uses the file: taken on a new file while it is written, and shared on a file
// written over while the save lasts; released with the descriptor, or with the process killed midway.
bool LockedForSave(int fd, bool shared = false);
// Whether no save uses the file: its lock taken, and kept until the descriptor closes, so that no save
// starts on it meanwhile. False where a save holds it; empty where the file system cannot lock.
std::optional<bool> NoSaveUses(int fd);
