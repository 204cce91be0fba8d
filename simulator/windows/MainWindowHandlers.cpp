// The main window's menu commands and the panel area's mouse: each hands its work to the logic and shows
// the outcome (check marks, the panel image, the statistics windows).

#include "simulator/app/SimState.h"
#include "simulator/interlocking/MouseDispatch.h"
#include "simulator/reports/TextExports.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>

void MainWindow::PanelAreaPressed(Qt::MouseButton button, int x, int y) {
    // A key pressed before the click acts first: a busy window may take both before the hotkeys' next
    // pass, and a click right after Num 3 belongs to the signal box, not to the panel still shown.
    RunPressedHotkey();
    if (state_.EditorMode)
        EditorPanelMouseDown(x, y);
    else
        PanelMouseDown(state_, ports_.random, button, x, y);
    ShowStateOnPanel();
}

void MainWindow::PanelAreaReleased(Qt::MouseButton button, int, int) {
    PanelMouseUp(state_, button);
    ShowStateOnPanel();
}

void MainWindow::ExportGraph() {
    ::ExportGraph(state_, ports_);
}

void MainWindow::ExportAcceptanceTimes() {
    ExportAcceptance(state_, ports_);
}

void MainWindow::Quit() {
    close();
}

// The menu commands, the first tick and the panel hotkeys switch the panels here.
void MainWindow::ShowDispatcherPanel() {
    if (::ShowDispatcherPanel(state_, *this))
        ShowStateOnPanel();
}

void MainWindow::ShowSignalBox() {
    if (::ShowSignalBox(state_, *this))
        ShowStateOnPanel();
}

void MainWindow::CheckPanelMenuItem(StationPanel panel) {
    (panel == StationPanel::Dispatcher ? menu.dispatcherPanel : menu.signalBox)->setChecked(true);
}

void MainWindow::AskInitialDelays() {
    BusyScope busy(*this);
    const bool restarted = ::AskInitialDelays(state_, ports_, this);
    menu.initialDelays->setChecked(state_.Settings.InitialDelays);
    if (!restarted)
        return;
    // The restart read the timetable anew: the editor's lists name the new records.
    if (state_.EditorMode)
        RefillEditorLists(state_);
    ShowStateOnPanel();
}

void MainWindow::AskSounds() {
    ::AskSounds(state_, ports_);
    menu.sounds->setChecked(state_.Settings.SoundsOn);
}

// A window already open is shown again: its rows are rebuilt as at every showing.
void MainWindow::ShowTrafficLogWindow() {
    if (windows_.trafficLogWindow)
        windows_.trafficLogWindow->isVisible() ? windows_.trafficLogWindow->FillRows()
                                               : windows_.trafficLogWindow->show();
}

void MainWindow::ShowTrainListWindow() {
    if (windows_.trainListWindow)
        windows_.trainListWindow->isVisible() ? windows_.trainListWindow->FillRows()
                                              : windows_.trainListWindow->show();
}

void MainWindow::OpenHelp() {
    ::OpenHelp(state_, ports_);
}

void MainWindow::ShowAboutBox() {
    if (windows_.aboutBox)
        windows_.aboutBox->exec();
}
