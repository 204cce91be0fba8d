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

    // Shows the query modally; true when it was closed with OK.
    bool ask();
    QString text() const { return Edit1->text(); }

    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // OK
    QPushButton* BitBtn2 = nullptr; // "&Zrušit"
    bool TForm6Accepted = false;
};

} // namespace grafikon
