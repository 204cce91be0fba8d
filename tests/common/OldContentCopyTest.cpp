#include "common/OldContentCopy.h"
#include "common/SafeSave.h"
#include "fakes/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void made(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("stary");
}

constexpr WritingOver HeaderOfFour{WritingOver::Way::HeaderLast, 4};

} // namespace

// The copies beside a file are those of its name with the copy's mark and six letters or digits before its
// suffix; not another file's, nor names no save gives. The reader's box names one copy, or each of several.
TEST(OldContentCopy, TheCopiesBesideAFileAreThoseOfItsName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grafikon.gvd"));
    made(path);
    EXPECT_TRUE(CopiesOfOldContent(path).isEmpty());
    EXPECT_TRUE(CopiesOfOldContentText(path).isEmpty());
    const QString copy = dir.filePath(QStringLiteral("grafikon.puvodni-abc123.gvd"));
    made(copy);
    for (const char* name :
         {"grafikon.puvodni-abc12.gvd", "grafikon.puvodni-ABC123.gvd", "jiny.puvodni-abc123.gvd",
          "grafikon.puvodni-abc123.sgv", "grafikon.gvd.puvodni-abc123"})
        made(dir.filePath(QString::fromLatin1(name)));
    EXPECT_EQ(CopiesOfOldContent(path), QStringList{copy});
    EXPECT_EQ(
        CopiesOfOldContentText(path),
        QStringLiteral("Ukládání souboru bylo zřejmě přerušeno. Jeho předchozí obsah je uložen v souboru %1.")
            .arg(copy));

    const QString another = dir.filePath(QStringLiteral("grafikon.puvodni-xyz789.gvd"));
    made(another);
    EXPECT_EQ(CopiesOfOldContent(path), (QStringList{copy, another}));
    EXPECT_EQ(
        OldContentKeptText(CopiesOfOldContent(path)),
        QStringLiteral("Jeho předchozí obsah je uložen v jednom ze souborů %1, %2.").arg(copy, another));
}

// Files of the same name in two folders that take no new file, each written over and cut short: each copy
// lies in the user's data folder, and each file has its own.
TEST(OldContentCopy, TheCopiesOfFilesOfOneNameInTheUsersDataFolderAreEachFilesOwn) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        CheckFolder first;
        CheckFolder second;
        QStringList paths;
        for (const CheckFolder* dir : {&first, &second}) {
            paths << dir->file(QStringLiteral("den.sgv"), dir == &first ? "prvni" : "druhy", 0644);
            dir->setMode(0500);
            safe_save_detail::SaveCutShort(paths.last(), "novy obsah", HeaderOfFour, 1);
        }
        const QStringList copies = QDir(CopiesFolder()).entryList(QDir::Files);
        if (copies.size() != 2)
            failed += "copies in the data folder: " + copies.join(u' ').toStdString() + "; ";
        for (const QString& path : paths) {
            const QStringList own = CopiesOfOldContent(path);
            if (own.size() != 1 || QFileInfo(own.first()).absolutePath() != CopiesFolder() ||
                FileBytes(own.first()) != (path == paths.first() ? "prvni" : "druhy"))
                failed += "the copy of " + path.toStdString() + ": " + own.join(u' ').toStdString() + "; ";
        }
        return failed;
    });
}
