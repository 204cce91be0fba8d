#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace grafikon {

// The train-number query of the train search ("Číslo vlaku:"). Created at start-up and kept, like every
// editor window; its show clears the accepted flag and OK sets it.
class FindTrainDialog : public QDialog {
public:
    explicit FindTrainDialog(QWidget* parent = nullptr);

    // "Najdi vlak...": shows the query modally; true when it was closed with OK.
    bool ask();
    QString text() const { return NumberEdit->text(); }

    QLineEdit* NumberEdit = nullptr;     // "Číslo vlaku:"
    QPushButton* OkButton = nullptr;     // "OK"
    QPushButton* CancelButton = nullptr; // "&Zrušit"
    bool Accepted = false;
};

} // namespace grafikon
