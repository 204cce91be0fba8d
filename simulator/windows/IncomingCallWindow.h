#pragma once

#include <QDialog>

// The incoming-call dialog ("Telefonát z"); its content comes with its own area.
class IncomingCallWindow : public QDialog {
    Q_OBJECT

public:
    explicit IncomingCallWindow(QWidget* parent = nullptr);
};
