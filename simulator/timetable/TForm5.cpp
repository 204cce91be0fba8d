/*
 * Builds a top-level window titled Seznam vlaků and sets only its name and title.
 */
#include "simulator/timetable/TForm5.h"

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Seznam vlaků"));
}
