#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's icon, name, version and a short description, and an OK button
// that closes it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* programIcon = nullptr;   // the program's icon
    QLabel* programName = nullptr;   // the program's name
    QLabel* version = nullptr;       // the version
    QLabel* description = nullptr;   // a short description
    QPushButton* okButton = nullptr; // "OK"
};
