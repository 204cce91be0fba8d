#pragma once

#include <QDialog>

// The incoming-call dialog ("Telefonát z"); its content comes with its own area.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};
