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

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
};
