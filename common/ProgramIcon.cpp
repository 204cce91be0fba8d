/*
 * Builds the paths of the programs' PNG icons from the start directory and gathers those of at
 * most 128 pixels into one window icon.
 */
#include "common/ProgramIcon.h"

#include <QDir>

namespace {

constexpr int LargestWindowIconSize = 128;

} // namespace

QString ProgramIconFile(const QString& startDirectory, const QString& desktopId, int size) {
    const QString side = QString::number(size);
    // For example "/opt/share/tarnovec", "x" and 48 give
    // "/opt/share/icons/hicolor/48x48/apps/x.png" once cleanPath folds the "..".
    return QDir::cleanPath(startDirectory + QStringLiteral("/../icons/hicolor/") + side + u'x' + side +
                           QStringLiteral("/apps/") + desktopId + QStringLiteral(".png"));
}

QIcon ProgramWindowIcon(const QString& startDirectory, const QString& desktopId) {
    QIcon icon;
    for (const int size : ProgramIconSizes)
        if (size <= LargestWindowIconSize)
            icon.addFile(ProgramIconFile(startDirectory, desktopId, size), QSize(size, size));
    return icon;
}
