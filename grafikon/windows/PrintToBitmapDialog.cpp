#include "grafikon/windows/PrintToBitmapDialog.h"

namespace grafikon {

PrintToBitmapDialog::PrintToBitmapDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Tisk do bitmapy"));
}

} // namespace grafikon
