/*
 * Sets up the Form3 dialog's object name and title and fixes its size at 328 by 300.
 */
#include "simulator/traffic/TForm3.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Telefonát do"));
    setFixedSize(328, 300);
}
