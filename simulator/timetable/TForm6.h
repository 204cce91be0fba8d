#pragma once

#include <QDialog>

// The about box ("Form6"); its content comes with its own area.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);
};
