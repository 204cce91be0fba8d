// The main window's telephone: the panel's keys, the two call dialogs and the
// panel shown as the telephone's model has it.

#include "simulator/app/SimState.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/windows/IncomingCallWindow.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/OutgoingCallWindow.h"
#include "simulator/windows/ShapeLamp.h"
#include "simulator/windows/SimWindows.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The key number is the last character of the key's name.
int keyNumber(const QObject *sender) {
  return sender ? sender->objectName().back().digitValue() : 0;
}

void centreOver(const QWidget &main, QDialog &dialog) {
  const QRect g = main.geometry();
  dialog.move(g.left() + (g.width() - dialog.width()) / 2,
              g.top() + (g.height() - dialog.height()) / 2);
}

void showLamps(MainWindow &form, const QString &prefix, const bool *lit,
               int count) {
  for (int n = 1; n <= count; ++n) {
    auto *lamp = form.Component<ShapeLamp>(prefix + QString::number(n));
    if (!lamp)
      continue;
    const bool red = n % 2 == 1;
    const QColor colour = red ? (lit[n] ? QColor(255, 0, 0) : DarkRedLamp)
                              : (lit[n] ? QColor(0, 255, 0) : DarkGreenLamp);
    lamp->setBrushColor(colour);
  }
}

} // namespace

void MainWindow::TratTelefon1Click(QObject *sender) {
  const bool answered = ::TratTelefon1Click(state_, keyNumber(sender));
  ShowTelephonePanel();
  if (answered)
    OpenIncomingCall();
}

void MainWindow::HlaskaTelefon1Click(QObject *sender) {
  const bool answered = ::HlaskaTelefon1Click(state_, keyNumber(sender));
  ShowTelephonePanel();
  if (answered)
    OpenIncomingCall();
}

void MainWindow::Vyzvaneni1Click() {
  ::Vyzvaneni1Click(state_);
  ShowTelephonePanel();
}

void MainWindow::Sluchatko1Click() {
  const bool speaking = ::Sluchatko1Click(state_);
  ShowTelephonePanel();
  if (speaking)
    OpenOutgoingCall();
}

void MainWindow::OpenIncomingCall() {
  IncomingCallWindow *dialog = windows_.Form2;
  if (!dialog)
    return;
  dialog->setState(&state_);
  dialog->Refresh();
  centreOver(*this, *dialog);
  connect(
      dialog, &QDialog::finished, this,
      [this] {
        IncomingCallClosed(state_, *this);
        if (!state_.AppClosing)
          ShowTelephonePanel();
      },
      Qt::SingleShotConnection);
  dialog->show();
}

void MainWindow::OpenOutgoingCall() {
  OutgoingCallWindow *dialog = windows_.Form3;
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

void MainWindow::CloseCallDialogs() {
  if (windows_.Form2 && windows_.Form2->isVisible())
    windows_.Form2->done(QDialog::Rejected);
  if (windows_.Form3 && windows_.Form3->isVisible())
    windows_.Form3->done(QDialog::Rejected);
}

void MainWindow::ShowTelephonePanel() {
  const TelephonePanel &phone = state_.Phone;
  showLamps(*this, QStringLiteral("Shape"), phone.LineKeyLamps.data(), 10);
  showLamps(*this, QStringLiteral("ShapeHl"), phone.PostKeyLamps.data(), 6);
  if (Vyzvaneni1->isChecked() != phone.RingKeyDown)
    Vyzvaneni1->setChecked(phone.RingKeyDown);
  if (Sluchatko1->isChecked() != phone.HandsetLifted)
    Sluchatko1->setChecked(phone.HandsetLifted);
  QFont font = PageControl1->font();
  if (font.underline() != phone.PageCaptionsUnderlined) {
    font.setUnderline(phone.PageCaptionsUnderlined);
    PageControl1->setFont(font);
  }
  if (windows_.Form2 && windows_.Form2->isVisible())
    windows_.Form2->Refresh();
  if (windows_.Form3 && windows_.Form3->isVisible())
    windows_.Form3->Refresh();
}
