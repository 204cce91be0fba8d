#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box ("Form6"): the program's icon, name, version and a short description, and an OK button
// that closes it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;       // the program's icon
    QLabel* Label1 = nullptr;       // the program's name
    QLabel* Label3 = nullptr;       // the version
    QLabel* Label5 = nullptr;       // a short description
    QPushButton* Button1 = nullptr; // "OK"
};
