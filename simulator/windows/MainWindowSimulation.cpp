// The main window's side of the simulation: the top bar the tick writes, the speed and pause commands and
// the hotkeys.

#include "simulator/app/MainCaption.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/windows/HotkeyFilter.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/RecordPages.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TimetablePage.h"
#include "simulator/windows/TopBar.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>
#include <QListWidget>
#include <QTimer>

void MainWindow::ShowTopBarText(TopBarText text, const QString& value) {
    Panel1->ShowText(text, value);
}

void MainWindow::ShowLineState(int line, const QString& state) {
    Panel1->ShowLineState(line, state);
}

bool MainWindow::ShowsStationState(int station) const {
    return Panel1->ShowsStationState(station);
}

void MainWindow::ShowStationState(int station, const QString& state) {
    Panel1->ShowStationState(station, state);
}

void MainWindow::CloseMainWindow() {
    close();
}

void MainWindow::PauseAfterFailure() {
    if (!state_.Paused)
        Pauza1Click();
}

void MainWindow::SpeedCommand(int factor) {
    SelectSpeed(state_, factor);
    if (QAction* item = menu.SpeedItem(factor))
        item->setChecked(true);
    setWindowTitle(MainCaption(state_));
}

void MainWindow::Pauza1Click() {
    const bool pausing = !state_.Paused;
    if (pausing) {
        Timer1->stop();
        PauseSimulation(state_);
    } else {
        ResumeSimulation(state_);
    }
    for (QAction* item : {menu.Dispozinvprav1, menu.Seznamvlak1, menu.Dopravndenk1, menu.Stavdlo31})
        item->setEnabled(!pausing);
    for (QAction* item : menu.SpeedItems)
        item->setEnabled(!pausing);
    if (pausing) {
        if (windows_.trafficLogWindow)
            windows_.trafficLogWindow->hide();
        if (windows_.trainListWindow)
            windows_.trainListWindow->hide();
    }
    menu.Pauza1->setChecked(pausing);
    if (!pausing)
        Timer1->start();
    TabSheet1->CheckListBox1->setEnabled(!pausing);
    setWindowTitle(MainCaption(state_));
    TabSheet1->Repaint();
    TabSheet3->RepaintLog();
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
    Panel1->ShowFrameRate(frameRate_.pass(ports_.clock.elapsedMs()));
}
