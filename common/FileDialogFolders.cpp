/*
 * Chooses the folder a dialog opens in and refuses any folder at or under an install folder. The
 * install folders are normalized once in the constructor, and each candidate is normalized the
 * same way, so containment becomes a string prefix test.
 */
#include "common/FileDialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

// Links and dots resolved where the folder exists, so that one folder compares equal however it is named.
QString comparable(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

bool inside(const QString& folder, const QString& base) {
    // The added '/' keeps "/opt/app" from matching "/opt/application"; a base already ending in
    // '/' (the root) is used as it stands.
    return folder == base || folder.startsWith(base.endsWith(u'/') ? base : base + u'/');
}

} // namespace

FileDialogFolders::FileDialogFolders(const QStringList& installFolders) {
    for (const QString& folder : installFolders)
        if (!folder.isEmpty())
            installFolders_ << comparable(folder);
}

bool FileDialogFolders::offered(const QString& folder) const {
    // An empty path, or a folder that does not exist now, is never offered.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QString path = comparable(folder);
    return std::none_of(installFolders_.cbegin(), installFolders_.cend(),
                        [&path](const QString& base) { return inside(path, base); });
}

QString FileDialogFolders::startFolder(const QString& fileInUse) const {
    if (!fileInUse.isEmpty()) {
        const QString folder = QFileInfo(fileInUse).absolutePath();
        if (offered(folder))
            return folder;
    }
    // lastFolder_ starts empty, so it is skipped until a dialog has remembered something.
    if (offered(lastFolder_))
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a documents folder has the home folder at least.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FileDialogFolders::remember(const QString& chosenFile) {
    // The folder is stored unchecked; offered() filters it each time a dialog opens.
    lastFolder_ = QFileInfo(chosenFile).absolutePath();
}
