#pragma once

// A check that needs an ordinary user's rules, where the tests run as root as well (CI does): a file
// without write permission is refused to the user, and a folder without it takes no new file, but root
// may write both. The check runs in a child process that first gives up root for the user nobody and
// then makes its own files, so that the kernel itself judges them as it judges a user's; not under root,
// the child is the user that runs the tests. The child is a new start of the test program for the one
// test (gtest's "threadsafe" death tests), so that no thread of this one is copied into it halfway.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ordinary_user_detail {

inline constexpr uid_t Nobody = 65534;

// Root given up for good, in the child; the child ends at once with a message when it cannot be.
inline void leaveRoot() {
    if (::geteuid() != 0)
        return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
        std::fprintf(stderr, "root cannot be given up: %s\n", std::strerror(errno));
        std::_Exit(2);
    }
    // A process that changed its user may not be looked into, not even by the sanitizers' own threads.
    ::prctl(PR_SET_DUMPABLE, 1);
    if (::geteuid() == 0 || ::setuid(0) == 0) {
        std::fprintf(stderr, "the child is still root\n");
        std::_Exit(2);
    }
    // The temporary folder of root's environment may be closed to the user.
    if (::access(QFile::encodeName(QDir::tempPath()).constData(), W_OK | X_OK) != 0)
        qputenv("TMPDIR", "/tmp");
}

} // namespace ordinary_user_detail

// The user's own data folder (XDG_DATA_HOME) for as long as the object lives: a folder of its own, of
// `owner` where root makes it for another user. Copies of the old content of files written over go there
// (CopiesFolder) where their folder takes no new file, and not into the home of the user who runs the
// tests.
class UserDataFolder {
public:
    explicit UserDataFolder(uid_t owner = ::geteuid(), gid_t group = ::getegid())
        : before_(qgetenv("XDG_DATA_HOME")) {
        static_cast<void>(::chown(QFile::encodeName(dir_.path()).constData(), owner, group));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
    }
    ~UserDataFolder() {
        if (before_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", before_);
    }
    UserDataFolder(const UserDataFolder&) = delete;
    UserDataFolder& operator=(const UserDataFolder&) = delete;
    QString path() const { return dir_.path(); }

private:
    QByteArray before_;
    QTemporaryDir dir_;
};

namespace ordinary_user_detail {

[[noreturn]] inline void runAndExit(const std::function<std::string()>& check) {
    const std::string failed = check();
    if (!failed.empty())
        std::fprintf(stderr, "%s\n", failed.c_str());
    std::fflush(stderr);
    std::_Exit(failed.empty() ? 0 : 1);
}

} // namespace ordinary_user_detail

// Runs `check` in a new start of the test program for the one test, as the user that runs the tests; it
// returns what failed, empty when nothing did, and the test fails with that text.
inline void ExpectInAChild(const std::function<std::string()>& check) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ordinary_user_detail::runAndExit(check), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

// Runs `check` as an ordinary user; it returns what failed, empty when nothing did, and the test fails
// with that text.
inline void ExpectAsOrdinaryUser(const std::function<std::string()>& check) {
    ExpectInAChild([&check] {
        ordinary_user_detail::leaveRoot();
        const UserDataFolder data;
        return check();
    });
}

// For the checks: the whole contents of a file, and the file's identity (a file written over keeps it, a
// file put in its place has another).
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not readable)");
}

inline ino_t FileIdentity(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The room a file takes on the disk beyond what its own bytes need: room taken ahead of a write.
inline qint64 RoomBeyondItsBytes(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || st.st_blksize <= 0)
        return 0;
    const qint64 needed = (qint64(st.st_size) + st.st_blksize - 1) / st.st_blksize * st.st_blksize;
    return qint64(st.st_blocks) * 512 > needed ? qint64(st.st_blocks) * 512 - needed : 0;
}

// A folder of the check's own, removed with all it holds whatever permissions the check gave it.
class CheckFolder {
public:
    CheckFolder() = default;
    CheckFolder(const CheckFolder&) = delete;
    CheckFolder& operator=(const CheckFolder&) = delete;
    ~CheckFolder() { setMode(0700); }

    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // A file of `bytes` with permissions `mode`.
    QString file(const QString& name, const QByteArray& bytes, mode_t mode) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }
    // 0555: the folder takes no new file, nor lets one go.
    void setMode(mode_t mode) const { ::chmod(QFile::encodeName(dir_.path()).constData(), mode); }

private:
    QTemporaryDir dir_;
};

// The text of a failed comparison, for a check's result.
inline std::string Differs(const char* what, const QString& expected, const QString& actual) {
    return std::string(what) + ": expected \"" + expected.toStdString() + "\", got \"" +
           actual.toStdString() + "\"";
}
