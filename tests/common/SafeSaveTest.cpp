#include "common/SafeSave.h"
#include "common/DiskWrites.h"
#include "common/KilledSaveLeftovers.h"
#include "common/OldContentCopy.h"
#include "fakes/FullDisk.h"
#include "fakes/NamedPipe.h"
#include "fakes/OrdinaryUser.h"
#include "fakes/SharedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The files of these tests are written over with a header of four bytes last.
constexpr WritingOver HeaderOfFour{WritingOver::Way::HeaderLast, 4};

SafeSaveResult saveWholeFile(const QString& path, const QByteArray& bytes) {
    return SaveWholeFile(path, bytes, HeaderOfFour);
}

// The two ways a file is saved: without a name until it is whole, and, where the file system cannot
// do that, under a hidden name.
const struct Route {
    const char* name;
    SafeSaveResult (*save)(const QString&, const QByteArray&);
} Routes[] = {{"unnamed", saveWholeFile}, {"named", [](const QString& path, const QByteArray& bytes) {
                                               return safe_save_detail::SaveThroughNamedFile(path, bytes,
                                                                                             HeaderOfFour);
                                           }}};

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
    EXPECT_EQ(saveWholeFile(link, "novy"), SafeSaveResult::Saved);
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

// A save killed while it wrote under a hidden name leaves that file; the next save of the same file, by
// either route, or the next time the file is opened, removes it, however new it is. One that a save is
// still writing (it holds the file's lock) stays, as do another file's and a name no save gives.
TEST(SafeSave, AHiddenFileOfASaveKilledMidwayGoesWithTheNextSaveOrOpen) {
    const struct {
        const char* name;
        std::function<void(const QString&)> next;
    } nexts[] = {
        {"the next save", [](const QString& path) { saveWholeFile(path, "novy"); }},
        {"the next save through a named file",
         [](const QString& path) { safe_save_detail::SaveThroughNamedFile(path, "novy", HeaderOfFour); }},
        {"the next open", RemoveWhatKilledSavesLeft}};
    for (const auto& next : nexts) {
        SCOPED_TRACE(next.name);
        QTemporaryDir dir;
        written(dir, QStringLiteral("jr.sgv"), "stary");
        for (const char* name : {".jr.sgv.ukladani-abc123", ".jr.sgv.ukladani-def456",
                                 ".jine.sgv.ukladani-abc123", ".jr.sgv.ukladani-dlouhy7"})
            written(dir, QString::fromLatin1(name), "zbytek");
        // A save writing it now.
        const Descriptor writing(::open(
            QFile::encodeName(dir.filePath(QStringLiteral(".jr.sgv.ukladani-def456"))).constData(), O_RDWR));
        ASSERT_EQ(::flock(writing.fd(), LOCK_EX), 0);
        next.next(dir.filePath(QStringLiteral("jr.sgv")));
        EXPECT_EQ(everyFile(dir), (QStringList{".jine.sgv.ukladani-abc123", ".jr.sgv.ukladani-def456",
                                               ".jr.sgv.ukladani-dlouhy7", "jr.sgv"}));
    }
}

