/*
 * Builds the fixed-size call dialog and mirrors state_->IncomingCall into its widgets. An answer
 * button calls the telephone's accept or refuse function and then refreshes. answersTimer polls
 * every 100 ms from construction onward to enable the answers; closingTimer is started by Refresh
 * once the form says the window closes when spoken, and it ends the dialog with Accepted. Every
 * handler does nothing until setState has given a state, and reject and closeEvent leave the
 * dialog open.
 */
#include "simulator/windows/IncomingCallWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

IncomingCallWindow::IncomingCallWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(IncomingCallComponents::Window);
    setWindowTitle(QStringLiteral("Telefonát z"));
    // With the customize hint and only a title hint, the frame shows no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFont(WindowFont());
    setFixedSize(444, 206);
    messageCaption =
        AddLabel(this, IncomingCallComponents::MessageCaption, QStringLiteral("Text zprávy:"), 8, 10);
    callerWords = AddLabel(this, IncomingCallComponents::CallerWords, QString(), 75, 10);
    callerWords->setWordWrap(true);
    callerWords->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Fixes the words' area at 361 by 73 pixels so long text wraps inside it, replacing the size
    // AddLabel fitted to the empty text.
    callerWords->setGeometry(75, 10, 361, 73);
    acceptButton = AddButton(this, IncomingCallComponents::AcceptButton, QString(), 10, 96, 425, 41);
    refuseButton = AddButton(this, IncomingCallComponents::RefuseButton, QString(), 10, 152, 425, 41);
    connect(acceptButton, &QPushButton::clicked, this, &IncomingCallWindow::AcceptPressed);
    connect(refuseButton, &QPushButton::clicked, this, &IncomingCallWindow::RefusePressed);
    closingTimer = new QTimer(this);
    closingTimer->setObjectName(IncomingCallComponents::ClosingTimer);
    closingTimer->setInterval(100);
    connect(closingTimer, &QTimer::timeout, this, &IncomingCallWindow::CloseWhenSpoken);
    answersTimer = new QTimer(this);
    answersTimer->setObjectName(IncomingCallComponents::AnswersTimer);
    answersTimer->setInterval(100);
    connect(answersTimer, &QTimer::timeout, this, &IncomingCallWindow::EnableAnswers);
    // It runs for the dialog's whole life; EnableAnswers does nothing while the dialog is hidden
    // or has no state.
    answersTimer->start();
}

void IncomingCallWindow::Refresh() {
    if (!state_)
        return;
    const IncomingCallForm& form = state_->IncomingCall;
    setWindowTitle(form.Caption);
    callerWords->setText(form.CallerWords);
    acceptButton->setText(form.FirstAnswer);
    refuseButton->setText(form.SecondAnswer);
    acceptButton->setVisible(form.FirstAnswerShown);
    refuseButton->setVisible(form.SecondAnswerShown);
    acceptButton->setEnabled(form.FirstAnswerEnabled);
    refuseButton->setEnabled(form.SecondAnswerEnabled);
    // Starting an active QTimer restarts its interval, so a refresh during the wait would
    // otherwise put off the next check.
    if (form.ClosesWhenSpoken && !closingTimer->isActive())
        closingTimer->start();
}

void IncomingCallWindow::AcceptPressed() {
    if (!state_)
        return;
    AcceptIncomingMessage(*state_);
    Refresh();
}

void IncomingCallWindow::RefusePressed() {
    if (!state_)
        return;
    RefuseIncomingMessage(*state_);
    Refresh();
}

void IncomingCallWindow::CloseWhenSpoken() {
    // Stopped while the application is closing, so the timer does not end the dialog during
    // shutdown.
    if (!state_ || state_->AppClosing) {
        closingTimer->stop();
        return;
    }
    if (IncomingAnswerSpoken(*state_)) {
        closingTimer->stop();
        // done() skips the empty reject(), so this is the one path in this class that ends the
        // dialog.
        done(QDialog::Accepted);
    }
}

void IncomingCallWindow::EnableAnswers() {
    if (!state_ || state_->AppClosing || !isVisible())
        return;
    EnableIncomingAnswers(*state_);
    Refresh();
}

// The dialog ends with an answer only; Escape and the window's close are not answers.
void IncomingCallWindow::reject() {}

void IncomingCallWindow::closeEvent(QCloseEvent* event) {
    // A close asked for by the window system is refused; only an answer ends the dialog.
    event->ignore();
}
