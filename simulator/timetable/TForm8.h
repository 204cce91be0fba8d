#pragma once

#include <QDialog>

// The occupied-track question ("Dotaz"); its content comes with its own area.
class TForm8 : public QDialog {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);
};
