#pragma once

#include <QDialog>

struct SimState;
struct Ports;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The outgoing-call dialog ("Telefonát do"): the kind, train and time of the player's message, its text,
// "Za&volat" and the answer. It shows the telephone's model state.OutgoingCall and turns the user's
// choices into the telephone's calls; the main window opens it with the handset and learns of its
// closing through finished(). "&Zrušit", Escape and the window's close end it only while the model allows.
class OutgoingCallWindow : public QDialog {
    Q_OBJECT

public:
    explicit OutgoingCallWindow(QWidget* parent = nullptr);

    void setContext(SimState* state, Ports* ports);
    // Shows the model's fields.
    void Refresh();

    QLabel* kindCaption = nullptr; // "Typ zprávy:"
    QListWidget* kindList = nullptr;
    QLabel* trainCaption = nullptr; // "Číslo vlaku:"
    QListWidget* trainList = nullptr;
    QLabel* timeCaption = nullptr;       // "Čas:"
    QComboBox* hourList = nullptr;       // hours "0" .. "24"
    QLabel* hourUnit = nullptr;          // "h"
    QComboBox* minuteList = nullptr;     // minutes "00" .. "59"
    QLabel* minuteUnit = nullptr;        // "min"
    QLabel* messageCaption = nullptr;    // "Text zprávy:"
    QLabel* messageText = nullptr;       // the message
    QPushButton* callButton = nullptr;   // "Za&volat"
    QPushButton* cancelButton = nullptr; // "&Zrušit"
    QLabel* answerCaption = nullptr;     // "Odpověď:"
    QLabel* answerText = nullptr;        // the answer
    QTimer* sendTimer = nullptr;         // sends the message once it has been spoken

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void KindChosen();     // a kind chosen under "Typ zprávy:"
    void TrainChosen();    // a train chosen under "Číslo vlaku:"
    void TimeChosen();     // an hour or a minute chosen after "Čas:"
    void CallPressed();    // "Za&volat"
    void SendWhenSpoken(); // sendTimer: the message goes out once it has been spoken

    SimState* state_ = nullptr;
    Ports* ports_ = nullptr;
    bool refreshing_ = false; // the model is being shown: selection changes are not the user's
};
