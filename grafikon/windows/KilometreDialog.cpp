#include "grafikon/windows/KilometreDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace grafikon {

KilometreDialog::KilometreDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Kilometr"));
    auto* layout = new QVBoxLayout(this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(-999, 999);
    layout->addWidget(SpinEdit1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Accepted = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool KilometreDialog::ask() {
    SpinEdit1->setValue(0);
    Accepted = false;
    SpinEdit1->setFocus();
    exec();
    return Accepted;
}

} // namespace grafikon
