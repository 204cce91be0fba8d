/*
 * Finds the folder of read-only files: the executable's own folder when it holds the marker
 * folder, else the installed data folder reached from it.
 */
#include "common/StartDirectory.h"

#include <QDir>

const QString InstalledDataFromExecutable = QStringLiteral(SIM_INSTALLED_DATA_FROM_EXECUTABLE);

QString FindStartDirectory(const QString& executableDirectory) {
    const QDir beside(executableDirectory);
    if (beside.exists(StartDirectoryMarker))
        return QDir::cleanPath(beside.absolutePath());
    // cleanPath removes the ".." of the relative installed path, so the result is absolute and has
    // none.
    return QDir::cleanPath(beside.absoluteFilePath(InstalledDataFromExecutable));
}
