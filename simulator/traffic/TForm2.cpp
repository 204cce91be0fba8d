/*
 * Sets up the dialog's object name and title and fixes its size at 444 by 206.
 */
#include "simulator/traffic/TForm2.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Telefonát z"));
    setFixedSize(444, 206);
}
