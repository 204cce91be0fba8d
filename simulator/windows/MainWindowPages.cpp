// The main window's pages: building them, and what the logic tells them (the timetable list and its
// filter, the traffic log, the abbreviations, the planned track-occupancy chart).

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/reports/PlannedOccupancy.h"
#include "simulator/windows/AbbreviationPage.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/NetworkEditorPage.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/PanelScale.h"
#include "simulator/windows/RecordPages.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TimetableEditorPage.h"
#include "simulator/windows/TimetablePage.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>

// editor_ shares the same tab control. The telephone handlers pass each key or handset action from
// the timetable page to the matching MainWindow method.
void MainWindow::CreatePages(QWidget* client) {
    pages = new QTabWidget(client);
    pages->setObjectName(MainWindowComponents::Pages);
    editor_.pages = pages;
    // Each page is built inside the page control, so that its captions are measured in the window's font.
    const TelephoneControls::Handlers telephone{
        [this](int key) { PressLineKey(key); },
        [this](int key) { PressPostKey(key); },
        [this] { PressRingKey(); },
        [this] { LiftHandset(); },
    };
    timetablePage = new TimetablePage(pages, state_, telephone);
    trackPage = new TrackPage(pages, state_);
    trafficLogPage = new TrafficLogPage(pages, state_);
    networkEditorPage = new NetworkEditorPage(pages, editor_);
    timetableEditorPage = new TimetableEditorPage(pages, editor_);
    abbreviationPage = new AbbreviationPage(pages, state_);
    // Tabs are added in this array's order, so tab indexes follow it.
    const struct {
        QWidget* page;
        QString caption;
    } sheets[] = {
        {timetablePage, QStringLiteral("Jízdní řád")},
        {trackPage, QStringLiteral("Koleje")},
        {trafficLogPage, QStringLiteral("Dopravní deník")},
        {networkEditorPage, QStringLiteral("Editace tratí a stanic")},
        {timetableEditorPage, QStringLiteral("Editace GVD")},
        {abbreviationPage, QStringLiteral("Zkratky")},
    };
    for (const auto& sheet : sheets)
        pages->addTab(sheet.page, sheet.caption);
    // The track page's tab is hidden in the design; start-up shows it.
    pages->setTabVisible(pages->indexOf(trackPage), false);
    connect(pages, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    connect(trackPage->plannedOccupancyBox, &QCheckBox::toggled, this, [this] { PlannedOccupancyToggled(); });
}

void MainWindow::RepaintTimetableLists() {
    timetablePage->Repaint();
    trackPage->trackList->viewport()->update();
}

TrafficLogHost& MainWindow::TrafficLog() {
    return *trafficLogPage;
}

void MainWindow::RemoveListRows(int key) {
    timetablePage->RemoveRows(key);
}

void MainWindow::RefillDirectionFilter(SimState&) {
    timetablePage->RefillDirectionFilter();
}

// Each separate window is told about the new timetable only while it exists (is non-null).
void MainWindow::RefillTimetableRows(SimState&) {
    timetablePage->RefillRows();
    trafficLogPage->Clear();
    // The log and train-list windows show stations and entries of the timetable just read.
    if (windows_.trafficLogWindow)
        windows_.trafficLogWindow->TimetableRead();
    if (windows_.trainListWindow)
        windows_.trainListWindow->TimetableRead();
}

void MainWindow::ReloadPanelAbbreviations(const QStringList& lines) {
    abbreviationPage->ReloadPanelAbbreviations(lines);
}

void MainWindow::ResortAbbreviations() {
    abbreviationPage->SortAbbreviations();
}

bool MainWindow::PlannedOccupancyShown() const {
    return trackPage->plannedOccupancyBox->isChecked();
}

void MainWindow::PlannedOccupancyToggled() {
    // The chart is drawn for the current plan area before the box is resized. When the box is off,
    // only the resize and repaint run, which shrink the paint box back to the panel's size.
    if (PlannedOccupancyShown()) {
        view_.Chart.PlanAreaSize = PlanArea();
        DrawPlannedOccupancy(state_, view_.Chart, true);
    }
    FitPaintBox();
    paintBox->update();
}

void MainWindow::FitPaintBox() {
    // The chart's size is used only when the chart is shown and has been drawn. Otherwise the
    // panel bitmap's size is used, or PanelImageWidth by PanelImageHeight before any panel image
    // exists. Either size is then scaled by the box's scale.
    const bool chart = PlannedOccupancyShown() && !view_.Chart.PlanBitmap.isNull();
    const QSize panel =
        view_.PanelBitmap.isNull() ? QSize(PanelImageWidth, PanelImageHeight) : view_.PanelBitmap.size();
    const QSize size = ScaledSize(chart ? view_.Chart.PlanBitmap.size() : panel, paintBox->scale());
    // An unchanged size returns early, so no resize reaches the layout.
    if (paintBox->size() == size)
        return;
    paintBox->setFixedSize(size);
    // The parent is made wide enough to end at the box's right edge, and as tall as the box.
    paintBox->parentWidget()->resize(paintBox->x() + size.width(), size.height());
}
