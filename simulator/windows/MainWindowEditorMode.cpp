// The editor mode: entering and leaving it, the page change, the station pick on the network view, the
// editor's file command and the refill of the editor's lists.

#include "simulator/app/SimState.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/panel/PanelRepaint.h"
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

void MainWindow::EditovatJ1Click() {
    if (state_.EditorMode)
        LeaveEditorMode();
    else
        EnterEditorMode();
}

void MainWindow::EnterEditorMode() {
    state_.EditorMode = true;
    if (!state_.Paused)
        Pauza1Click();
    menu.Pauza1->setEnabled(false);
    TabSheet1->Repaint();
    TabSheet3->RepaintLog();
    menu.Seznamvlak1->setEnabled(true);
    menu.EditovatJ1->setChecked(true);

    for (QWidget* page : std::initializer_list<QWidget*>{TabSheet4, TabSheet5}) {
        const int index = PageControl1->indexOf(page);
        PageControl1->setTabVisible(index, true);
        PageControl1->setTabEnabled(index, true);
        page->setEnabled(true);
    }
    menu.UloitJ1->setEnabled(true);
    menu.NastJ1->setEnabled(true);
    {
        // The page change comes before the lists are filled: its selection is set here.
        EditorFillingScope filling(state_);
        PageControl1->setCurrentWidget(TabSheet5);
    }
    state_.SelectedTrain = 1;
    state_.SelectedStation = 0;
    state_.SelectedLine = 0;
    state_.SelectedBlockPost = 0;
    RefillEditorLists(state_);
}

void MainWindow::LeaveEditorMode() {
    state_.EditorMode = false;
    menu.EditovatJ1->setChecked(false);
    menu.Pauza1->setEnabled(true);
    // A pick still pending would leave every page disabled outside the editor.
    state_.PickStationForPath = 0;
    PageControl1->setEnabled(true);
    HideEditorPages();
    EndWhatEditsTookAway(state_);
    Pauza1Click();
    RepaintActivePanel(state_);
    PaintBox1->update();
    menu.NastJ1->setEnabled(false);
    menu.UloitJ1->setEnabled(false);
}

void MainWindow::RefillEditorLists(SimState&) {
    TabSheet4->FillLists();
    TabSheet5->FillLists();
    TabSheet4->ShowChosen();
    TabSheet5->ComboBox6Change();
    PageControl1Change();
}

void MainWindow::PageControl1Change() {
    if (!state_.EditorMode || state_.EditorFilling)
        return;
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet4)
        TabSheet4->Chosen();
    else if (page == TabSheet5)
        TabSheet5->Chosen();
}

void MainWindow::EditorPanelMouseDown(int x, int y) {
    if (::PickStationForPath(state_, ports_, x, y))
        TabSheet5->StationPicked();
}

void MainWindow::UloitJ1Click() {
    if (state_.EditorMode)
        ::UloitJ1Click(state_, ports_);
}
