// The main window's telephone: the panel's keys, the two call dialogs and the panel shown as the
// telephone's model has it.

#include "simulator/app/SimState.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/OutgoingCallWindow.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TimetablePage.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

// Moves the dialog so its centre falls on the centre of the main window's geometry. For a 600×400
// window at (100,50) and a 200×100 dialog, it goes to (100+200, 50+150) = (300,200). Integer
// division drops the half pixel of an odd difference.
void centreOver(const QWidget& main, QDialog& dialog) {
    const QRect g = main.geometry();
    dialog.move(g.left() + (g.width() - dialog.width()) / 2, g.top() + (g.height() - dialog.height()) / 2);
}

} // namespace

// The model in state_ decides what the key does. The panel is redrawn in every case, and the
// incoming call dialog opens only when the model reports that the key answered a call.
void MainWindow::PressLineKey(int key) {
    const bool answered = ::PressLineKey(state_, key);
    ShowTelephonePanel();
    if (answered)
        OpenIncomingCall();
}

void MainWindow::PressPostKey(int key) {
    const bool answered = ::PressPostKey(state_, key);
    ShowTelephonePanel();
    if (answered)
        OpenIncomingCall();
}

void MainWindow::PressRingKey() {
    ::PressRingKey(state_);
    ShowTelephonePanel();
}

// The outgoing call dialog opens only when the model reports that lifting the handset started the
// player speaking; otherwise only the panel is redrawn.
void MainWindow::LiftHandset() {
    const bool speaking = ::LiftHandset(state_);
    ShowTelephonePanel();
    if (speaking)
        OpenOutgoingCall();
}

// Does nothing when no incoming call window exists. The dialog is shown without blocking. Its
// finished signal is connected for one emission only, so each opening adds exactly one close
// handler and reopening does not stack them.
void MainWindow::OpenIncomingCall() {
    IncomingCallWindow* dialog = windows_.incomingCallWindow;
    if (!dialog)
        return;
    dialog->setState(&state_);
    dialog->Refresh();
    centreOver(*this, *dialog);
    connect(
        dialog, &QDialog::finished, this,
        [this] {
            // The close is reported to the model first; the panel is redrawn afterwards only while
            // the application is not closing.
            IncomingCallClosed(state_, *this);
            if (!state_.AppClosing)
                ShowTelephonePanel();
        },
        Qt::SingleShotConnection);
    dialog->show();
}

void MainWindow::OpenOutgoingCall() {
    OutgoingCallWindow* dialog = windows_.outgoingCallWindow;
    if (!dialog)
        return;
    dialog->setContext(&state_, &ports_);
    dialog->Refresh();
    centreOver(*this, *dialog);
    connect(
        dialog, &QDialog::finished, this,
        [this] {
            OutgoingCallClosed(state_, *this);
            if (!state_.AppClosing)
                ShowTelephonePanel();
        },
        Qt::SingleShotConnection);
    dialog->show();
}

// done() emits finished, so each visible dialog runs its one-shot close handler as if the player
// had rejected it. A hidden dialog is left untouched.
void MainWindow::CloseCallDialogs() {
    if (windows_.incomingCallWindow && windows_.incomingCallWindow->isVisible())
        windows_.incomingCallWindow->done(QDialog::Rejected);
    if (windows_.outgoingCallWindow && windows_.outgoingCallWindow->isVisible())
        windows_.outgoingCallWindow->done(QDialog::Rejected);
}

void MainWindow::ShowTelephonePanel() {
    const TelephonePanel& phone = state_.Phone;
    timetablePage->telephone.Show(phone);
    // Only the captions: the page control's own font would pass to every text on its pages.
    QTabBar* captions = pages->tabBar();
    QFont font = captions->font();
    // The tab bar's font is replaced only when the model's underline flag differs from the current
    // one, not on every redraw.
    if (font.underline() != phone.PageCaptionsUnderlined) {
        font.setUnderline(phone.PageCaptionsUnderlined);
        captions->setFont(font);
    }
    // Open call dialogs are refreshed too, so they show the same model state as the panel.
    if (windows_.incomingCallWindow && windows_.incomingCallWindow->isVisible())
        windows_.incomingCallWindow->Refresh();
    if (windows_.outgoingCallWindow && windows_.outgoingCallWindow->isVisible())
        windows_.outgoingCallWindow->Refresh();
}