// A save written over the file and killed before it set the new length leaves the room it took ahead
// beyond the file's end, and a copy of the old bytes: the next open, or save, of the file gives the room
// back, and removes the copy where it holds no more than the file's own bytes (the save was killed before
// it changed any). A copy of bytes the file no longer holds stays, and the save that stopped says where.
TEST(SafeSave, ACutSaveLeavesNoRoomTakenAndNoNeedlessCopyOnceTheFileIsOpenedOrSaved) {
    const QByteArray old = bytesOf(3000);
    const QByteArray next = bytesOf(4 << 20);
    for (const bool opened : {true, false})
        for (const qint64 cutAfter : {qint64(0), qint64(1) << 20}) {
            const std::string where =
                std::string(opened ? "opened" : "saved") + " after a cut at " + std::to_string(cutAfter);
            SCOPED_TRACE(where);
            QTemporaryDir dir;
            const QString path = written(dir, QStringLiteral("grafikon.gvd"), old);
            // A second name: no new file can take its place.
            ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                             QFile::encodeName(dir.filePath(QStringLiteral("druhe.gvd"))).constData()),
                      0);
            const safe_save_detail::CutSave cut =
                safe_save_detail::SaveCutShort(path, next, HeaderOfFour, cutAfter);
            EXPECT_TRUE(cut.cut);
            EXPECT_EQ(cut.result, SafeSaveResult::LeftUnfinished);
            const QStringList copies = CopiesOfOldContent(path);
            ASSERT_EQ(copies.size(), 1);
            EXPECT_EQ(contents(copies.first()), old);
            EXPECT_EQ(LeftUnfinishedText(path),
                      QStringLiteral("Soubor %1 zůstal přepsaný jen zčásti. Jeho předchozí obsah je uložen v "
                                     "souboru %2.")
                          .arg(path, copies.first()));
            if (RoomBeyondItsBytes(path) == 0)
                GTEST_SKIP() << "the file system takes no room ahead of a write";
            if (opened)
                RemoveWhatKilledSavesLeft(path);
            else
                EXPECT_EQ(saveWholeFile(path, "novy"), SafeSaveResult::Saved);
            EXPECT_EQ(RoomBeyondItsBytes(path), 0);
            const bool oldBytesLost = cutAfter > 0;
            EXPECT_EQ(CopiesOfOldContent(path), oldBytesLost ? copies : QStringList());
        }
}

// A whole file that no save took room for is left as it is when it is opened, its time too: also a
// fragmented one, whose extents take a block of their own beside its bytes.
TEST(SafeSave, AnOpenLeavesAWholeFileAsItIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grafikon.gvd"));
    const QByteArray name = QFile::encodeName(path);
    {
        // Every other block written, and the blocks between taken without being written: an extent for
        // each block.
        const Descriptor file(::open(name.constData(), O_WRONLY | O_CREAT, 0644));
        const QByteArray block(4096, 'x');
        for (int k = 0; k < 64; k += 2)
            ASSERT_TRUE(WrittenWhole(file.fd(), block.constData(), block.size(), qint64(k) * block.size()));
        ASSERT_EQ(::fsync(file.fd()), 0);
        for (int k = 1; k < 64; k += 2)
            if (::fallocate(file.fd(), 0, off_t(k) * block.size(), block.size()) != 0)
                GTEST_SKIP() << "the file system takes no room ahead of a write";
    }
    const timespec dayBack{::time(nullptr) - 24 * 3600, 0};
    const timespec times[2] = {dayBack, dayBack};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    if (qint64(before.st_blocks) * 512 <= before.st_size)
        GTEST_SKIP() << "the file system keeps no block of the file's own beside its bytes";
    RemoveWhatKilledSavesLeft(path);
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
}

// A file written over is first copied: beside it where its folder takes a new file, with its group,
// permissions and time, so that the other members of the group may read the copy as they read the file;
// in the user's own data folder where the folder takes no new file. A whole save leaves no copy.
TEST(SafeSave, AFileWrittenOverIsCopiedFirstAndTheCopyGoesOnceTheSaveIsWhole) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        for (const SharedFileKind kind : {SharedFileKind::GroupWritable, SharedFileKind::InReadOnlyFolder}) {
            const std::string where = NameOf(kind) + ": ";
            SharedFile file(kind, QStringLiteral("grafikon.gvd"), bytesOf(3000));
            struct stat before {};
            ::stat(QFile::encodeName(file.path()).constData(), &before);
            QStringList copies;
            {
                const AsSecondMember member;
                safe_save_detail::SaveCutShort(file.path(), bytesOf(35000), HeaderOfFour, 100);
                copies = CopiesOfOldContent(file.path());
            }
            const QString folder = kind == SharedFileKind::InReadOnlyFolder
                                       ? CopiesFolder()
                                       : QFileInfo(file.path()).absolutePath();
            struct stat copied {};
            if (copies.size() != 1 || QFileInfo(copies.first()).absolutePath() != folder ||
                ::stat(QFile::encodeName(copies.first()).constData(), &copied) != 0) {
                failed += where + "no one copy in " + folder.toStdString() + "; ";
                continue;
            }
            if (FileBytes(copies.first()) != bytesOf(3000))
                failed += where + "the copy's bytes; ";
            if (copied.st_gid != before.st_gid || (copied.st_mode & 07777) != (before.st_mode & 07777) ||
                copied.st_mtim.tv_sec != before.st_mtim.tv_sec)
                failed += where + "the copy's group, permissions or time; ";
            {
                const AsSecondMember member;
                if (SaveWholeFile(file.path(), bytesOf(35000), HeaderOfFour) != SafeSaveResult::Saved ||
                    CopiesOfOldContent(file.path()) != copies)
                    failed += where + "the whole save, or a copy of its own left; ";
            }
        }
        return failed;
    });
}

