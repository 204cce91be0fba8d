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
    topBar->ShowText(text, value);
}

void MainWindow::ShowLineState(int line, const QString& state) {
    topBar->ShowLineState(line, state);
}

bool MainWindow::ShowsStationState(int station) const {
    return topBar->ShowsStationState(station);
}

void MainWindow::ShowStationState(int station, const QString& state) {
    topBar->ShowStationState(station, state);
}

void MainWindow::CloseMainWindow() {
    close();
}

// Only a running simulation is paused, because TogglePause would resume one that is already
// paused.
void MainWindow::PauseAfterFailure() {
    if (!state_.Paused)
        TogglePause();
}

// Stores the factor and checks its menu item when the menu has one for that factor. The title is
// rewritten last, because MainCaption reads the state just changed.
void MainWindow::SpeedCommand(int factor) {
    SelectSpeed(state_, factor);
    if (QAction* item = menu.SpeedItem(factor))
        item->setChecked(true);
    setWindowTitle(MainCaption(state_));
}

// Runs in both directions. It disables the dispatcher, train list, traffic log and signal box
// items and every speed item while paused, and enables them again on resume. Pausing also hides
// the traffic log and train list windows.
void MainWindow::TogglePause() {
    const bool pausing = !state_.Paused;
    if (pausing) {
        // The tick timer stops before the state is marked paused, and on resuming it restarts only
        // after ResumeSimulation and the menu updates.
        tickTimer->stop();
        PauseSimulation(state_);
    } else {
        ResumeSimulation(state_);
    }
    for (QAction* item : {menu.dispatcherPanel, menu.trainList, menu.trafficLog, menu.signalBox})
        item->setEnabled(!pausing);
    for (QAction* item : menu.speedItems)
        item->setEnabled(!pausing);
    if (pausing) {
        if (windows_.trafficLogWindow)
            windows_.trafficLogWindow->hide();
        if (windows_.trainListWindow)
            windows_.trainListWindow->hide();
    }
    menu.pause->setChecked(pausing);
    if (!pausing)
        tickTimer->start();
    timetablePage->directionFilter->setEnabled(!pausing);
    setWindowTitle(MainCaption(state_));
    timetablePage->Repaint();
    trafficLogPage->RepaintLog();
}

void MainWindow::RunHotkey(Hotkey key) {
    switch (key) {
    case HotkeyDispatcherPanel:
        ShowDispatcherPanel();
        break;
    case HotkeySignalBoxPanel:
        ShowSignalBox();
        break;
    default:
        // Every other hotkey indexes SpeedFactors by its enum value, so the speed hotkeys' values
        // must match the table's positions; a key of value 2 selects SpeedFactors[2].
        SpeedCommand(SpeedFactors[std::size_t(key)]);
        break;
    }
}

void MainWindow::ReadHotkeys() {
    RunPressedHotkey();
    // The frame rate shown is what frameRate_ derives from the clock's elapsed milliseconds at
    // this pass.
    topBar->ShowFrameRate(frameRate_.pass(ports_.clock.elapsedMs()));
}

void MainWindow::RunPressedHotkey() {
    // One command a pass. While paused or while a modal window is open the hotkeys rest like the menu
    // items they stand for; a key held meanwhile is let go unused.
    hotkeys_->ReadJoystick();
    const auto key = hotkeys_->states().take();
    if (key && !state_.Paused && !state_.AppClosing && !HotkeyFilter::ModalWindowOpen())
        RunHotkey(*key);
}
