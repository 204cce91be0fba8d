#include "simulator/windows/OutgoingCallWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ListWidgetItems.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QLabel* wrappingLabel(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    QLabel* label = AddLabel(parent, name, QString(), x, y);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, width, height);
    return label;
}

void showItems(QListWidget* list, const QStringList& items, int index) {
    if (ItemTexts(list) != items)
        SetItems(list, items);
    if (list->currentRow() != index)
        list->setCurrentRow(index);
}

} // namespace

OutgoingCallWindow::OutgoingCallWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Telefonát do"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFont(WindowFont());
    setFixedSize(328, 300);

    Label1 = AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Typ zprávy:"), 8, 8);
    ListBox1 = AddListBox(this, QStringLiteral("ListBox1"), 8, 24, 150, 62);
    Label2 = AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Číslo vlaku:"), 170, 8);
    ListBox2 = AddListBox(this, QStringLiteral("ListBox2"), 170, 24, 150, 62);
    Label7 = AddLabel(this, QStringLiteral("Label7"), QStringLiteral("Čas:"), 8, 98);
    QStringList hours;
    for (int h = 0; h <= 24; ++h)
        hours << QString::number(h);
    QStringList minutes;
    for (int m = 0; m <= 59; ++m)
        minutes << QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
    ComboBox1 = NewDropDownList(this, QStringLiteral("ComboBox1"), hours);
    ComboBox1->setGeometry(40, 94, 48, EditHeight);
    Label8 = AddLabel(this, QStringLiteral("Label8"), QStringLiteral("h"), 92, 98);
    ComboBox2 = NewDropDownList(this, QStringLiteral("ComboBox2"), minutes);
    ComboBox2->setGeometry(104, 94, 48, EditHeight);
    Label9 = AddLabel(this, QStringLiteral("Label9"), QStringLiteral("min"), 156, 98);
    Label3 = AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Text zprávy:"), 8, 124);
    Label4 = wrappingLabel(this, QStringLiteral("Label4"), 79, 124, 241, 41);
    BitBtn1 = AddButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Za&volat"), 8, 172, 150, 25);
    BitBtn2 = AddButton(this, QStringLiteral("BitBtn2"), QStringLiteral("&Zrušit"), 170, 172, 150, 25);
    Label5 = AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Odpověď:"), 8, 210);
    Label6 = wrappingLabel(this, QStringLiteral("Label6"), 71, 210, 249, 73);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    connect(ListBox1, &QListWidget::currentRowChanged, this, &OutgoingCallWindow::ListBox1Click);
    // Every click on a train presets its time, also a click on the train already selected.
    connect(ListBox2, &QListWidget::currentRowChanged, this, &OutgoingCallWindow::ListBox2Click);
    connect(ListBox2, &QListWidget::itemClicked, this, &OutgoingCallWindow::ListBox2Click);
    connect(ComboBox1, &QComboBox::activated, this, &OutgoingCallWindow::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &OutgoingCallWindow::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &OutgoingCallWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (state_ && OutgoingCloseAllowed(*state_))
            done(QDialog::Rejected);
    });
    connect(Timer1, &QTimer::timeout, this, &OutgoingCallWindow::Timer1Timer);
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
    showItems(ListBox1, form.Kinds, form.KindIndex);
    showItems(ListBox2, form.Trains, form.TrainIndex);
    ComboBox1->setCurrentIndex(form.Hour);
    ComboBox2->setCurrentIndex(form.Minute);
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, ComboBox1, Label8, ComboBox2, Label9})
        w->setEnabled(form.TimeEnabled);
    ListBox1->setEnabled(form.ListsEnabled);
    ListBox2->setEnabled(form.ListsEnabled);
    Label4->setText(form.MessageText);
    Label6->setText(form.AnswerText);
    BitBtn1->setEnabled(form.CallButtonEnabled);
    BitBtn2->setEnabled(form.CancelButtonEnabled);
    if (form.SendsWhenSpoken && !Timer1->isActive())
        Timer1->start();
    refreshing_ = false;
}

void OutgoingCallWindow::ListBox1Click() {
    if (refreshing_ || !state_)
        return;
    state_->OutgoingCall.KindIndex = ListBox1->currentRow();
    OutgoingKindChosen(*state_);
    Refresh();
}

void OutgoingCallWindow::ListBox2Click() {
    if (refreshing_ || !state_)
        return;
    state_->OutgoingCall.TrainIndex = ListBox2->currentRow();
    OutgoingTrainChosen(*state_);
    Refresh();
}

void OutgoingCallWindow::ComboBox1Change() {
    if (refreshing_ || !state_)
        return;
    state_->OutgoingCall.Hour = ComboBox1->currentIndex();
    state_->OutgoingCall.Minute = ComboBox2->currentIndex();
    OutgoingTimeChanged(*state_);
    Refresh();
}

void OutgoingCallWindow::BitBtn1Click() {
    if (!state_ || !ports_)
        return;
    OutgoingCallPressed(*state_, *ports_);
    Refresh();
}

void OutgoingCallWindow::Timer1Timer() {
    if (!state_ || state_->AppClosing) {
        Timer1->stop();
        return;
    }
    OutgoingTimer1Timer(*state_);
    if (!state_->OutgoingCall.SendsWhenSpoken)
        Timer1->stop();
    Refresh();
}

void OutgoingCallWindow::reject() {
    if (state_ && OutgoingCloseAllowed(*state_))
        QDialog::reject();
}

void OutgoingCallWindow::closeEvent(QCloseEvent* event) {
    if (state_ && OutgoingCloseAllowed(*state_))
        QDialog::closeEvent(event);
    else
        event->ignore();
}