// Where no copy of the old bytes can be made, neither beside the file nor in the user's data folder, the
// file is not written over: it keeps its bytes and its time, and the result says why.
TEST(SafeSave, AFileThatCannotBeCopiedIsNotWrittenOver) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        CheckFolder dir;
        const QString path = dir.file(QStringLiteral("grafikon.gvd"), bytesOf(3000), 0644);
        dir.setMode(0500);
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        ::chmod(QFile::encodeName(data).constData(), 0500);
        struct stat before {};
        ::stat(QFile::encodeName(path).constData(), &before);
        const SafeSaveResult result = saveWholeFile(path, bytesOf(35000));
        ::chmod(QFile::encodeName(data).constData(), 0700);
        struct stat after {};
        ::stat(QFile::encodeName(path).constData(), &after);
        if (result != SafeSaveResult::OldContentNotCopied || !KeptForWantOfANewFile(result))
            failed += "the save's result; ";
        if (FileBytes(path) != bytesOf(3000) || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
            after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
            failed += "the file changed; ";
        const QString text = KeptForWantOfANewFileText(result, path);
        if (!text.contains(CopiesFolder()) || !text.endsWith(QStringLiteral("Soubor nebyl změněn.")))
            failed +=
                Differs("the reason", QStringLiteral("... ") + CopiesFolder() + QStringLiteral(" ..."), text);
        if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) !=
            QStringList{QStringLiteral("grafikon.gvd")})
            failed += "a file was left beside it; ";
        return failed;
    });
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

// A file the user made read-only, saved over as the user: refused as creating the file over it would be,
// by both routes, directly, through a link, and in a folder that takes no new file either. The file keeps
// its bytes and is the same file; nothing is left beside it.
TEST(SafeSave, AFileTheUserMayNotWriteIsKept) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        for (const Route& route : Routes)
            for (const mode_t folderMode : {mode_t(0700), mode_t(0500)})
                for (const bool throughALink : {false, true}) {
                    CheckFolder dir;
                    const QString path = dir.file(QStringLiteral("grafikon.gvd"), "stary", 0444);
                    const ino_t identity = FileIdentity(path);
                    QString saved = path;
                    if (throughALink) {
                        saved = dir.filePath(QStringLiteral("odkaz.gvd"));
                        QFile::link(QStringLiteral("grafikon.gvd"), saved);
                    }
                    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
                    dir.setMode(folderMode);
                    const std::string where = std::string(route.name) +
                                              (folderMode == 0700 ? "" : ", folder 0500") +
                                              (throughALink ? ", through a link" : "") + ": ";
                    if (route.save(saved, "novy") != SafeSaveResult::NotCreated)
                        failed += where + "not refused; ";
                    if (FileBytes(path) != "stary" || FileIdentity(path) != identity)
                        failed += where + "the file changed; ";
                    if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) != before)
                        failed += where + "a file was left beside it; ";
                }
        return failed;
    });
}

