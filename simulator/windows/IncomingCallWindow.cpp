#include "simulator/windows/IncomingCallWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/windows/FormBuilder.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

IncomingCallWindow::IncomingCallWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Telefonát z"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFont(WindowFont());
    setFixedSize(444, 206);
    Label1 = AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Text zprávy:"), 8, 10);
    Label2 = AddLabel(this, QStringLiteral("Label2"), QString(), 75, 10);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(75, 10, 361, 73);
    Button1 = AddButton(this, QStringLiteral("Button1"), QString(), 10, 96, 425, 41);
    Button2 = AddButton(this, QStringLiteral("Button2"), QString(), 10, 152, 425, 41);
    connect(Button1, &QPushButton::clicked, this, &IncomingCallWindow::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &IncomingCallWindow::BitBtn3Click);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &IncomingCallWindow::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &IncomingCallWindow::Timer2Timer);
    Timer2->start();
}

void IncomingCallWindow::Refresh() {
    if (!state_)
        return;
    const IncomingCallForm& form = state_->IncomingCall;
    setWindowTitle(form.Caption);
    Label2->setText(form.CallerWords);
    Button1->setText(form.FirstAnswer);
    Button2->setText(form.SecondAnswer);
    Button1->setVisible(form.FirstAnswerShown);
    Button2->setVisible(form.SecondAnswerShown);
    Button1->setEnabled(form.FirstAnswerEnabled);
    Button2->setEnabled(form.SecondAnswerEnabled);
    if (form.ClosesWhenSpoken && !Timer1->isActive())
        Timer1->start();
}

void IncomingCallWindow::BitBtn1Click() {
    if (!state_)
        return;
    AcceptIncomingMessage(*state_);
    Refresh();
}

void IncomingCallWindow::BitBtn3Click() {
    if (!state_)
        return;
    RefuseIncomingMessage(*state_);
    Refresh();
}

void IncomingCallWindow::Timer1Timer() {
    if (!state_ || state_->AppClosing) {
        Timer1->stop();
        return;
    }
    if (IncomingAnswerSpoken(*state_)) {
        Timer1->stop();
        done(QDialog::Accepted);
    }
}

void IncomingCallWindow::Timer2Timer() {
    if (!state_ || state_->AppClosing || !isVisible())
        return;
    EnableIncomingAnswers(*state_);
    Refresh();
}

// The dialog ends with an answer only; Escape and the window's close are not answers.
void IncomingCallWindow::reject() {}

void IncomingCallWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}
