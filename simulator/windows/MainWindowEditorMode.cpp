// The editor mode: entering and leaving it, the page change, the station pick on the network view, the
// editor's file command and the refill of the editor's lists.

#include "simulator/app/SimState.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/timetable/TimetableSave.h"
#include "simulator/traffic/EditedDay.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/NetworkEditorPage.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/RecordPages.h"
#include "simulator/windows/TimetableEditorPage.h"
#include "simulator/windows/TimetablePage.h"

#include <QAction>
#include <QListWidget>
#include <QTabWidget>

void MainWindow::ToggleEditorMode() {
    if (state_.EditorMode)
        LeaveEditorMode();
    else
        EnterEditorMode();
}

void MainWindow::EnterEditorMode() {
    StartEditorMode(state_, [this] { TogglePause(); });
    menu.pause->setEnabled(false);
    timetablePage->Repaint();
    trafficLogPage->RepaintLog();
    menu.trainList->setEnabled(true);
    menu.editTimetable->setChecked(true);

    for (QWidget* page : std::initializer_list<QWidget*>{networkEditorPage, timetableEditorPage}) {
        const int index = pages->indexOf(page);
        pages->setTabVisible(index, true);
        pages->setTabEnabled(index, true);
        page->setEnabled(true);
    }
    menu.saveTimetable->setEnabled(true);
    menu.loadTimetable->setEnabled(true);
    {
        // The page change comes before the lists are filled: its selection is set here.
        EditorFillingScope filling(state_);
        pages->setCurrentWidget(timetableEditorPage);
    }
    RefillEditorLists(state_);
    ShowStateOnPanel();
}

void MainWindow::LeaveEditorMode() {
    EndEditorMode(state_, [this] { TogglePause(); });
    menu.editTimetable->setChecked(false);
    menu.pause->setEnabled(true);
    menu.trainList->setEnabled(!state_.Paused); // the editor offered it; a pause of the user's own does not

    // A pick still pending would leave every page disabled outside the editor.
    pages->setEnabled(true);
    HideEditorPages();
    ShowStateOnPanel();
    menu.loadTimetable->setEnabled(false);
    menu.saveTimetable->setEnabled(false);
}

void MainWindow::RefillEditorLists(SimState&) {
    networkEditorPage->FillLists();
    timetableEditorPage->FillLists();
    networkEditorPage->ShowChosen();
    timetableEditorPage->TrainChosen();
    PageChanged();
}

void MainWindow::PageChanged() {
    if (!state_.EditorMode || state_.EditorFilling)
        return;
    QWidget* page = pages->currentWidget();
    if (page == networkEditorPage)
        networkEditorPage->Chosen();
    else if (page == timetableEditorPage)
        timetableEditorPage->Chosen();
}

// The frame after the press shows the marked path (PanelAreaPressed).
void MainWindow::EditorPanelMouseDown(int x, int y) {
    if (::PickStationForPath(state_, ports_, x, y))
        timetableEditorPage->StationPicked();
}

void MainWindow::SaveTimetable() {
    if (state_.EditorMode)
        ::SaveTimetable(state_, ports_);
}
