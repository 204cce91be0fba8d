#include "grafikon/windows/ResizeProgressWindow.h"

#include <QVBoxLayout>

namespace grafikon {

ResizeProgressWindow::ResizeProgressWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Měním velikost grafikonu"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Gauge1 = new QProgressBar(this);
    Gauge1->setVisible(false);
    layout->addWidget(Label1);
    layout->addWidget(Gauge1);
}

} // namespace grafikon
