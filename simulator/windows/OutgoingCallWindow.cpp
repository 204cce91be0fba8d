/*
 * Runs the outgoing telephone call dialog: message kind, train, time, message text and answer. The
 * state's OutgoingCallForm holds everything shown, and Refresh copies it into the widgets with
 * refreshing_ set, so the signals raised while setting them are not written back. Each user choice
 * stores its one field in the form, calls the matching Outgoing function on the state, then
 * refreshes. A 100 ms timer calls SendSpokenMessage while the form's SendsWhenSpoken is set.
 * Cancel, Escape and the title bar close the dialog only when OutgoingCloseAllowed permits it.
 * Every handler does nothing until setContext has given a state.
 */
#include "simulator/windows/OutgoingCallWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ListWidgetItems.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// An empty label, aligned top-left and word-wrapped, with a fixed box so that long texts wrap onto
// several lines instead of widening it.
QLabel* wrappingLabel(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    QLabel* label = AddLabel(parent, name, QString(), x, y);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, width, height);
    return label;
}

// Items are replaced only when their texts differ, and the row is set only when it differs, so an
// unchanged refresh leaves the list as it is.
void showItems(QListWidget* list, const QStringList& items, int index) {
    if (ItemTexts(list) != items)
        SetItems(list, items);
    if (list->currentRow() != index)
        list->setCurrentRow(index);
}

} // namespace

OutgoingCallWindow::OutgoingCallWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(OutgoingCallComponents::Window);
    setWindowTitle(QStringLiteral("Telefonát do"));
    // The title bar carries no window buttons, so closing goes through Cancel, Escape or a system
    // close, all guarded below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFont(WindowFont());
    setFixedSize(328, 300);

    kindCaption = AddLabel(this, OutgoingCallComponents::KindCaption, QStringLiteral("Typ zprávy:"), 8, 8);
    kindList = AddListBox(this, OutgoingCallComponents::KindList, 8, 24, 150, 62);
    trainCaption =
        AddLabel(this, OutgoingCallComponents::TrainCaption, QStringLiteral("Číslo vlaku:"), 170, 8);
    trainList = AddListBox(this, OutgoingCallComponents::TrainList, 170, 24, 150, 62);
    timeCaption = AddLabel(this, OutgoingCallComponents::TimeCaption, QStringLiteral("Čas:"), 8, 98);
    QStringList hours;
    // Hours 0 to 24 and zero-padded minutes 00 to 59, so an item's index equals its value and
    // form.Hour and form.Minute serve directly as indices.
    for (int h = 0; h <= 24; ++h)
        hours << QString::number(h);
    QStringList minutes;
    for (int m = 0; m <= 59; ++m)
        minutes << QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
    hourList = NewDropDownList(this, OutgoingCallComponents::HourList, hours);
    hourList->setGeometry(40, 94, 48, EditHeight);
    hourUnit = AddLabel(this, OutgoingCallComponents::HourUnit, QStringLiteral("h"), 92, 98);
    minuteList = NewDropDownList(this, OutgoingCallComponents::MinuteList, minutes);
    minuteList->setGeometry(104, 94, 48, EditHeight);
    minuteUnit = AddLabel(this, OutgoingCallComponents::MinuteUnit, QStringLiteral("min"), 156, 98);
    messageCaption =
        AddLabel(this, OutgoingCallComponents::MessageCaption, QStringLiteral("Text zprávy:"), 8, 124);
    messageText = wrappingLabel(this, OutgoingCallComponents::MessageText, 79, 124, 241, 41);
    callButton =
        AddButton(this, OutgoingCallComponents::CallButton, QStringLiteral("Za&volat"), 8, 172, 150, 25);
    cancelButton =
        AddButton(this, OutgoingCallComponents::CancelButton, QStringLiteral("&Zrušit"), 170, 172, 150, 25);
    answerCaption = AddLabel(this, OutgoingCallComponents::AnswerCaption, QStringLiteral("Odpověď:"), 8, 210);
    answerText = wrappingLabel(this, OutgoingCallComponents::AnswerText, 71, 210, 249, 73);
    sendTimer = new QTimer(this);
    sendTimer->setObjectName(OutgoingCallComponents::SendTimer);
    sendTimer->setInterval(100);

    connect(kindList, &QListWidget::currentRowChanged, this, &OutgoingCallWindow::KindChosen);
    // Every click on a train presets its time, also a click on the train already selected.
    connect(trainList, &QListWidget::currentRowChanged, this, &OutgoingCallWindow::TrainChosen);
    connect(trainList, &QListWidget::itemClicked, this, &OutgoingCallWindow::TrainChosen);
    // activated is raised only by the user's choice, not by the setCurrentIndex calls in Refresh.
    connect(hourList, &QComboBox::activated, this, &OutgoingCallWindow::TimeChosen);
    connect(minuteList, &QComboBox::activated, this, &OutgoingCallWindow::TimeChosen);
    connect(callButton, &QPushButton::clicked, this, &OutgoingCallWindow::CallPressed);
    // When closing is not allowed, Cancel does nothing.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (state_ && OutgoingCloseAllowed(*state_))
            done(QDialog::Rejected);
    });
    connect(sendTimer, &QTimer::timeout, this, &OutgoingCallWindow::SendWhenSpoken);
}

