// The editor mode: entering and leaving it, the page change, the station pick on the network view, the
// editor's file commands and the refill of the editor's lists.

#include "simulator/app/SimState.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/timetable/TimetableSave.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

MainWindow::EditorFillingScope::EditorFillingScope(SimState& state)
    : state_(state), was_(state.EditorFilling) {
    state_.EditorFilling = true;
}

MainWindow::EditorFillingScope::~EditorFillingScope() {
    state_.EditorFilling = was_;
}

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
    Pauza1->setEnabled(false);
    TabList1->viewport()->update();
    ListBox5->viewport()->update();
    Seznamvlak1->setEnabled(true);
    EditovatJ1->setChecked(true);

    for (QWidget* page : {TabSheet4, TabSheet5}) {
        const int index = PageControl1->indexOf(page);
        PageControl1->setTabVisible(index, true);
        PageControl1->setTabEnabled(index, true);
        page->setEnabled(true);
    }
    UloitJ1->setEnabled(true);
    NastJ1->setEnabled(true);
    {
        // The page change comes before the lists are filled: its selection is set here.
        EditorFillingScope filling(state_);
        PageControl1->setCurrentWidget(TabSheet5);
    }
    state_.SelectedTrain = 1;
    state_.SelectedStation = 0;
    state_.SelectedLine = 0;
    state_.SelectedBlockPost = 0;
    Edit4->setText(state_.TimetableName);
    Edit4Change();
    RefillEditorLists(state_);
}

void MainWindow::LeaveEditorMode() {
    state_.EditorMode = false;
    EditovatJ1->setChecked(false);
    Pauza1->setEnabled(true);
    // A pick still pending would leave every page disabled outside the editor.
    state_.PickStationForPath = 0;
    PageControl1->setEnabled(true);
    HideEditorPages();
    Pauza1Click();
    RepaintActivePanel(state_);
    PaintBox1->update();
    NastJ1->setEnabled(false);
    UloitJ1->setEnabled(false);
}

void MainWindow::RefillEditorLists(SimState&) {
    {
        EditorFillingScope filling(state_);
        for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox5, ComboBox6, ComboBox9, ComboBox10})
            list->clear();
        ComboBox9->addItem(QStringLiteral("Nepokračuje"));
        for (int i = 1; i <= state_.StationCount(); ++i)
            ComboBox1->addItem(state_.StationRecords[i].Nazev);
        for (int i = 1; i <= state_.LineCount(); ++i)
            ComboBox2->addItem(LineLabel(state_, i));
        for (int i = 1; i <= state_.BlockPostCount(); ++i)
            ComboBox5->addItem(state_.BlockPostRecords[i].Nazev);
        for (int i = 1; i <= state_.TimetableTrainCount(); ++i) {
            const QString label = TrainLabel(state_.TimetableTrains[i]);
            ComboBox6->addItem(label);
            ComboBox9->addItem(label);
        }
        if (state_.StationRecords.valid(state_.CurrentStation)) {
            const TStation& current = state_.StationRecords[state_.CurrentStation];
            for (int k = 1; k <= current.TrackSectionCount && k <= state_.TrackSections.count(); ++k)
                ComboBox10->addItem(state_.TrackSections[k].Name);
        }
        for (QComboBox* list : {ComboBox10, ComboBox1, ComboBox6, ComboBox2, ComboBox5})
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }
    ComboBox1Change();
    ComboBox2Change();
    ComboBox5Change();
    ComboBox6Change();
    PageControl1Change();
}

void MainWindow::PageControl1Change() {
    if (!state_.EditorMode || state_.EditorFilling)
        return;
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet4) {
        state_.SelectedStation = ComboBox1->currentIndex() + 1;
        state_.SelectedLine = ComboBox2->currentIndex() + 1;
        state_.SelectedBlockPost = ComboBox5->currentIndex() + 1;
        state_.TrainPathLines.fill(0);
        state_.SelectedTrain = 0;
        RedrawEditorView();
    } else if (page == TabSheet5) {
        state_.SelectedStation = 0;
        state_.SelectedLine = 0;
        state_.SelectedBlockPost = 0;
        state_.SelectedTrain = ComboBox6->currentIndex() + 1;
        MarkEditorTrainPath(state_);
    }
}

void MainWindow::RedrawEditorView() {
    RepaintActivePanel(state_);
    ShowPanel(state_);
}

void MainWindow::TransparentButton1Click() {
    if (!state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    state_.PickStationForPath = 1;
    TabSheet5->setEnabled(false);
    PageControl1->setEnabled(false);
}

void MainWindow::EditorPanelMouseDown(int x, int y) {
    if (!::PickStationForPath(state_, ports_, x, y))
        return;
    TabSheet5->setEnabled(true);
    PageControl1->setEnabled(true);
    ComboBox6Change();
}

void MainWindow::UloitJ1Click() {
    if (state_.EditorMode)
        ::UloitJ1Click(state_, ports_);
}
