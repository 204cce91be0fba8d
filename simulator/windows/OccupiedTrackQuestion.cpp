#include "simulator/windows/OccupiedTrackQuestion.h"

OccupiedTrackQuestion::OccupiedTrackQuestion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Dotaz"));
    setFixedSize(432, 136);
}