// Root may write a file without write permission, and so a save run as root writes it, as creating the
// file over it would; it keeps its permissions.
TEST(SafeSave, RootSavesOverAReadOnlyFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may write a read-only file";
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.name);
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("jr.sgv"), "stary");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        EXPECT_EQ(route.save(path, "novy"), SafeSaveResult::Saved);
        EXPECT_EQ(contents(path), "novy");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
    }
}

// A file the user may write, in a folder that takes no new file: the file itself is written over, the
// same file with its permissions, longer or shorter than it was, with nothing left beside it. On a full
// disk the room for a longer file is not there before the first byte is written, and the old file keeps
// every byte.
TEST(SafeSave, AWritableFileInAFolderThatTakesNoNewFileIsWrittenOver) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        for (const Route& route : Routes) {
            const std::string where = std::string(route.name) + ": ";
            CheckFolder dir;
            const QString path = dir.file(QStringLiteral("jr.sgv"), bytesOf(3000), 0640);
            const ino_t identity = FileIdentity(path);
            dir.setMode(0500);
            for (const int size : {35000, 844, 0}) {
                if (route.save(path, bytesOf(size)) != SafeSaveResult::Saved ||
                    FileBytes(path) != bytesOf(size))
                    failed += where + "not saved at size " + std::to_string(size) + "; ";
            }
            struct stat st {};
            if (FileIdentity(path) != identity || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
                (st.st_mode & 07777) != 0640)
                failed += where + "another file, or other permissions; ";
            if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) !=
                QStringList{QStringLiteral("jr.sgv")})
                failed += where + "a file was left beside it; ";

            dir.setMode(0700);
            route.save(path, bytesOf(3000));
            dir.setMode(0500);
            for (const rlim_t room : {rlim_t(0), rlim_t(3000)}) {
                SafeSaveResult result;
                {
                    FullDisk full(room);
                    result = route.save(path, bytesOf(35000));
                }
                if (result != SafeSaveResult::NotWritten || FileBytes(path) != bytesOf(3000))
                    failed += where + "a full disk with room " + std::to_string(room) + " harmed the file; ";
            }
        }
        return failed;
    });
}

// A link to a file not made yet makes the file it names, through a chain of links and a relative name as
// well, and stays a link; a link into a folder that is not there, or a loop of links, makes nothing.
TEST(SafeSave, ALinkToAFileNotYetMadeMakesTheFileItNames) {
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
        const QString first = dir.filePath(QStringLiteral("odkaz.sgv"));
        const QString second = dir.filePath(QStringLiteral("data/dalsi.sgv"));
        ASSERT_TRUE(QFile::link(QStringLiteral("data/dalsi.sgv"), first));
        ASSERT_TRUE(QFile::link(QStringLiteral("jr.sgv"), second));
        EXPECT_EQ(route.save(first, "novy"), SafeSaveResult::Saved);
        EXPECT_EQ(contents(dir.filePath(QStringLiteral("data/jr.sgv"))), "novy");
        EXPECT_TRUE(QFileInfo(first).isSymLink());
        EXPECT_TRUE(QFileInfo(second).isSymLink());
        EXPECT_EQ(everyFile(dir), QStringList{QStringLiteral("odkaz.sgv")});

        const QString astray = dir.filePath(QStringLiteral("jinam.sgv"));
        ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("chybi/jr.sgv")), astray));
        EXPECT_EQ(route.save(astray, "novy"), SafeSaveResult::NotCreated);
        const QString loop = dir.filePath(QStringLiteral("kruh.sgv"));
        ASSERT_TRUE(QFile::link(QStringLiteral("kruh.sgv"), loop));
        EXPECT_EQ(route.save(loop, "novy"), SafeSaveResult::NotCreated);
        EXPECT_TRUE(QFileInfo(astray).isSymLink());
        EXPECT_TRUE(QFileInfo(loop).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("chybi"))));
    }
}

