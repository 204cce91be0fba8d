/*
 * Writes a one-screen configuration for Qt's off-screen platform into the given folder and points
 * QT_QPA_PLATFORM at it, overriding any platform already set.
 */
#include "fakes/OffscreenScreen.h"

#include <QByteArray>
#include <QFile>

bool UseOffscreenScreen(const QTemporaryDir& dir, QSize size) {
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // %1 is the width and %2 the height, each used twice: 800x600 gives a screen named "800x600"
    // of that size.
    const QString screen = QStringLiteral(R"({"screens": [{"name": "%1x%2", "x": 0, "y": 0, "width": %1,
                   "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                               .arg(size.width())
                               .arg(size.height());
    if (file.write(screen.toUtf8()) < 0 || !file.flush())
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(config));
    return true;
}
