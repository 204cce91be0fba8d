#include "common/SafeSave.h"
#include "fakes/FullDisk.h"
#include "fakes/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QStringList everyFile(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The two ways a file is saved: without a name until it is whole, and, where the file system cannot
// do that, under a hidden name.
const struct Route {
    const char* name;
    SafeSaveResult (*save)(const QString&, const QByteArray&);
} Routes[] = {{"unnamed", SaveWholeFile}, {"named", safe_save_detail::SaveThroughNamedFile}};

// A timetable of 844 bytes, which a buffered writer keeps until it closes the file, and one of 35 kB.
QByteArray bytesOf(int size) {
    QByteArray bytes(size, 'x');
    for (int k = 0; k < size; ++k)
        bytes[k] = char('a' + k % 26);
    return bytes;
}

} // namespace

TEST(SafeSave, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grafikon.gvd"));
        EXPECT_EQ(route.save(path, bytesOf(844)), SafeSaveResult::Saved);
        EXPECT_EQ(contents(path), bytesOf(844));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        EXPECT_EQ(route.save(path, "novy"), SafeSaveResult::Saved);
        EXPECT_EQ(contents(path), "novy");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(route.save(path, {}), SafeSaveResult::Saved);
        EXPECT_EQ(QFileInfo(path).size(), 0);
        EXPECT_EQ(everyFile(dir), QStringList{QStringLiteral("grafikon.gvd")}) << "nothing else is left";
    }
}

TEST(SafeSave, ALinkIsSavedThroughToItsFile) {
    QTemporaryDir dir;
    const QString file = written(dir, QStringLiteral("jr.sgv"), "stary");
    const QString link = dir.filePath(QStringLiteral("odkaz.sgv"));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(SaveWholeFile(link, "novy"), SafeSaveResult::Saved);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(file), "novy");
}

// On a full disk every save fails as a whole, whatever its size and however little room is left: the
// old file keeps every byte, a new name is not made, and nothing is left beside them.
TEST(SafeSave, OnAFullDiskTheOldFileStaysWhole) {
    for (const Route& route : Routes)
        for (const rlim_t room : {rlim_t(0), rlim_t(100)})
            for (const int size : {844, 35000})
                for (const bool old : {true, false}) {
                    SCOPED_TRACE(std::string(route.name) + ", room " + std::to_string(room) + ", size " +
                                 std::to_string(size) + (old ? ", over an old file" : ", a new file"));
                    QTemporaryDir dir;
                    const QString path = dir.filePath(QStringLiteral("jr.sgv"));
                    if (old)
                        written(dir, QStringLiteral("jr.sgv"), bytesOf(3000));
                    const QStringList before = everyFile(dir);
                    SafeSaveResult result;
                    {
                        FullDisk full(room);
                        result = route.save(path, bytesOf(size));
                    }
                    EXPECT_EQ(result, SafeSaveResult::NotWritten);
                    EXPECT_EQ(everyFile(dir), before);
                    if (old) {
                        EXPECT_EQ(contents(path), bytesOf(3000));
                    }
                }
}

// A file size limit set in the user's shell (ulimit -f) fails a save as a full disk does, and the signal
// the kernel raises with the failed write does not end the program: the save says it failed, the old
// file keeps every byte, and the program goes on with the signal as it found it.
TEST(SafeSave, AFileSizeLimitFailsTheSaveAndLeavesTheProgramRunning) {
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.name);
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("jr.sgv"), bytesOf(3000));
        SafeSaveResult result;
        void (*afterwards)(int) = SIG_IGN;
        {
            FullDisk limited(100, false);
            result = route.save(path, bytesOf(35000));
            afterwards = std::signal(SIGXFSZ, SIG_DFL);
        }
        EXPECT_EQ(result, SafeSaveResult::NotWritten);
        EXPECT_EQ(contents(path), bytesOf(3000));
        EXPECT_EQ(everyFile(dir), QStringList{QStringLiteral("jr.sgv")});
        EXPECT_EQ(afterwards, SIG_DFL);
    }
}

// A program started under a file size limit is not ended by the first write beyond it (the sound
// library's, say, at start-up): with the signal let go for the whole program the write fails and the
// program goes on. Without it the same write ends the process.
TEST(SafeSaveDeathTest, AProgramUnderAFileSizeLimitOutlivesAWriteBeyondIt) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("velky.bin")));
    const auto writeBeyondTheLimit = [&path] {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The write that reaches the limit is cut short; the next one starts beyond it.
        const QByteArray bytes(3000, 'x');
        for (int k = 0; k < 3; ++k)
            if (::write(file, bytes.constData(), std::size_t(bytes.size())) < 0)
                std::_Exit(errno == EFBIG ? 7 : 8);
        std::_Exit(0);
    };
    EXPECT_EXIT(
        {
            LetWritesBeyondTheFileSizeLimitFail();
            writeBeyondTheLimit();
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            writeBeyondTheLimit();
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
}

// A save killed while it wrote under a hidden name leaves that file; the next save of the same file
// removes it once it is old enough that no save can still be writing it. Others' files stay.
TEST(SafeSave, AHiddenFileOfASaveKilledMidwayGoesWithTheNextSave) {
    QTemporaryDir dir;
    const auto hidden = [&](const char* name, int minutesOld) {
        const QString path = written(dir, QString::fromLatin1(name), "zbytek");
        const time_t when = ::time(nullptr) - minutesOld * 60;
        const utimbuf times{when, when};
        ::utime(QFile::encodeName(path).constData(), &times);
    };
    hidden(".jr.sgv.ukladani-abc123", StaleTemporaryMinutes + 1);
    hidden(".jr.sgv.ukladani-def456", 0);                           // a save writing it now
    hidden(".jine.sgv.ukladani-abc123", StaleTemporaryMinutes + 1); // another file's
    hidden(".jr.sgv.ukladani-dlouhy7", StaleTemporaryMinutes + 1);  // not a name a save gives
    for (const Route& route : Routes)
        EXPECT_EQ(route.save(dir.filePath(QStringLiteral("jr.sgv")), "novy"), SafeSaveResult::Saved);
    EXPECT_EQ(everyFile(dir), (QStringList{".jine.sgv.ukladani-abc123", ".jr.sgv.ukladani-def456",
                                           ".jr.sgv.ukladani-dlouhy7", "jr.sgv"}));
}

TEST(SafeSave, NoFileIsMadeWhereNoneCanBe) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("slozka.sgv")));
    NamedPipe pipe(QStringLiteral("roura.sgv"));
    ASSERT_TRUE(pipe.created());
    for (const QString& path : {dir.filePath(QStringLiteral("slozka.sgv")),
                                dir.filePath(QStringLiteral("chybi/jr.sgv")), pipe.path()})
        for (const Route& route : Routes)
            EXPECT_EQ(route.save(path, "novy"), SafeSaveResult::NotCreated) << path.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("slozka.sgv"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("chybi"))));
}
