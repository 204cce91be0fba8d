#include "simulator/windows/TrainListWindow.h"

TrainListWindow::TrainListWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Seznam vlaků"));
}
