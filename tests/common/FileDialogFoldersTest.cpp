/*
 * Checks the folder FileDialogFolders opens a dialog in. The fixture builds a tree in a temporary
 * folder and writes a user-dirs.dirs naming "docs" as the documents folder under its own
 * XDG_CONFIG_HOME. The folder of the file in use comes first, then the last folder remembered,
 * then documents. A folder in the run directory or below the executable's folder is never offered.
 */
#include "common/FileDialogFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An installation (run directory and executable's folder), the user's documents folder named in the
// desktop's user folders file, and two folders of the user's own.
class FileDialogFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"install/run", "install/bin/sub", "docs", "work", "other", "install/run2"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
        // The old value is kept so that TearDown can put it back for the tests that follow.
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("config")));
        QFile userDirs(path("config/user-dirs.dirs"));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + path("docs").toUtf8() + "\"\n");
        userDirs.close();
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", previousConfig); }

    QString path(const char* relative) const { return root.filePath(QString::fromUtf8(relative)); }

    QTemporaryDir root;
    QByteArray previousConfig;
};

} // namespace

TEST_F(FileDialogFoldersTest, TheFileInUseLeadsThenTheLastFolderUsedThenDocumentsNeverTheInstallation) {
    // The run directory and the executable's folder make up the installation that the cases expect
    // never to be opened.
    FileDialogFolders folders({path("install/run"), path("install/bin")});
    const struct {
        const char* what;
        const char* remembered; // a file chosen before this dialog, if any
        const char* fileInUse;
        const char* opensIn;
    } cases[] = {
        {"nothing used yet", nullptr, "", "docs"},
        {"the file in use", nullptr, "work/a.sgv", "work"},
        {"a file in use in the run directory", nullptr, "install/run/GVD 2000-2001.sgv", "docs"},
        {"a file in use below the executable's folder", nullptr, "install/bin/sub/x.gvd", "docs"},
        {"the run directory reached over ..", nullptr, "work/../install/run/x.sgv", "docs"},
        {"a folder only named like the run directory", nullptr, "install/run2/x.sgv", "install/run2"},
        {"a file in use whose folder is gone", nullptr, "gone/a.sgv", "docs"},
        {"no file in use after a choice", "other/b.txt", "", "other"},
        {"the installation's file in use after a choice", nullptr, "install/run/GVD 2000-2001.sgv", "other"},
        {"the file in use after a choice", nullptr, "work/a.sgv", "work"},
        {"a choice in the run directory", "install/run/c.sgv", "", "docs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one object, so a remembered choice carries on. After other/b.txt the
        // fallback is "other"; the last case's choice in the run directory leaves "docs" instead.
        if (c.remembered)
            folders.remember(path(c.remembered));
        const QString inUse = *c.fileInUse ? path(c.fileInUse) : QString();
        // Comparing canonical paths lets the folder returned match the expected one however it is
        // spelt, as in the work/../install/run case.
        EXPECT_EQ(QDir(folders.startFolder(inUse)).canonicalPath(), QDir(path(c.opensIn)).canonicalPath());
    }
}
