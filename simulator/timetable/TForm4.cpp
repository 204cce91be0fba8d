/*
 * Builds a top-level window (Qt::Window even with a parent) and sets only its name and title.
 */
#include "simulator/timetable/TForm4.h"

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Dopravní deník"));
}
