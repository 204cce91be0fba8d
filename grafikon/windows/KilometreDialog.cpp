#include "grafikon/windows/KilometreDialog.h"

namespace grafikon {

KilometreDialog::KilometreDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Kilometr"));
}

} // namespace grafikon
