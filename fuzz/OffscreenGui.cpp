#include "OffscreenGui.h"

#include <QGuiApplication>

void StartOffscreenGuiApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to the arguments: they live as long as the application.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}
