#include "simulator/windows/IncomingCallWindow.h"

IncomingCallWindow::IncomingCallWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Telefonát z"));
    setFixedSize(444, 206);
}
