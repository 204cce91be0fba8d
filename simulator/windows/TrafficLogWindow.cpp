#include "simulator/windows/TrafficLogWindow.h"

TrafficLogWindow::TrafficLogWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Dopravní deník"));
}
