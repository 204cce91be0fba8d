#include "grafikon/windows/StationListEditor.h"

namespace grafikon {

StationListEditor::StationListEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Seznam stanic"));
}

} // namespace grafikon
