// The main window's side of the simulation: what the tick writes into the window, the speed and pause
// commands and the hotkeys.

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/windows/HotkeyFilter.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

bool MainWindow::HasLabel(const QString& name) const {
    if (topBarLabels_.isEmpty()) {
        for (QLabel* label : Panel1->findChildren<QLabel*>())
            const_cast<MainWindow*>(this)->topBarLabels_.insert(label->objectName(), label);
    }
    return topBarLabels_.contains(name);
}

void MainWindow::SetLabelText(const QString& name, const QString& text) {
    if (HasLabel(name))
        topBarLabels_.value(name)->setText(text);
}

bool MainWindow::PlannedOccupancyShown() const {
    return CheckBox8->isChecked();
}

void MainWindow::RepaintTimetableLists() {
    TabList1->viewport()->update();
    ListBox4->viewport()->update();
}

void MainWindow::CloseMainWindow() {
    close();
}

void MainWindow::SpeedCommand(int factor) {
    SelectSpeed(state_, factor);
    QAction* items[] = {Normln1, N2xzrychlen1, N4xzrychlen1, N8xzrychlen1, N16xZrychlen1, N64xzrychlen1};
    for (std::size_t k = 0; k < std::size(SpeedFactors); ++k)
        if (SpeedFactors[k] == factor)
            items[k]->setChecked(true);
    setWindowTitle(MainCaption(state_));
}

void MainWindow::Normln1Click() {
    SpeedCommand(1);
}
void MainWindow::N2xzrychlen1Click() {
    SpeedCommand(2);
}
void MainWindow::N4xzrychlen1Click() {
    SpeedCommand(4);
}
void MainWindow::N8xzrychlen1Click() {
    SpeedCommand(8);
}
void MainWindow::N16xZrychlen1Click() {
    SpeedCommand(16);
}
void MainWindow::N64xzrychlen1Click() {
    SpeedCommand(50);
}

void MainWindow::Pauza1Click() {
    const bool pausing = !state_.Paused;
    if (pausing) {
        Timer1->stop();
        PauseSimulation(state_);
    } else {
        ResumeSimulation(state_);
    }
    for (QAction* item : {Dispozinvprav1, Seznamvlak1, Dopravndenk1, N2xzrychlen1, N4xzrychlen1, N8xzrychlen1,
                          N16xZrychlen1, N64xzrychlen1, Normln1, Stavdlo31})
        item->setEnabled(!pausing);
    if (pausing) {
        if (windows_.Form4)
            windows_.Form4->hide();
        if (windows_.Form5)
            windows_.Form5->hide();
    }
    Pauza1->setChecked(pausing);
    if (!pausing)
        Timer1->start();
    CheckListBox1->setEnabled(!pausing);
    setWindowTitle(MainCaption(state_));
    TabList1->viewport()->update();
    ListBox5->viewport()->update();
}

void MainWindow::RunHotkey(Hotkey key) {
    switch (key) {
    case HotkeyDispatcherPanel:
        Dispozinvprav1Click();
        break;
    case HotkeySignalBoxPanel:
        Stavdlo31Click();
        break;
    default:
        SpeedCommand(SpeedFactors[std::size_t(key)]);
        break;
    }
}

void MainWindow::DXTimer1Timer() {
    // One command a pass. While paused or while a modal window is open the hotkeys rest like the menu
    // items they stand for; a key held meanwhile is let go unused.
    hotkeys_->ReadJoystick();
    const auto key = hotkeys_->states().take();
    if (key && !state_.Paused && !state_.AppClosing && !HotkeyFilter::ModalWindowOpen())
        RunHotkey(*key);
    Label7->setText(QString::number(frameRate_.pass(ports_.clock.elapsedMs())));
}
