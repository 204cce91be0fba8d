/*
 * Builds the modal kilometre dialog and runs it: ask resets the spin box to 0 and clears Accepted
 * before blocking in exec, and only the OK button's handler sets Accepted.
 */
#include "grafikon/windows/KilometreDialog.h"

#include "grafikon/windows/ComponentsByMeaning.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace grafikon {

KilometreDialog::KilometreDialog(QWidget* parent) : QDialog(parent) {
    design::Name(this, design::kilometre::Window);
    setWindowTitle(QStringLiteral("Kilometr"));
    auto* layout = new QVBoxLayout(this);
    KilometreSpin = new QSpinBox(this);
    design::Name(KilometreSpin, design::kilometre::Kilometre);
    // The spin box keeps its value within this range, so value() always lies between -999 and 999.
    KilometreSpin->setRange(-999, 999);
    layout->addWidget(KilometreSpin);
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    design::Name(OkButton, design::kilometre::OkButton);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    design::Name(CancelButton, design::kilometre::CancelButton);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Accepted = true;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool KilometreDialog::ask() {
    // Reset on each ask, so a kilometre entered before never carries over to the next call.
    KilometreSpin->setValue(0);
    Accepted = false;
    KilometreSpin->setFocus();
    exec();
    return Accepted;
}

} // namespace grafikon
