#pragma once

// Files that no new file can take the place of unchanged, saved by a second user of their group, where
// the tests run as root (CI does). The check runs in a new start of the test program for the one test
// (ExpectInAChild), which makes the files as root and then saves them as the second member, taken by
// the numbers of its user and groups (no accounts are needed), so that the kernel judges the save as
// that user's. Where the tests do not run as root no other user's file can be made, and the test is
// skipped.

#include "OrdinaryUser.h"
#include "common/SafeSave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

inline constexpr uid_t FirstMember = 61001;
inline constexpr uid_t SecondMember = 61002;
inline constexpr gid_t SharedGroup = 61000;
inline constexpr gid_t FirstMembersGroup = 61001;
inline constexpr gid_t SecondMembersGroup = 61002;

// For as long as it lives the process is the second member: its own group, and the shared one besides.
// Root stays only as the saved user, so that its end can come back to root and clear the files away.
class AsSecondMember {
public:
    AsSecondMember() {
        const gid_t groups[] = {SecondMembersGroup, SharedGroup};
        if (::setgroups(2, groups) != 0 || ::setresgid(SecondMembersGroup, SecondMembersGroup, 0) != 0 ||
            ::setresuid(SecondMember, SecondMember, 0) != 0)
            failed("the second member cannot be taken");
        // A process that changed its user may not be looked into, not even by the sanitizers' own threads.
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    ~AsSecondMember() {
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 || ::setgroups(0, nullptr) != 0)
            failed("root cannot be taken back");
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    AsSecondMember(const AsSecondMember&) = delete;
    AsSecondMember& operator=(const AsSecondMember&) = delete;

private:
    [[noreturn]] static void failed(const char* what) {
        std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
        std::_Exit(2);
    }
};

// Runs `check` as root in a child; it returns what failed, empty when nothing did.
inline void ExpectWithTwoMembersOfAGroup(const std::function<std::string()>& check) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes another user's file";
    ExpectInAChild([&check] {
        // The temporary folder of root's environment may be closed to the members.
        struct stat st {};
        if (::stat(QFile::encodeName(QDir::tempPath()).constData(), &st) != 0 || (st.st_mode & S_IXOTH) == 0)
            qputenv("TMPDIR", "/tmp");
        const UserDataFolder data(SecondMember, SecondMembersGroup);
        return check();
    });
}

// The files that no new file can take the place of unchanged, as the second member meets them.
enum class SharedFileKind {
    GroupWritable,    // the first member's, writable by the group, in a folder the second member may write
    HardLinked,       // the second member's own, with another name in the same folder
    InStickyFolder,   // the first member's, writable by all, in a folder of mode 1777
    InReadOnlyFolder, // the second member's own, in a folder that takes no new file
};
inline constexpr SharedFileKind SharedFileKinds[] = {
    SharedFileKind::GroupWritable, SharedFileKind::HardLinked, SharedFileKind::InStickyFolder,
    SharedFileKind::InReadOnlyFolder};

inline std::string NameOf(SharedFileKind kind) {
    switch (kind) {
    case SharedFileKind::GroupWritable:
        return "a group-writable file of the first member";
    case SharedFileKind::HardLinked:
        return "a file with a second name";
    case SharedFileKind::InStickyFolder:
        return "another user's file in a folder of mode 1777";
    case SharedFileKind::InReadOnlyFolder:
        return "a file in a folder that takes no new file";
    }
    return {};
}

// Why no new file can take the place of such a file: the result of a save of a format never written over.
inline SafeSaveResult WhyNoNewFile(SharedFileKind kind) {
    switch (kind) {
    case SharedFileKind::HardLinked:
        return SafeSaveResult::HasOtherNames;
    case SharedFileKind::InReadOnlyFolder:
        return SafeSaveResult::FolderTakesNoNewFile;
    case SharedFileKind::GroupWritable:
    case SharedFileKind::InStickyFolder:
        break;
    }
    return SafeSaveResult::OwnedByAnother;
}

// Such a file holding `bytes`, made as root in a folder of its own, with its times a day back; what it
// was, to compare with what it is after a save.
class SharedFile {
public:
    SharedFile(SharedFileKind kind, const QString& name, const QByteArray& bytes)
        : kind_(kind), path_(dir_.filePath(name)), otherName_(dir_.filePath(QStringLiteral("druhe jmeno"))) {
        const QByteArray folder = QFile::encodeName(dir_.path());
        const QByteArray file = QFile::encodeName(path_);
        {
            QFile made(path_);
            if (made.open(QIODevice::WriteOnly))
                made.write(bytes);
        }
        struct Made {
            uid_t folderOwner;
            gid_t folderGroup;
            mode_t folderMode;
            uid_t owner;
            gid_t group;
            mode_t mode;
        };
        const Made made = [kind] {
            switch (kind) {
            case SharedFileKind::GroupWritable:
                return Made{0, SharedGroup, 0775, FirstMember, SharedGroup, 0664};
            case SharedFileKind::HardLinked:
                return Made{SecondMember, SecondMembersGroup, 0755, SecondMember, SecondMembersGroup, 0644};
            case SharedFileKind::InStickyFolder:
                return Made{0, 0, 01777, FirstMember, FirstMembersGroup, 0666};
            case SharedFileKind::InReadOnlyFolder:
                break;
            }
            return Made{0, 0, 0555, SecondMember, SecondMembersGroup, 0644};
        }();
        static_cast<void>(::chown(file.constData(), made.owner, made.group));
        ::chmod(file.constData(), made.mode);
        if (kind == SharedFileKind::HardLinked)
            ::link(file.constData(), QFile::encodeName(otherName_).constData());
        const timespec dayBack{std::time(nullptr) - 24 * 3600, 0};
        const timespec times[2] = {dayBack, dayBack};
        ::utimensat(AT_FDCWD, file.constData(), times, 0);
        static_cast<void>(::chown(folder.constData(), made.folderOwner, made.folderGroup));
        ::chmod(folder.constData(), made.folderMode);
        ::stat(file.constData(), &before_);
    }
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    QString path() const { return path_; }

    // What is not as it was, but the bytes: the owner, group, permissions and identity, the other name
    // of a file that has one, the time where the save was to keep it, and nothing else in the folder.
    // Empty when nothing.
    std::string changed(bool timeKept) const {
        std::string changed;
        struct stat st {};
        if (::stat(QFile::encodeName(path_).constData(), &st) != 0)
            return "the file is gone; ";
        if (st.st_uid != before_.st_uid || st.st_gid != before_.st_gid)
            changed += "owner or group; ";
        if ((st.st_mode & 07777) != (before_.st_mode & 07777))
            changed += "permissions; ";
        if (st.st_ino != before_.st_ino)
            changed += "another file in its place; ";
        if (timeKept &&
            (st.st_mtim.tv_sec != before_.st_mtim.tv_sec || st.st_mtim.tv_nsec != before_.st_mtim.tv_nsec))
            changed += "its time; ";
        QStringList names{QFileInfo(path_).fileName()};
        if (kind_ == SharedFileKind::HardLinked) {
            names << QFileInfo(otherName_).fileName();
            if (FileIdentity(otherName_) != st.st_ino || st.st_nlink != 2)
                changed += "the other name no longer names it; ";
        }
        names.sort();
        if (QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name) != names)
            changed += "a file left beside it; ";
        return changed;
    }

private:
    QTemporaryDir dir_;
    SharedFileKind kind_;
    QString path_;
    QString otherName_;
    struct stat before_ {};
};
