/*
 * Builds a dialog titled Dotaz and fixes its size at 432 by 136.
 */
#include "simulator/timetable/TForm8.h"

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Dotaz"));
    setFixedSize(432, 136);
}
