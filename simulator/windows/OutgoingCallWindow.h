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

    QLabel* Label1 = nullptr; // "Typ zprávy:"
    QListWidget* ListBox1 = nullptr;
    QLabel* Label2 = nullptr; // "Číslo vlaku:"
    QListWidget* ListBox2 = nullptr;
    QLabel* Label7 = nullptr;       // "Čas:"
    QComboBox* ComboBox1 = nullptr; // hours "0" .. "24"
    QLabel* Label8 = nullptr;       // "h"
    QComboBox* ComboBox2 = nullptr; // minutes "00" .. "59"
    QLabel* Label9 = nullptr;       // "min"
    QLabel* Label3 = nullptr;       // "Text zprávy:"
    QLabel* Label4 = nullptr;       // the message
    QPushButton* BitBtn1 = nullptr; // "Za&volat"
    QPushButton* BitBtn2 = nullptr; // "&Zrušit"
    QLabel* Label5 = nullptr;       // "Odpověď:"
    QLabel* Label6 = nullptr;       // the answer
    QTimer* Timer1 = nullptr;       // sends the message once it has been spoken

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ListBox1Click();
    void ListBox2Click();
    void ComboBox1Change();
    void BitBtn1Click();
    void Timer1Timer();

    SimState* state_ = nullptr;
    Ports* ports_ = nullptr;
    bool refreshing_ = false; // the model is being shown: selection changes are not the user's
};
