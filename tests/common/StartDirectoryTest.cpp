/*
 * Checks how FindStartDirectory chooses the folder of data files from the folder of an executable,
 * and where ProgramIconFile then looks for icons. SetUp gives each test a fresh temporary root
 * holding two layouts. One is an installed prefix, whose data folder is reached from prefix/bin
 * through InstalledDataFromExecutable. The other is a build/run folder. Both hold the
 * StartDirectoryMarker entry.
 */
#include "common/StartDirectory.h"
#include "common/ProgramIcon.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A prefix laid out as an installation (bin/ and share/tarnovec/) and a run directory as the build
// assembles it.
class StartDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("prefix/bin")));
        // cleanPath makes the expected path comparable, as a plain string, with what
        // FindStartDirectory returns.
        installedData = QDir::cleanPath(bin() + u'/' + InstalledDataFromExecutable);
        ASSERT_TRUE(QDir().mkpath(installedData + u'/' + StartDirectoryMarker));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("build/run/") + StartDirectoryMarker));
    }

    QString bin() const { return root.filePath(QStringLiteral("prefix/bin")); }

    QTemporaryDir root;
    QString installedData;
};

TEST_F(StartDirectoryTest, RunDirectoryHoldingTheFilesIsItsOwnStartDirectory) {
    EXPECT_EQ(FindStartDirectory(root.filePath(QStringLiteral("build/run"))),
              root.filePath(QStringLiteral("build/run")));
    // A trailing "/." must be normalised away, or the comparison with the bare run folder fails.
    EXPECT_EQ(FindStartDirectory(root.filePath(QStringLiteral("build/run/."))),
              root.filePath(QStringLiteral("build/run")));
}

TEST_F(StartDirectoryTest, InstalledProgramReadsTheDataFolder) {
    EXPECT_EQ(FindStartDirectory(bin()), installedData);
    // A trailing slash on the executable folder must give the same data folder as without it.
    EXPECT_EQ(FindStartDirectory(bin() + QStringLiteral("/")), installedData);
}

TEST_F(StartDirectoryTest, FolderWithoutTheFilesAndWithoutAnInstallationStillNamesTheInstalledPlace) {
    // The program then reports the first file it misses there.
    const QString lone = root.filePath(QStringLiteral("lone/bin"));
    // This folder lies outside the prefix, so neither it nor the place derived from it holds the
    // marker.
    ASSERT_TRUE(QDir().mkpath(lone));
    EXPECT_EQ(FindStartDirectory(lone), QDir::cleanPath(lone + u'/' + InstalledDataFromExecutable));
}

TEST_F(StartDirectoryTest, IconsLieBesideTheStartDirectoryInTheIconThemeLayout) {
    // Icons sit one level above the start directory, under icons/hicolor/NxN/apps/<desktop
    // id>.png. So prefix/share/tarnovec gives prefix/share/icons/..., and build/run gives
    // build/icons/....
    EXPECT_EQ(ProgramIconFile(root.filePath(QStringLiteral("prefix/share/tarnovec")), SimulatorDesktopId, 48),
              root.filePath(QStringLiteral("prefix/share/icons/hicolor/48x48/apps/tarnovec-simulator.png")));
    EXPECT_EQ(ProgramIconFile(root.filePath(QStringLiteral("build/run")), EditorDesktopId, 256),
              root.filePath(QStringLiteral("build/icons/hicolor/256x256/apps/tarnovec-dediroze.png")));
}

} // namespace
