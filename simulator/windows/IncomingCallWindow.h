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

    QLabel* messageCaption = nullptr;    // "Text zprávy:"
    QLabel* callerWords = nullptr;       // the caller's words
    QPushButton* acceptButton = nullptr; // the first answer (acceptance or confirmation)
    QPushButton* refuseButton = nullptr; // the second answer (refusal)
    QTimer* closingTimer = nullptr;      // closes the dialog once the answer has been spoken
    QTimer* answersTimer = nullptr;      // enables the answers once the caller's words have been spoken

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The answer buttons: the upper one accepts or confirms ("Ano, přijímám vlak ...", "Rozuměl ..."),
    // the lower one refuses ("Nikoliv, čekejte.").
    void AcceptPressed();
    void RefusePressed();
    // closingTimer: the dialog closes once the chosen answer has been spoken.
    void CloseWhenSpoken();
    // answersTimer: the answers are enabled once the caller's words have been spoken.
    void EnableAnswers();

    SimState* state_ = nullptr;
};
