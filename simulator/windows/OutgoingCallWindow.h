#pragma once

#include <QDialog>

// The outgoing-call dialog ("Telefonát do"), which also owns the sound component; its content comes with
// its own area.
class OutgoingCallWindow : public QDialog {
    Q_OBJECT

public:
    explicit OutgoingCallWindow(QWidget* parent = nullptr);
};
