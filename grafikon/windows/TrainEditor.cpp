#include "grafikon/windows/TrainEditor.h"

namespace grafikon {

TrainEditor::TrainEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Seznam vlaků"));
}

} // namespace grafikon