void OutgoingCallWindow::setContext(SimState* state, Ports* ports) {
    state_ = state;
    ports_ = ports;
}

void OutgoingCallWindow::Refresh() {
    if (!state_)
        return;
    const OutgoingCallForm& form = state_->OutgoingCall;
    refreshing_ = true;
    setWindowTitle(form.Caption);
    showItems(kindList, form.Kinds, form.KindIndex);
    showItems(trainList, form.Trains, form.TrainIndex);
    hourList->setCurrentIndex(form.Hour);
    minuteList->setCurrentIndex(form.Minute);
    // The time caption, both lists and both units are enabled or disabled together.
    for (QWidget* w :
         std::initializer_list<QWidget*>{timeCaption, hourList, hourUnit, minuteList, minuteUnit})
        w->setEnabled(form.TimeEnabled);
    kindList->setEnabled(form.ListsEnabled);
    trainList->setEnabled(form.ListsEnabled);
    messageText->setText(form.MessageText);
    answerText->setText(form.AnswerText);
    callButton->setEnabled(form.CallButtonEnabled);
    cancelButton->setEnabled(form.CancelButtonEnabled);
    // The timer is only started here; SendWhenSpoken stops it.
    if (form.SendsWhenSpoken && !sendTimer->isActive())
        sendTimer->start();
    refreshing_ = false;
}

void OutgoingCallWindow::KindChosen() {
    if (refreshing_ || !state_)
        return;
    state_->OutgoingCall.KindIndex = kindList->currentRow();
    OutgoingKindChosen(*state_);
    Refresh();
}

void OutgoingCallWindow::TrainChosen() {
    if (refreshing_ || !state_)
        return;
    state_->OutgoingCall.TrainIndex = trainList->currentRow();
    OutgoingTrainChosen(*state_);
    Refresh();
}

void OutgoingCallWindow::TimeChosen() {
    if (refreshing_ || !state_)
        return;
    state_->OutgoingCall.Hour = hourList->currentIndex();
    state_->OutgoingCall.Minute = minuteList->currentIndex();
    OutgoingTimeChanged(*state_);
    Refresh();
}

void OutgoingCallWindow::CallPressed() {
    // Calling needs the ports as well as the state.
    if (!state_ || !ports_)
        return;
    OutgoingCallPressed(*state_, *ports_);
    Refresh();
}

void OutgoingCallWindow::SendWhenSpoken() {
    // With no state or while the application closes, the timer stops without sending.
    if (!state_ || state_->AppClosing) {
        sendTimer->stop();
        return;
    }
    SendSpokenMessage(*state_);
    // Sending continues on each tick until the form no longer asks for it.
    if (!state_->OutgoingCall.SendsWhenSpoken)
        sendTimer->stop();
    Refresh();
}

// Escape comes through here, so it closes only when allowed.
void OutgoingCallWindow::reject() {
    if (state_ && OutgoingCloseAllowed(*state_))
        QDialog::reject();
}

// A close request from the system is refused unless closing is allowed.
void OutgoingCallWindow::closeEvent(QCloseEvent* event) {
    if (state_ && OutgoingCloseAllowed(*state_))
        QDialog::closeEvent(event);
    else
        event->ignore();
}
