/*
 * Builds the modal train-number query and runs it: ask clears Accepted, puts focus in the number
 * edit and blocks in exec, and only the OK button's handler sets Accepted before closing.
 */
#include "grafikon/windows/FindTrainDialog.h"

#include "grafikon/windows/ComponentsByMeaning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace grafikon {

FindTrainDialog::FindTrainDialog(QWidget* parent) : QDialog(parent) {
    design::Name(this, design::findTrain::Window);
    setWindowTitle(QStringLiteral("-"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Číslo vlaku:"), this));
    NumberEdit = new QLineEdit(this);
    design::Name(NumberEdit, design::findTrain::Number);
    layout->addWidget(NumberEdit);
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    design::Name(OkButton, design::findTrain::OkButton);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Zrušit"), this);
    design::Name(CancelButton, design::findTrain::CancelButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Accepted is set before accept() so the flag is already true when exec returns; Cancel, Esc
    // and the close box go through reject and leave it false.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Accepted = true;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool FindTrainDialog::ask() {
    Accepted = false;
    NumberEdit->setFocus();
    // The text typed last stays in the edit for the next call, since ask does not clear it.
    exec();
    return Accepted;
}

} // namespace grafikon
