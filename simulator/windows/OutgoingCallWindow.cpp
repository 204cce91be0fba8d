#include "simulator/windows/OutgoingCallWindow.h"

OutgoingCallWindow::OutgoingCallWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Telefonát do"));
    setFixedSize(328, 300);
}