// Files that no new file can take the place of unchanged, saved by the second member of their group by
// both routes: written over, each keeps its owner, group, permissions, identity and other name, with
// nothing left beside it; on a full disk it keeps every byte and its time as well, and the save fails.
TEST(SafeSave, AFileThatNoNewFileCanReplaceIsWrittenOverAndKeepsWhatItIs) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        for (const Route& route : Routes)
            for (const SharedFileKind kind : SharedFileKinds)
                for (const bool full : {false, true}) {
                    const std::string where =
                        std::string(route.name) + ", " + NameOf(kind) + (full ? ", a full disk" : "") + ": ";
                    SharedFile file(kind, QStringLiteral("jr.sgv"), bytesOf(3000));
                    SafeSaveResult result = SafeSaveResult::Saved;
                    {
                        const AsSecondMember member;
                        std::optional<FullDisk> disk;
                        if (full)
                            disk.emplace();
                        result = route.save(file.path(), bytesOf(35000));
                    }
                    if (result != (full ? SafeSaveResult::NotWritten : SafeSaveResult::Saved))
                        failed += where + "the save's result; ";
                    if (FileBytes(file.path()) != bytesOf(full ? 3000 : 35000))
                        failed += where + "the bytes; ";
                    const std::string changed = file.changed(full);
                    if (!changed.empty())
                        failed += where + changed;
                }
        return failed;
    });
}

// A format that is never written over keeps such a file untouched, its time too, and the result says
// why no new file took its place. One written over only for a change of one byte writes that byte (or
// nothing, where nothing changes) and keeps the file for any other change.
TEST(SafeSave, AFormatNotWrittenOverKeepsTheFileAndSaysWhy) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        constexpr WritingOver never{WritingOver::Way::Never};
        constexpr WritingOver oneByte{WritingOver::Way::OneByteChange};
        const QByteArray old("Zvuky=1\n");
        const struct {
            const char* name;
            WritingOver writingOver;
            QByteArray next;
            bool written;
        } saves[] = {{"never written over", never, "Zvuky=0\n", false},
                     {"one byte changed", oneByte, "Zvuky=0\n", true},
                     {"nothing changed", oneByte, old, true},
                     {"two bytes changed", oneByte, "Zvuky=00", false},
                     {"a byte added", oneByte, "Zvuky=0\n\n", false}};
        for (const SharedFileKind kind : SharedFileKinds)
            for (const auto& save : saves) {
                const std::string where = NameOf(kind) + ", " + save.name + ": ";
                SharedFile file(kind, QStringLiteral("Simulator.ini"), old);
                SafeSaveResult result = SafeSaveResult::Saved;
                {
                    const AsSecondMember member;
                    result = SaveWholeFile(file.path(), save.next, save.writingOver);
                }
                if (result != (save.written ? SafeSaveResult::Saved : WhyNoNewFile(kind)))
                    failed += where + "the save's result; ";
                if (FileBytes(file.path()) != (save.written ? save.next : old))
                    failed += where + "the bytes; ";
                const std::string changed = file.changed(!save.written || save.next == old);
                if (!changed.empty())
                    failed += where + changed;
                if (KeptForWantOfANewFile(result) !=
                    KeptForWantOfANewFileText(result, file.path()).endsWith(QStringLiteral("nebyl změněn.")))
                    failed += where + "the reason's text; ";
            }
        return failed;
    });
}

// Root saves another user's file through a new file, which it gives the old one's owner, group and
// permissions.
TEST(SafeSave, RootGivesTheNewFileTheOldOnesOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes another user's file";
    for (const Route& route : Routes) {
        SCOPED_TRACE(route.name);
        QTemporaryDir dir;
        const QString path = written(dir, QStringLiteral("jr.sgv"), "stary");
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), FirstMember, SharedGroup), 0);
        ASSERT_EQ(::chmod(name.constData(), 0640), 0);
        const ino_t identity = FileIdentity(path);
        EXPECT_EQ(route.save(path, "novy"), SafeSaveResult::Saved);
        EXPECT_EQ(contents(path), "novy");
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, FirstMember);
        EXPECT_EQ(st.st_gid, SharedGroup);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_NE(st.st_ino, identity) << "a new file took the old one's place";
    }
}
