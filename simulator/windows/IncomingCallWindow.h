#pragma once

#include <QDialog>

struct SimState;
class QLabel;
class QPushButton;
class QTimer;

// The incoming-call dialog ("Telefonát z"): the caller's words and at most two answers. It shows the
// telephone's model state.IncomingCall; the main window opens it when the player answers a ringing line
// and learns of its closing through finished(). It cannot be closed without an answer: only its own
// timer closes it once the answer has been spoken (and the main window when the program ends).
class IncomingCallWindow : public QDialog {
    Q_OBJECT

public:
    explicit IncomingCallWindow(QWidget* parent = nullptr);

    void setState(SimState* state) { state_ = state; }
    // Shows the model's fields.
    void Refresh();

    QLabel* Label1 = nullptr;       // "Text zprávy:"
    QLabel* Label2 = nullptr;       // the caller's words
    QPushButton* Button1 = nullptr; // the first answer (acceptance or confirmation)
    QPushButton* Button2 = nullptr; // the second answer (refusal)
    QTimer* Timer1 = nullptr;       // closes the dialog once the answer has been spoken
    QTimer* Timer2 = nullptr;       // enables the answers once the caller's words have been spoken

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void Timer1Timer();
    void Timer2Timer();

    SimState* state_ = nullptr;
};
