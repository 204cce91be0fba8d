#include "grafikon/windows/FindTrainDialog.h"

namespace grafikon {

FindTrainDialog::FindTrainDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("-"));
}

} // namespace grafikon
