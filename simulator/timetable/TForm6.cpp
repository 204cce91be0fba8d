/*
 * Builds a dialog whose object name and window title are both Form6.
 */
#include "simulator/timetable/TForm6.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Form6"));
}
