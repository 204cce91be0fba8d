#pragma once

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

namespace grafikon {

// The bare-kilometre dialog of the train editor ("Kilometr"): a kilometre from -999 to 999. Created at
// start-up and kept, like every editor window; its show sets 0 and clears the accepted flag, OK sets it.
class KilometreDialog : public QDialog {
public:
    explicit KilometreDialog(QWidget* parent = nullptr);

    // "&Vložit kilometr" of the train editor: shows the dialog modally; true when it was closed with OK.
    bool ask();
    int value() const { return KilometreSpin->value(); }

    QSpinBox* KilometreSpin = nullptr;
    QPushButton* OkButton = nullptr;     // OK
    QPushButton* CancelButton = nullptr; // Cancel
    bool Accepted = false;
};

} // namespace grafikon
