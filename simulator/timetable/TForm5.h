#pragma once

#include <QWidget>

// The train-list window ("Seznam vlaků"); its content comes with its own area.
class TForm5 : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};
